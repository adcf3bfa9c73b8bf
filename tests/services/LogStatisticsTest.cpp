// The frequency tables of the log statistics, checked by hand.
#include "services/LogStatistics.h"
#include "support/TestEnv.h"

#include <QSet>

namespace {

// Runs one evaluation over a plain string list. The two lambdas capture the parameters by
// reference, which holds because LogStatistics is called before they go out of scope. The fixed
// day, 17.12.2026, keeps the year rows and the notion of a later entry independent of the real
// date.
LogStatResult stats(const QStringList& texts, const QSet<int>& marked, LogStatKind kind,
                    const char* caption) {
    LogStatInput in;
    in.count = int(texts.size());
    in.text = [&](int i) { return texts.at(i); };
    in.marked = [&](int i) { return marked.contains(i); };
    in.markedCount = int(marked.size());
    in.kind = kind;
    in.kindCaption = QString::fromUtf8(caption);
    in.today = QDate(2026, 12, 17);
    return LogStatistics(in);
}

// Bars are scaled to the fullest row, which gets 42 signs: with 2 as the highest count, a row of 1
// gets 21.
QString bar(int n) {
    return QString(n, u'#');
}

// Positions matter here, because the tests mark entries by index. Six of the nine carry a date;
// the three dots, the blank entry and "kein Datum" add to no row and not to the total behind the
// percentages.
const QStringList kEntries = {
    QStringLiteral("..."),
    QStringLiteral("14.12.2026 08:15:00  a"),
    QStringLiteral("14.12.2026 08:45:00  b"),
    QString(),
    QStringLiteral("kein Datum"),
    QStringLiteral("16.12.2026 10:00:00  c"),
    QStringLiteral("20.12.2025 23:59:00  d"),
    QStringLiteral("05.05.2010 10:00:00  alt"),
    QStringLiteral("01.01.2027 00:00:00  künftig"),
};

} // namespace

TEST(LogStatistics, WeekdaysOverEveryDatedEntry) {
    // The ampersand of the caption is expected to be gone from the heading. Shares refer to the
    // six dated entries, so 2 of 6 gives 33,3 % and 1 of 6 gives 16,7 %.
    const LogStatResult r = stats(kEntries, {1, 2}, LogStatKind::Weekday, "&Wochentag");
    ASSERT_TRUE(r.counted);
    // Two marked lines count as none: Mo 2, Mi 2 (one of 2010), Fr 1 (2027), Sa 1.
    EXPECT_EQ(r.text, QStringLiteral("Statistik, Wochentag\r\n\r\n") + QStringLiteral("Mo  33,3 %  |") +
                          bar(42) + QStringLiteral("     2 x\r\nDi    ,0 %  |     0 x\r\nMi  33,3 %  |") +
                          bar(42) + QStringLiteral("     2 x\r\nDo    ,0 %  |     0 x\r\nFr  16,7 %  |") +
                          bar(21) + QStringLiteral("     1 x\r\nSa  16,7 %  |") + bar(21) +
                          QStringLiteral("     1 x\r\nSo    ,0 %  |     0 x\r\n"));
    // The mean is taken over the seven rows, empty ones included: 6 / 7 = 0,857, shown as 0,9.
    EXPECT_EQ(r.mean, QStringLiteral("Mittelwert: 0,9 x"));
}

TEST(LogStatistics, YearsLeaveOutOlderAndLaterEntries) {
    // Three marked entries do restrict the count, and the heading then names their number. Indexes
    // 1 and 2 lie in 2026 and index 6 in 2025, so the shares are 2 of 3 and 1 of 3.
    const LogStatResult r = stats(kEntries, {1, 2, 6}, LogStatKind::Year, "Jahre");
    ASSERT_TRUE(r.counted);
    QString want = QStringLiteral("Statistik, Jahre über 3 selektierte Einträge\r\n\r\n");
    // The table has eleven rows, the current year and the ten before it, and years without entries
    // are still listed.
    for (int y = 2016; y <= 2024; ++y)
        want += QString::number(y) + QStringLiteral("    ,0 %  |     0 x\r\n");
    want += QStringLiteral("2025  33,3 %  |") + bar(21) + QStringLiteral("     1 x\r\n");
    want += QStringLiteral("2026  66,7 %  |") + bar(42) + QStringLiteral("     2 x\r\n");
    EXPECT_EQ(r.text, want);
    // 3 entries over 11 rows give 0,27, rounded to 0,3.
    EXPECT_EQ(r.mean, QStringLiteral("Mittelwert: 0,3 x"));
}

