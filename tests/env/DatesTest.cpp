/*
 * Pins down date arithmetic and German date wording: week numbers, progress through the year,
 * anniversaries, interval texts, names and patterns. Results that depend on today get their date
 * from fixToday, which replaces the program clock; the other functions take the date or number as
 * an argument. Two functions also change the variable passed to them, so their tables list the
 * value afterwards next to the result. An invalid date in DateTextFormat opens a message, which
 * the scripted dialogs answer and record.
 */
#include "common/Dates.h"
#include "env/RelativeDateText.h"
#include "platform/Clock.h"
#include "platform/VbError.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Day and time are captured by value because the clock function outlives this call. A second call
// within a test simply moves today.
void fixToday(const QDate& day, const QTime& time = QTime(12, 0)) {
    setClock([day, time] { return QDateTime(day, time); });
}

class DatesTest : public VerzalenTest {};

} // namespace

// QDate::weekNumber supplies the ISO week as the reference. The 46 years contain years with 52 and
// with 53 weeks, and ASSERT stops at the first wrong day instead of reporting thousands.
TEST_F(DatesTest, WeekNumberFollowsIsoForEveryDayOfManyYears) {
    for (QDate day(1995, 1, 1); day <= QDate(2040, 12, 31); day = day.addDays(1))
        ASSERT_EQ(DateWeekNumber(day), day.weekNumber()) << day.toString(Qt::ISODate).toStdString();
}

// The days around New Year are the hard ones: 31.12.2024 is a Tuesday and already in week 1 of
// 2025, while 01.01.2027 is a Friday and still in week 53 of 2026. Text that is no date gives week
// 0.
TEST_F(DatesTest, WeekNumberOfTextsAndTheTimeCut) {
    const struct {
        QString in;
        int week;
        // The text after the call: a time of day is cut off, so 05.03.2026 14:30 comes back as
        // 05.03.2026, and text without a date stays as it was.
        QString after;
    } cases[] = {
        {QStringLiteral("31.12.2024"), 1, QStringLiteral("31.12.2024")},
        {QStringLiteral("28.12.2026"), 53, QStringLiteral("28.12.2026")},
        {QStringLiteral("01.01.2027"), 53, QStringLiteral("01.01.2027")},
        {QStringLiteral("29.12.2025"), 1, QStringLiteral("29.12.2025")},
        {QStringLiteral("05.03.2026 14:30"), 10, QStringLiteral("05.03.2026")},
        {QStringLiteral("kein Datum"), 0, QStringLiteral("kein Datum")},
        {QString(), 0, QString()},
    };
    for (const auto& c : cases) {
        QString text = c.in;
        EXPECT_EQ(DateWeekNumber(text), c.week) << c.in.toStdString();
        EXPECT_EQ(text, c.after);
    }
}

TEST_F(DatesTest, YearProgressModes) {
    const auto at = [](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
    // Mode 11 counts days since 1 January, 0:00, with fractions: noon on 2 January is 1.5.
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 1, 2, 12), 11), 1.5);
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 1, 1), 21), 0.0);
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 12, 31), 21), 100.0);
    // Mode 21 is the percentage of the 364 days from 1 January to 31 December, 0:00. At 18:00 on
    // the last day that would be 364.75 / 364, just over 100. Mode 12 counts the days left to the
    // same end and would reach -0.75 here.
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 12, 31, 18), 21), 100.0); // limited
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 12, 31, 18), 12), 0.0);   // at least 0
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 12, 30), 12), 1.0);
    EXPECT_NEAR(*DateYearProgress(at(2026, 7, 1), 212), 29.7, 0.05);
    // Mode 22 is the percentage still to come: 1 July is 181 days after 1 January, which leaves
    // about 50.3.
    EXPECT_NEAR(*DateYearProgress(at(2026, 7, 1), 22), 100 - 181.0 / 364 * 100, 1e-9);
    // Two different failures: an invalid date gives the value -1, an unknown mode gives no value
    // at all.
    EXPECT_DOUBLE_EQ(*DateYearProgress(QDateTime(), 11), -1.0);
    EXPECT_FALSE(DateYearProgress(at(2026, 7, 1), 13).has_value());
    // A summer-time change in between does not shorten the count: 31 March is day 89.
    EXPECT_DOUBLE_EQ(*DateYearProgress(at(2026, 3, 31), 11), 89.0);
}

