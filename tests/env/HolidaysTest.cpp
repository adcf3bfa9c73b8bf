/*
 * Checks holiday names, working-day arithmetic, day counts and relative date text against fixed
 * expected values. The fixture points the data folder at the test's own directory, and a test that
 * needs holidays first calls writeHolidays, which puts a Feiertag.dci there for the lookups to
 * find. The list holds yearly entries keyed by day and month, and dated entries that count for one
 * year. Working-day and day-count results rest on the same list, so changing an entry there also
 * shifts numbers expected in other tests.
 */
#include "env/Holidays.h"
#include "common/Dates.h"
#include "env/Folders.h"
#include "env/RelativeDateText.h"
#include "env/ini/Ini.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Easter Sundays from the published table of the Physikalisch-Technische
// Bundesanstalt; the movable feasts are counted from them.
const QDate kEaster[] = {QDate(2024, 3, 31), QDate(2025, 4, 20), QDate(2026, 4, 5), QDate(2027, 3, 28),
                         QDate(2028, 4, 16), QDate(2029, 4, 1),  QDate(2030, 4, 21)};

class HolidaysTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        // Must name the same folder that writeHolidays writes to, or the lookups would not find
        // the list.
        m_folders.data(dir());
    }
    // The one-off section has to come last: the movable feasts and extraOnce are appended without
    // a header of their own and belong to whatever section was opened before them.
    void writeHolidays(const QStringList& extraOnce = {}) {
        QStringList lines = {QStringLiteral("[Zyklisch]"),
                             QStringLiteral("01.01=Neujahr"),
                             QStringLiteral("01.05=Tag der Arbeit"),
                             QStringLiteral("03.10=Tag der Deutschen Einheit"),
                             QStringLiteral("25.12=1. Weihnachtstag"),
                             QStringLiteral("26.12=2. Weihnachtstag"),
                             QStringLiteral("[Einmalig]")};
        const auto once = [&](const QDate& d, const char* name) {
            lines << d.toString(QStringLiteral("dd.MM.yyyy")) + u'=' + QString::fromUtf8(name);
        };
        // For Easter on 5 April 2026 this gives 3 April, 6 April, 14 May and 25 May.
        for (const QDate& easter : kEaster) {
            once(easter.addDays(-2), "Karfreitag");
            once(easter.addDays(1), "Ostermontag");
            once(easter.addDays(39), "Christi Himmelfahrt");
            once(easter.addDays(50), "Pfingstmontag");
        }
        lines << extraOnce;
        textfile::writeLines(dir() + QStringLiteral("/Feiertag.dci"), lines);
    }

private:
    FolderRedirect m_folders;
};

} // namespace

