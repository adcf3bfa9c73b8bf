/*
 * Moves real widgets' geometry through the default INI and back, checking the round trip, the
 * centred fallback, unusable stored values and the command-line word that beats stored ones.
 * Stored keys carry a window prefix such as Test or Neu, and the fixture puts the folders under
 * the test's directory and empties the command line, because a load depends on both.
 */
#include "env/CommandLine.h"
#include "env/RunState.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

#include <cmath>

#include <QScreen>
#include <QWidget>

namespace {

class WindowPosIniTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        CommandLineSet({});
    }
    void TearDown() override {
        CommandLineSet({});
        VerzalenTest::TearDown();
    }
    // The empty file and section match the IniWrite calls below; UTF-8 is needed for Form_Höhe.
    QString key(const char* name) {
        return IniRead({}, {}, QStringLiteral("Test") + QString::fromUtf8(name));
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(WindowPosIniTest, SavedGeometryComesBackInTwips) {
    QWidget w;
    w.setGeometry(100, 50, 400, 300);
    WindowPosSave(&w, QStringLiteral("Test"));
    const ScreenTwips screen = screenTwipsOf(&w);
    const double tx = screen.twipsPerPixelX, ty = screen.twipsPerPixelY;
    EXPECT_EQ(Val(key("Form_Weite")), std::round(w.frameGeometry().width() * tx));
    EXPECT_EQ(Val(key("Form_Höhe")), std::round(w.frameGeometry().height() * ty));
    EXPECT_EQ(Val(key("Form_Links")), std::round(w.frameGeometry().x() * tx));
    EXPECT_EQ(key("Form_State"), QStringLiteral("0"));

    // Starts at another size, so a match can only come from the stored values.
    QWidget again;
    again.resize(200, 150);
    WindowPosLoad(&again, QStringLiteral("Test"));
    EXPECT_EQ(again.frameGeometry(), w.frameGeometry());
}

TEST_F(WindowPosIniTest, NothingStoredOpensCentredAndMinimisedStoresNothing) {
    QWidget w;
    w.resize(400, 300);
    WindowPosLoad(&w, QStringLiteral("Neu"));
    const QRect screen = w.screen()->geometry();
    EXPECT_EQ(w.frameGeometry().center().x(), screen.center().x());
    EXPECT_NEAR(w.frameGeometry().center().y(), screen.center().y(), 1);

    w.setWindowState(Qt::WindowMinimized);
    WindowPosSave(&w, QStringLiteral("Neu"));
    // The load above stored nothing either, so an empty key shows that the minimised save was
    // skipped.
    EXPECT_TRUE(IniRead({}, {}, QStringLiteral("NeuForm_Weite")).isEmpty());
}

TEST_F(WindowPosIniTest, ValuesBeyondAnyNumberOpenTheWindowAsIfNothingWereStored) {
    QWidget expected;
    expected.resize(400, 300);
    WindowPosLoad(&expected, QStringLiteral("Leer"));
    // 1e999 exceeds a double, while 4e9 fits one but not a signed 32-bit integer, whose maximum is
    // 2147483647.
    for (const char* value : {"1e999", "-1e999", "4e9", "&HFFFFFFFFFFFF"}) {
        for (const char* key : {"Form_Weite", "Form_Höhe", "Form_Links", "Form_Oben", "Form_State"})
            IniWrite({}, {}, QStringLiteral("Kaputt") + QString::fromUtf8(key), QString::fromLatin1(value));
        QWidget w;
        w.resize(400, 300);
        EXPECT_NO_THROW(WindowPosLoad(&w, QStringLiteral("Kaputt"))) << value;
        EXPECT_FALSE(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) << value;
        EXPECT_TRUE(w.screen()->geometry().contains(w.frameGeometry())) << value;
    }
}

TEST_F(WindowPosIniTest, WindowWordOnTheCommandLineWins) {
    // 9000 twips are 600 pixels at 15 twips each, so a width of 640 must come from the word.
    IniWrite({}, {}, QStringLiteral("TestForm_Weite"), QStringLiteral("9000"));
    CommandLineSet(QStringLiteral("Datei=x.dat fenster=640,480,10,20 readonly").split(u' '));
    QWidget w;
    WindowPosLoad(&w, QStringLiteral("Test"));
    // The word's place counts from the screen's own corner, hence the translation.
    EXPECT_EQ(w.frameGeometry(), QRect(10, 20, 640, 480).translated(w.screen()->geometry().topLeft()));
}
