// The bank field captions and their visibility on the real main window, by
// the payment format of the day.
#include "banking/BankCaptions.h"
#include "mainwindow/Main.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "records/WindowMenu.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class BankFieldCaptions : public VerzalenTest {
protected:
    // The main window is one shared instance, so captions and boxes 17 to 19 are shown again here;
    // without this, fields hidden by the last case would stay hidden for later tests. The base
    // class teardown comes last, after the window has been put right.
    void TearDown() override {
        setClock({});
        Main& main = Main::instance();
        for (int field : {17, 18, 19}) {
            main.Bezeichnung1(field).setVisible(true);
            main.Feld(field).setVisible(true);
        }
        VerzalenTest::TearDown();
    }
    // Fixes the clock at noon of the given day until the next setClock call; TearDown replaces it
    // with an empty function.
    static void dayIs(QDate day) {
        setClock([day] { return QDateTime(day, QTime(12, 0)); });
    }
};

} // namespace

TEST_F(BankFieldCaptions, CaptionsAndVisibilityByFormat) {
    Main& main = Main::instance();
    // Other captions are set first, so that "IBAN" and "BIC" below can only come from
    // BankCaptionsApply.
    main.Bezeichnung1(17).setText(QStringLiteral("Konto-Nr."));
    main.Bezeichnung1(18).setText(QStringLiteral("BLZ"));
    main.Feld(18).setText(QStringLiteral("COBADEFFXXX"));
    main.menu()->setVisible(QStringLiteral("mnuPrnÜberweisung"), true);
    const struct {
        // 31 January 2016 is the last day with the BIC shown, 1 February 2016 the first without.
        // The 2026 case runs first, so the second case also proves that fields already hidden are
        // shown again.
        QDate day;
        bool bicShown;
    } cases[] = {{QDate(2026, 12, 17), false}, {QDate(2016, 1, 31), true}, {QDate(2016, 2, 1), false}};
    for (const auto& c : cases) {
        dayIs(c.day);
        BankCaptionsApply();
        EXPECT_EQ(main.Bezeichnung1(17).text(), QStringLiteral("IBAN"));
        EXPECT_EQ(main.Bezeichnung1(18).text(), QStringLiteral("BIC"));
        EXPECT_EQ(main.Bezeichnung1(19).text(), QStringLiteral("Bankinfo"));
        EXPECT_FALSE(main.Bezeichnung1(17).isHidden());
        EXPECT_FALSE(main.Feld(17).isHidden());
        // isHidden() reads a control's own hidden state, so the check holds even while the main
        // window itself is not on screen.
        for (int field : {18, 19}) {
            EXPECT_EQ(main.Bezeichnung1(field).isHidden(), !c.bicShown) << field;
            EXPECT_EQ(main.Feld(field).isHidden(), !c.bicShown) << field;
        }
        EXPECT_FALSE(main.menu()->visible(QStringLiteral("mnuPrnÜberweisung")));
        // Hidden boxes keep what the address holds.
        EXPECT_EQ(main.Feld(18).Text(), QStringLiteral("COBADEFFXXX"));
    }
    main.Feld(18).setText(QString());
}

// Showing the bank page keeps BIC and bank information hidden in the
// IBAN-only format.
TEST_F(BankFieldCaptions, TheBankPageKeepsThemHidden) {
    Main& main = Main::instance();
    dayIs(QDate(2026, 12, 17));
    BankCaptionsApply();
    main.Tab1().setCurrentIndex(2);
    // The handler is called directly with the index of the page being left: 0 on the way to page
    // 2, and 2 on the way back.
    main.Tab1_Click(0);
    EXPECT_FALSE(main.Feld(17).isHidden());
    EXPECT_TRUE(main.Feld(18).isHidden());
    EXPECT_TRUE(main.Bezeichnung1(19).isHidden());
    main.Tab1().setCurrentIndex(0);
    main.Tab1_Click(2);
}