TEST_F(DatesTest, AnniversaryCountdown) {
    // One minute before midnight the anniversary still counts as today, so the countdown must
    // compare dates and ignore the time. The day before, 14 June, is already over and counts to
    // 2027.
    fixToday(QDate(2026, 6, 15), QTime(23, 59));
    EXPECT_EQ(DateAnniversaryDays(QDate(1970, 6, 15)), 0);
    EXPECT_EQ(DateAnniversaryDays(QDate(1970, 6, 14)), 364);
    EXPECT_EQ(DateAnniversaryDays(QDate(1970, 6, 16)), 1);
    EXPECT_EQ(DateAnniversaryDays(QDate()), -1);
    fixToday(QDate(2027, 6, 15));
    EXPECT_EQ(DateAnniversaryDays(QDate(1970, 6, 14)), 365); // next one is in the leap year 2028
    // 29 February counts down to 28 February in common years, to itself in leap years.
    fixToday(QDate(2026, 2, 1));
    EXPECT_EQ(DateAnniversaryDays(QDate(2000, 2, 29)), 27);
    fixToday(QDate(2028, 2, 1));
    EXPECT_EQ(DateAnniversaryDays(QDate(2000, 2, 29)), 28);
    // 28 February 2027 has just passed, so the next target lies in a leap year and is the 29th
    // itself, one day later than the 364 days to the 28th.
    fixToday(QDate(2027, 3, 1));
    EXPECT_EQ(DateAnniversaryDays(QDate(2000, 2, 29)), 365); // 29.02.2028
}