// The expected dates are written out, not derived from kEaster, so a wrong offset in writeHolidays
// shows up here. The 2028 and 2029 rows come from the yearly section, which holds for years
// without a dated entry too.
TEST_F(HolidaysTest, GermanHolidaysOfSeveralYears) {
    writeHolidays();
    const struct {
        QDate day;
        const char* name;
    } cases[] = {
        {QDate(2026, 4, 3), "Karfreitag"},
        {QDate(2026, 4, 6), "Ostermontag"},
        {QDate(2026, 5, 14), "Christi Himmelfahrt"},
        {QDate(2026, 5, 25), "Pfingstmontag"},
        {QDate(2024, 3, 29), "Karfreitag"},
        {QDate(2024, 5, 9), "Christi Himmelfahrt"},
        {QDate(2025, 6, 9), "Pfingstmontag"},
        {QDate(2027, 3, 29), "Ostermontag"},
        {QDate(2030, 5, 30), "Christi Himmelfahrt"},
        {QDate(2028, 10, 3), "Tag der Deutschen Einheit"},
        {QDate(2029, 1, 1), "Neujahr"},
        {QDate(2026, 4, 5), ""}, // Easter Sunday is not in the file
        {QDate(2026, 4, 7), ""},
        {QDate(2031, 4, 18), ""}, // beyond the one-off entries
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateHolidayName(c.day), QString::fromUtf8(c.name))
            << c.day.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(DateHolidayName(QStringLiteral("06.04.2026")), QStringLiteral("Ostermontag"));
    // Text that is no date must raise VbError; an empty name would look like an ordinary day.
    try {
        DateHolidayName(QStringLiteral("kein Datum"));
        FAIL() << "no conversion error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

TEST_F(HolidaysTest, OneOffTextWinsAndMarkupIsFormatted) {
    // A dated entry replaces the yearly one for its own year only, so 25 December 2027 falls back
    // to the yearly name. A "~" inside the text becomes a line break, one at the end is dropped,
    // and a text of blanks gives an empty name.
    writeHolidays({QStringLiteral("25.12.2026=Sondertag~"),
                   QStringLiteral("24.12.2026=Heiligabend~ab Mittag frei"),
                   QStringLiteral("31.12.2026=   ")});
    EXPECT_EQ(DateHolidayName(QDate(2026, 12, 25)), QStringLiteral("Sondertag"));
    EXPECT_EQ(DateHolidayName(QDate(2027, 12, 25)), QStringLiteral("1. Weihnachtstag"));
    EXPECT_EQ(DateHolidayName(QDate(2026, 12, 24)), QStringLiteral("Heiligabend\r\nab Mittag frei"));
    EXPECT_EQ(DateHolidayName(QDate(2026, 12, 31)), QString());
}

TEST_F(HolidaysTest, NoHolidayFileMeansNoHolidays) {
    EXPECT_EQ(DateHolidayName(QDate(2026, 12, 25)), QString());
    QString first = QStringLiteral("01.01.2026"), last = QStringLiteral("31.12.2026");
    // 2026 has 52 full weeks and one more Thursday, so 52 * 5 + 1 = 261 weekdays remain when no
    // holiday is taken off.
    EXPECT_EQ(DateDaysCount(first, last, 11), 261);
}

// The expected results fit a count that includes the start day and lands on the day after the last
// working day counted, even if that is a Saturday. From Thursday 2 April, 3 days are the 2nd, 7th
// and 8th, with Good Friday, the weekend and Easter Monday skipped, so the result is the 9th. Zero
// or negative days give the start back, and the time of day is kept.
TEST_F(HolidaysTest, WorkingDaysAhead) {
    writeHolidays();
    const auto at = [](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
    const struct {
        QDateTime start;
        int days;
        QDateTime result;
    } cases[] = {
        {at(2026, 12, 24), 2, at(2026, 12, 29)},      {at(2026, 3, 2), 1, at(2026, 3, 3)},
        {at(2026, 3, 6), 1, at(2026, 3, 7)},          {at(2026, 3, 7), 1, at(2026, 3, 10)},
        {at(2026, 4, 2), 3, at(2026, 4, 9)},          {at(2026, 3, 2, 15), 0, at(2026, 3, 2, 15)},
        {at(2026, 3, 2, 15), -4, at(2026, 3, 2, 15)}, {at(2026, 3, 2, 9), 5, at(2026, 3, 7, 9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateWorkdaysAdd(c.start, c.days), c.result)
            << c.start.toString().toStdString() << " + " << c.days;
}

// Kind 0 counts all days, 10 weekdays, 20 weekend days, 11 weekdays without holidays, and 21
// weekend days plus holidays on weekdays; an unknown kind gives 0. In 2026 seven of the nine
// holidays fall on weekdays, so 11 gives 261 - 7 = 254 and 21 gives 104 + 7 = 111.
TEST_F(HolidaysTest, DaysOfEachKind) {
    writeHolidays();
    const struct {
        const char* first;
        const char* last;
        int kind;
        int count;
    } cases[] = {
        {"01.03.2026", "31.03.2026", 0, 31},   {"01.03.2026", "31.03.2026", 10, 22},
        {"01.03.2026", "31.03.2026", 20, 9},   {"01.03.2026", "31.03.2026", 11, 22},
        {"01.04.2026", "30.04.2026", 11, 20},  {"01.04.2026", "30.04.2026", 21, 10},
        {"01.01.2026", "31.12.2026", 11, 254}, {"01.01.2026", "31.12.2026", 21, 111},
        {"01.01.2026", "31.12.2026", 99, 0},   {"05.03.2026 23:00", "05.03.2026 01:00", 0, 1},
    };
    for (const auto& c : cases) {
        // DateDaysCount may exchange its two arguments, so it gets variables, fresh ones for each
        // case.
        QString first = QString::fromUtf8(c.first), last = QString::fromUtf8(c.last);
        EXPECT_EQ(DateDaysCount(first, last, c.kind), c.count)
            << c.first << " " << c.last << " kind " << c.kind;
    }
}

TEST_F(HolidaysTest, DaysCountSwapsReversedDatesAndRejectsNonDates) {
    QString first = QStringLiteral("31.03.2026"), last = QStringLiteral("01.03.2026");
    EXPECT_EQ(DateDaysCount(first, last, 10), 22);
    // The swap is visible to the caller: last now holds the later date.
    EXPECT_EQ(last, QStringLiteral("31.03.2026"));
    first = QStringLiteral("31.02.2026");
    last = QStringLiteral("01.03.2026");
    // Compared with the state before the call, so the check holds whether or not a cursor was
    // already set.
    const bool overridden = QApplication::overrideCursor() != nullptr;
    EXPECT_EQ(DateDaysCount(first, last, 0), -1);
    EXPECT_EQ(QApplication::overrideCursor() != nullptr, overridden); // pointer as before
}

TEST_F(HolidaysTest, RelativeTextReadsItsSwitchPoints) {
    // 32 / 7 is 4.57, shown with one decimal and a comma.
    EXPECT_EQ(RelativeDateText(32), QStringLiteral("in 4,6 Wochen"));
    // With the switch point above 32 the same distance stays in days. The second call must see the
    // new value, so a switch point kept from the first call would fail here.
    IniWrite(QString(), QStringLiteral("Skalierung"), QStringLiteral("TageInWochen"), QStringLiteral("40"));
    EXPECT_EQ(RelativeDateText(32), QStringLiteral("in 32 Tagen"));
    IniWrite(QString(), QStringLiteral("Skalierung"), QStringLiteral("TageInWochen"), QStringLiteral("31"));
}
