// The month sheet window: start date, keys and buttons, accepting by every
// way out, the double-click option and the accent colour.
#include "journal/Monatsblatt.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/StatusBarPanels.h"
#include "platform/VbRuntime.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QTextCharFormat>

namespace {

class MonatsblattTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
    }
    // The date text must be set before the display is refreshed, as it is the start date to be
    // checked. The timer's method is called directly, so the sheet is ready on return without
    // being shown.
    static std::unique_ptr<Monatsblatt> opened(const QString& datum) {
        auto sheet = std::make_unique<Monatsblatt>();
        sheet->Datum->setText(datum);
        sheet->AnzeigeAuffrischen();
        sheet->TimerInit_Timer();
        return sheet;
    }
    static QString panel(Monatsblatt& s, const char* key) {
        return s.StatusBar->panel(QString::fromLatin1(key)).text();
    }
};

} // namespace

TEST_F(MonatsblattTest, StartDatesAreCheckedAndClamped) {
    // A day that does not exist is not moved to the nearest one; the sheet falls back to today.
    EXPECT_EQ(opened(QStringLiteral("31.02.2024"))->Datum->text(),
              Format(today(), QStringLiteral("dd.mm.yyyy")));
    // A valid date outside 1500 to 2200 is pulled to the nearer end of that range instead of being
    // replaced by today.
    EXPECT_EQ(opened(QStringLiteral("03.04.1400"))->Datum->text(), QStringLiteral("01.01.1500"));
    EXPECT_EQ(opened(QStringLiteral("03.04.2300"))->Datum->text(), QStringLiteral("31.12.2200"));
    // Before the month view's range the date stays until the user moves it.
    auto early = opened(QStringLiteral("05.06.1600"));
    EXPECT_EQ(early->Datum->text(), QStringLiteral("05.06.1600"));
    EXPECT_EQ(panel(*early, "Datum"), QStringLiteral(" 05.06.1600 "));
    // The key press brings the date into the month view's range, which begins on 01.01.1753.
    early->Form_KeyPress(u'x');
    EXPECT_EQ(early->Datum->text(), QStringLiteral("01.01.1753"));
}

TEST_F(MonatsblattTest, KeysAndButtonsMoveTheDate) {
    auto sheet = opened(QStringLiteral("31.01.2024"));
    EXPECT_EQ(sheet->MonthView->selectedDate(), QDate(2024, 1, 31));
    sheet->Form_KeyPress(u'm');
    // There is no 31 February, so the day is cut to the month's last one, 29 in the leap year
    // 2024.
    EXPECT_EQ(sheet->Datum->text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(panel(*sheet, "KW"), QStringLiteral(" 9. Woche "));
    sheet->BefDatumWechsel_Click(4); // "< Monat"
    // Going back does not restore the 31: the step starts from 29.02.
    EXPECT_EQ(sheet->Datum->text(), QStringLiteral("29.01.2024"));
    sheet->BefDatumWechsel_Click(3); // there is none
    EXPECT_EQ(sheet->Datum->text(), QStringLiteral("29.01.2024"));
    sheet->BefDatumWechsel_Click(2);
    // Button 2 goes to today, hence 0 days; the capital T then steps one day back and the panel
    // uses the singular.
    EXPECT_EQ(panel(*sheet, "vor"), QStringLiteral(" vor 0 Tagen "));
    sheet->Form_KeyPress(u'T');
    EXPECT_EQ(panel(*sheet, "vor"), QStringLiteral(" vor 1 Tag "));
    // Saturdays and Sundays are bold.
    const QDate shown(sheet->MonthView->yearShown(), sheet->MonthView->monthShown(), 1);
    // Seven days in a row contain each weekday once, so the check covers bold and normal days
    // alike.
    for (int k = 0; k < 7; ++k) {
        const QDate d = shown.addDays(k);
        EXPECT_EQ(sheet->MonthView->dateTextFormat(d).fontWeight() == QFont::Bold, d.dayOfWeek() >= 6)
            << qPrintable(d.toString());
    }
}

TEST_F(MonatsblattTest, EveryWayOutAcceptsTheShownDate) {
    auto sheet = opened(QStringLiteral("1.3.2024"));
    // Escape ends in reject(), yet the date is taken over, written with two-digit day and month.
    sheet->reject(); // Escape
    EXPECT_EQ(sheet->Datum->text(), QStringLiteral("01.03.2024"));
    EXPECT_FALSE(sheet->isVisible());
    auto closed = opened(QStringLiteral("02.03.2024"));
    closed->Form_KeyPress(u'w');
    closed->close();
    // The key w adds a week, 02 to 09, and closing keeps the moved date.
    EXPECT_EQ(closed->Datum->text(), QStringLiteral("09.03.2024"));
    EXPECT_FALSE(IniRead(QString(), QString(), QStringLiteral("MonatsblattForm_Weite"), QString()).isEmpty());
}

TEST_F(MonatsblattTest, DoubleClickOptionAndColourAreStored) {
    auto sheet = opened(QStringLiteral("02.03.2024"));
    EXPECT_FALSE(sheet->mnuSetupDoppelklick->isChecked());
    sheet->MonthView_DblClick();
    // While the option is off, a double click does not end the dialog, so the result stays 0.
    EXPECT_EQ(sheet->result(), 0);
    sheet->mnuSetupDoppelklick->trigger();
    EXPECT_EQ(IniRead(QString(), QStringLiteral("_MonBlatt"), QStringLiteral("MonBlatt2Click"), QString()),
              QStringLiteral("1"));
    sheet->MonthView_DblClick();
    EXPECT_EQ(sheet->result(), int(QDialog::Accepted));
    // A newly opened sheet reads the option back from the ini file.
    EXPECT_TRUE(opened(QStringLiteral("02.03.2024"))->mnuSetupDoppelklick->isChecked());

    scriptedDialogs().cancel();
    sheet->mnuSetupFarbe_Click();
    // The default "-" comes back, which shows that cancelling the colour dialog wrote no value at
    // all.
    EXPECT_EQ(
        IniRead(QString(), QStringLiteral("_MonBlatt"), QStringLiteral("MonBlattFarbe"), QStringLiteral("-")),
        QStringLiteral("-"));
    scriptedDialogs().answerColor(QColor(255, 0, 0));
    sheet->mnuSetupFarbe_Click();
    // Red is kept in the lowest byte of the stored number, so pure red is 255.
    EXPECT_EQ(IniRead(QString(), QStringLiteral("_MonBlatt"), QStringLiteral("MonBlattFarbe"), QString()),
              QStringLiteral("255"));
}
