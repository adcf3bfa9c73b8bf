/*
 * Checks how a picture is scaled into the viewer window, first through ViewerFit with plain
 * numbers, then on a real Bildanzeige. The window test sets ImageContainer and calls the timer
 * handler itself instead of waiting for the timer, then closes the window and looks for its stored
 * width.
 */
#include "mainwindow/Bildanzeige.h"
#include "env/ini/Ini.h"
#include "mainwindow/PhotoRules.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

class ViewerTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }

private:
    FolderRedirect m_folders;
};

// The smaller scale wins. 40x20 in 400x300 with 24 reserved: 400/40 = 10 against 276/20 = 13.8,
// giving 400x200. 100x200: 300/200 = 1.5, giving 150 wide and (400 - 150) / 2 = 125 at the left.
TEST(ViewerFitRules, FillsTheWidthOrTheHeightKeepingTheRatio) {
    // Small and wide: grows to the window width.
    EXPECT_EQ(ViewerFit({40, 20}, 400, 300, 24), QRectF(0, 24, 400, 200));
    // Tall: the height below the information line decides, centred.
    EXPECT_EQ(ViewerFit({100, 200}, 400, 300, 0), QRectF(125, 0, 150, 300));
}

TEST_F(ViewerTest, SmallPictureIsEnlargedAndClosingStoresThePlace) {
    Bildanzeige viewer;
    viewer.resize(400, 300);
    viewer.show();
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    viewer.ImageContainer = picture;
    viewer.TimerInit_Timer();
    EXPECT_FALSE(viewer.TimerInit.isActive());
    EXPECT_EQ(viewer.bezInfo->text(), ""); // the design text goes
    EXPECT_TRUE(viewer.Bild->isVisible());
    EXPECT_EQ(viewer.Bild->y(), 0);
    EXPECT_GT(viewer.Bild->width(), 300);
    EXPECT_EQ(viewer.Bild->width(), viewer.Bild->height() * 2);

    viewer.bezInfo->setText("/bilder/anna.jpg");
    viewer.TimerInit_Timer();
    // With an information text the picture starts 24 pixels down; without one it started at 0.
    EXPECT_EQ(viewer.Bild->y(), 24);

    QCloseEvent close;
    QCoreApplication::sendEvent(&viewer, &close);
    // The close event is refused and the window only hidden, so the viewer object lives on.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_NE(IniRead({}, {}, "BildanzeigeForm_Weite"), "");
}