// A year is 365.2425 days, or 31556952 seconds; a month is a twelfth and a quarter a fourth of
// that. M means month, and n stands for minutes. A number without a unit counts as seconds, and
// text without a number gives 0.
TEST_F(DatesTest, IntervalSeconds) {
    const struct {
        const char* text;
        qint32 seconds;
    } cases[] = {
        {"2w", 2 * 604800},
        {"1.5h", 5400},
        {"10", 10},
        {"3M", 3 * 2629746},
        {"1y", 31556952},
        {"1j", 31556952},
        {"1A", 31556952},
        {"1q", 7889238},
        {"2d", 172800},
        {"2T", 172800},
        {"5n", 300},
        {"7s", 7},
        {"", 0},
        {"x", 0},
        {"-1d", -86400},
        {" 2 h", 7200},
        {"0.5n", 30},
        {"68y", 2145872736},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateIntervalSeconds(QString::fromUtf8(c.text)), c.seconds) << c.text;
    // 68 years are 2145872736 seconds and still fit into 32 bits; 69 years would be 2177429688,
    // above the limit of 2147483647. The catch is written out because the error number is checked
    // too.
    try {
        DateIntervalSeconds(QStringLiteral("69y"));
        FAIL() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

// Weekdays count from Sunday as 1. A number out of range, too low or too high, gives question
// marks and is set to one past the last valid one: 0 becomes 8 for weekdays, -5 becomes 13 for
// months. An unknown kind gives an empty name and leaves the number alone.
TEST_F(DatesTest, NamesAndOutOfRangeNumbers) {
    const struct {
        int number;
        const char* kind;
        const char* name;
        int after;
    } cases[] = {
        {0, "wt", "Tag???", 8},     {1, "wt", "Sonntag", 1},    {7, "WT", "Samstag", 7},
        {8, "wt2", "??", 8},        {2, "wt2", "Mo", 2},        {3, "MO3", "Mär", 3},
        {12, "mo", "Dezember", 12}, {13, "mo", "Monat???", 13}, {-5, "mo3", "???", 13},
        {3, "mo", "März", 3},       {3, "xx", "", 3},
    };
    for (const auto& c : cases) {
        // DateNameGet may change its argument, so it gets a copy and the table row stays intact
        // for the failure text.
        int number = c.number;
        EXPECT_EQ(DateNameGet(number, QString::fromUtf8(c.kind)), QString::fromUtf8(c.name))
            << c.number << c.kind;
        EXPECT_EQ(number, c.after) << c.number << c.kind;
    }
}

// Codes are recognised in either case, and ddd gives the two-letter weekday. Since d is the day
// without a leading zero, dd leaves its first d standing and replaces the second.
TEST_F(DatesTest, TextFormatPatterns) {
    const struct {
        const char* pattern;
        const char* date;
        const char* out;
    } cases[] = {
        {"dddd d. mmmm yyyy", "05.03.2026", "Donnerstag 5. März 2026"},
        {"DDD, d. mmm yy", "24.12.2026", "Do, 24. Dez. 26"},
        {"d.mm.yyyy", "01.09.2026", "1.09.2026"},
        {"dd.mm.yyyy", "01.09.2026", "d1.09.2026"}, // no two-digit day code
        {"mmm", "15.05.2026", "Mai"},
        {"mmmm", "15.07.2026", "Juli"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTextFormat(QString::fromUtf8(c.pattern), QString::fromUtf8(c.date)),
                  QString::fromUtf8(c.out))
            << c.pattern;
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(DatesTest, TextFormatOfNoDateWarnsAndGivesThePatternLowerCased) {
    // The answer is queued before the call, because the message opens while DateTextFormat is
    // running.
    scriptedDialogs().answer(vbOK);
    EXPECT_EQ(DateTextFormat(QStringLiteral("DDDD d. MMMM"), QStringLiteral("31.02.2026")),
              QStringLiteral("dddd d. mmmm"));
    // ASSERT, since the checks that follow read the last call and need one to exist.
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Ungültiges Datum"));
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Die Angabe 31.02.2026 ist kein gültiges Datum!\r\n"
                             "Bitte überprüfen Sie die Ländereinstellungen."));
    EXPECT_EQ(scriptedDialogs().last().style, 16);
}

TEST_F(DatesTest, TodayInVersionStyle) {
    fixToday(QDate(2026, 12, 5));
    EXPECT_EQ(TodayDatePart(1), QStringLiteral("2026"));
    EXPECT_EQ(TodayDatePart(2), QStringLiteral("12"));
    EXPECT_EQ(TodayDatePart(3), QStringLiteral("0000"));
    EXPECT_EQ(TodayDatePart(10), QStringLiteral("2026.12.05"));
    EXPECT_EQ(TodayDatePart(0), QStringLiteral("2026.12"));
    fixToday(QDate(1999, 3, 1));
    EXPECT_EQ(TodayDatePart(99), QStringLiteral("99.03"));
}

// The three switch points are the last day counts shown in days, weeks and months: 31 stays in
// days, 32 becomes 32 / 7 = 4,6 weeks, 171 is in months and 439 in years. The size without its
// sign decides, so -400 is in months, and the sign only selects vor or in. Whole days from -2 to 2
// have words of their own.
TEST_F(DatesTest, RelativeTextsWithTheDefaultSwitchPoints) {
    const struct {
        double days;
        const char* text;
    } cases[] = {
        {-2, "vorgestern"},
        {-1, "gestern"},
        {0, "heute"},
        {0.4, "heute"},
        {1, "morgen"},
        {2, "übermorgen"},
        {-3, "vor 3 Tagen"},
        {31, "in 31 Tagen"},
        {32, "in 4,6 Wochen"},
        {45, "in 6,4 Wochen"},
        {-400, "vor 13,1 Monaten"},
        {1000, "in 2,7 Jahren"},
        {171, "in 5,6 Monaten"},
        {439, "in 1,2 Jahren"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelativeDateText(c.days, 31, 170, 438), QString::fromUtf8(c.text)) << c.days;
}
