/*
 * Checks the tip window against a small tip file: which tip a draw picks, how its text is prepared
 * and what the ini file remembers. Tips draws and shows its first tip while it is constructed, so
 * the file and the draws have to be ready before the object is created. The fixture redirects the
 * folders and hands out the random numbers in order.
 */
#include "mainwindow/Tips.h"
#include "env/ini/Ini.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

class TipsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        // The lambda holds this fixture, so TearDown has to take it out again. The value 0.99 for
        // an empty list also keeps takeDraw from reading the front of an empty vector.
        Tips::setRandomSource([this] { return draws.empty() ? 0.99 : takeDraw(); });
    }
    void TearDown() override {
        Tips::setRandomSource({});
        VerzalenTest::TearDown();
    }
    double takeDraw() {
        const double d = draws.front();
        draws.erase(draws.begin());
        return d;
    }
    void writeTips() {
        writeBytes(
            ProgramFolder() + "/Tipps.Bot",
            "[Infos]\r\nFrage=Schon gewusst?\r\nHeader=Willkommen zu Version {major}\r\n"
            "Nullter Tipp, nie gezeigt\r\nEins~Zwei\r\nDrei ist die Antwort?\r\nVier endet mit Zahl 4\r\n");
    }
    std::vector<double> draws;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(TipsTest, MissingFileShowsNoTipsAndSwitchesTheStartTipsOff) {
    Tips tips;
    EXPECT_EQ(tips.bezTip0->text(), "Keine Tipps gefunden!");
    EXPECT_EQ(tips.bezTip->text(), "");
    EXPECT_FALSE(tips.befNext->isEnabled());
    EXPECT_FALSE(tips.strgAutoTipp->isChecked());
    // Constructing the window is enough to store this; nobody clicks the check box.
    EXPECT_EQ(IniRead({}, {}, "AutoTip"), "0");
    EXPECT_EQ(tips.windowTitle(), "Willkommen");
}

TEST_F(TipsTest, DrawnTipIsShownAndRemembered) {
    writeTips();
    QCoreApplication::setApplicationVersion("1.0");
    draws = {0.0, 0.3}; // 0 gives the never-shown tip 0; 0.3 x 3.5 = 1
    Tips tips;
    EXPECT_EQ(tips.bezTip0->text(), "Schon gewusst?");
    EXPECT_EQ(tips.windowTitle(), "Willkommen zu Version 01");
    // The tilde becomes an empty line, and a full stop is added at the end.
    EXPECT_EQ(tips.bezTip->text(), "Eins\r\n\r\nZwei.");
    EXPECT_EQ(IniRead({}, {}, "TippsZuletzt"), ".0001.0000");
    EXPECT_TRUE(tips.strgAutoTipp->isChecked());

    draws = {0.3, 0.5}; // 1 was shown last; 0.5 x 3.5 = 1.75 -> 1 again; then the default 0.99 -> 3
    tips.befNext_Click();
    EXPECT_EQ(tips.bezTip->text(), "Vier endet mit Zahl 4.");
    EXPECT_EQ(IniRead({}, {}, "TippsZuletzt"), ".0003.0001.0000");
}

TEST_F(TipsTest, CheckBoxStoresAtOnceAndClosingOnlyHides) {
    writeTips();
    Tips tips;
    tips.show();
    tips.strgAutoTipp->setChecked(false);
    EXPECT_EQ(IniRead({}, {}, "AutoTip"), "0");
    tips.strgAutoTipp->setChecked(true);
    EXPECT_EQ(IniRead({}, {}, "AutoTip"), "1");
    QCloseEvent close;
    QCoreApplication::sendEvent(&tips, &close);
    // A new QCloseEvent starts out accepted, so this shows that the window refused it and hid
    // itself instead.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(tips.isVisible());
    tips.show();
    tips.reject(); // Esc
    EXPECT_FALSE(tips.isVisible());
}