TEST(LogStatistics, HoursDaysAndMonthsHaveTheirRowsAndMeans) {
    const LogStatResult hours = stats(kEntries, {}, LogStatKind::Hour, "Tageszeit");
    const QStringList lines = hours.text.split(QStringLiteral("\r\n"));
    // Heading and blank line come first, then 24 rows, then the empty piece that split leaves
    // after the last line break. Hour h is therefore found at index 2 + h.
    ASSERT_EQ(lines.size(), 2 + 24 + 1);
    EXPECT_EQ(lines.at(0), QStringLiteral("Statistik, Tageszeit"));
    EXPECT_EQ(lines.at(2), QStringLiteral("00:00-00:59  16,7 %  |") + bar(21) + QStringLiteral("     1 x"));
    EXPECT_EQ(lines.at(2 + 8),
              QStringLiteral("08:00-08:59  33,3 %  |") + bar(42) + QStringLiteral("     2 x"));
    EXPECT_EQ(lines.at(2 + 9), QStringLiteral("09:00-09:59    ,0 %  |     0 x"));
    EXPECT_EQ(lines.at(2 + 23),
              QStringLiteral("23:00-23:59  16,7 %  |") + bar(21) + QStringLiteral("     1 x"));
    const LogStatResult days = stats(kEntries, {}, LogStatKind::Day, "Tage");
    // Days count from 1, so day 14 is row 13 after the two heading lines. The mean divides by 31
    // rows: 6 / 31 = 0,19.
    EXPECT_EQ(days.text.split(QStringLiteral("\r\n")).at(2 + 13),
              QStringLiteral("14.  33,3 %  |") + bar(42) + QStringLiteral("     2 x"));
    EXPECT_EQ(days.mean, QStringLiteral("Mittelwert: 0,2 x"));
    const LogStatResult months = stats(kEntries, {}, LogStatKind::Month, "Monate");
    // December of both 2026 and 2025 falls in the same row: 3 + 1 = 4 of 6 entries.
    EXPECT_EQ(months.text.split(QStringLiteral("\r\n")).at(2 + 11),
              QStringLiteral("12.  66,7 %  |") + bar(42) + QStringLiteral("     4 x"));
    EXPECT_EQ(months.mean, QStringLiteral("Mittelwert: 0,5 x"));
}

TEST(LogStatistics, TimelineOfOneMinuteCountsEverythingInTheLastRow) {
    const LogStatResult r =
        stats({QStringLiteral("17.12.2026 10:00:05  a"), QStringLiteral("17.12.2026 10:00:50  b"),
               QStringLiteral("17.12.2026 10:00:59  c")},
              {}, LogStatKind::Timeline, "Chronologie");
    ASSERT_TRUE(r.counted);
    const QStringList lines = r.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2 + 40 + 1);
    // The entries lie within one minute, so the rows have no width. All 40 carry the same label,
    // whose end is one second before its start.
    const QString label = QStringLiteral("17.12.2026 10:00:00 - 17.12.2026 09:59:59");
    EXPECT_EQ(lines.at(2), label + QStringLiteral("    ,0 %  |     0 x"));
    // Index 41 is the last of the 40 rows, 2 + 39.
    EXPECT_EQ(lines.at(41), label + QStringLiteral(" 100,0 %  |") + bar(42) + QStringLiteral("     3 x"));
    EXPECT_EQ(r.timelineTip, QStringLiteral("Haufigkeits-Intervall: 0 Sekunden"));
    // 3 entries over 40 rows give 0,075, rounded to 0,1.
    EXPECT_EQ(r.mean, QStringLiteral("Mittelwert: 0,1 x"));
}

TEST(LogStatistics, TimelineRowsSplitTheSpanInForty) {
    QStringList texts;
    // Width 2 with a zero as fill gives "01" to "11", the two-digit day the entries use.
    for (int d = 1; d <= 11; ++d)
        texts << QStringLiteral("%1.01.2026 00:00:00  x").arg(d, 2, 10, QChar(u'0'));
    texts << QString(); // a blank last line: the time line ends before it
    const LogStatResult r = stats(texts, {}, LogStatKind::Timeline, "Chronologie");
    const QStringList lines = r.text.split(QStringLiteral("\r\n"));
    // Ten days in 40 rows: 6 hours each, labels to the hour.
    EXPECT_EQ(lines.at(2), QStringLiteral("01.01.2026 00 - 01.01.2026 05   9,1 %  |") + bar(42) +
                               QStringLiteral("     1 x"));
    // Four rows of 6 hours make a day, so row 4 at index 6 starts with the second day.
    EXPECT_EQ(lines.at(6), QStringLiteral("02.01.2026 00 - 02.01.2026 05   9,1 %  |") + bar(42) +
                               QStringLiteral("     1 x"));
    // The last day falls after the last row's start and counts in it.
    EXPECT_EQ(lines.at(41), QStringLiteral("10.01.2026 18 - 10.01.2026 23   9,1 %  |") + bar(42) +
                                QStringLiteral("     1 x"));
    EXPECT_EQ(r.timelineTip, QStringLiteral("Haufigkeits-Intervall: 6,0 Stunden"));
}

TEST(LogStatistics, NothingCountedClosesThePanel) {
    // Each case leaves a total of zero by a different way: no dates, no entries, no usable start,
    // or no row for the date.
    const struct {
        QStringList texts;
        LogStatKind kind;
    } cases[] = {
        {{QStringLiteral("..."), QString()}, LogStatKind::Hour},
        {{}, LogStatKind::Weekday},
        // A time line without a dated first item counts nothing.
        {{QStringLiteral("x"), QStringLiteral("17.12.2026 10:00:00  a")}, LogStatKind::Timeline},
        // Only future entries: no row of the year table holds them.
        {{QStringLiteral("01.01.2027 00:00:00  f")}, LogStatKind::Year},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(stats(c.texts, {}, c.kind, "x").counted) << int(c.kind);
}
