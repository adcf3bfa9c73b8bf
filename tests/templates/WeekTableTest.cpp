// Weeks, quarters and months of every day from 1990 to 2040 against a table
// that Python's own ISO calendar prints.
#include "templates/VariablesFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// One line per day: the date, then the values of kPlaceholders.
const char* const kTable = R"(
import datetime
day = datetime.date(1990, 1, 1)
while day.year <= 2040:
    week = day.isocalendar()[1]
    kwj = 52 if day.month == 12 and week < 10 else week
    rounded = [int(kwj / n + 0.5) * n for n in (2, 3, 4, 5)]
    year, month = (day.year, day.month - 1) if day.month > 1 else (day.year - 1, 12)
    before = "%04d-%d" % (year, (month - 1) // 3 + 1)
    mm1 = day.month - 1 if day.month > 1 else day.month + 11
    mm2 = day.month - 2 if day.month > 2 else day.month + 10
    print(day.strftime("%Y-%m-%d"), "%02d" % week, "%02d" % kwj, *["%02d" % r for r in rounded],
          before, "%02d" % mm1, "%02d" % mm2)
    day += datetime.timedelta(days=1)
)";

// The order here must match the columns the script prints after the date, since each line is
// compared as one string. For 1990-01-01 that is "01 01 02 00 00 00 1989-4 12 11": week 1 rounds
// to 2 in steps of two and to 0 in steps of three to five, and quarter and months reach back into
// 1989.
const char* const kPlaceholders = "{kw} {kwj} {kwj2} {kwj3} {kwj4} {kwj5} {jjjjq-1m} {mm-1} {mm-2}";

} // namespace

TEST_F(VariablesTest, WeeksQuartersAndMonthsOfEveryDayMatchTheIsoCalendar) {
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kTable)});
    // False also when the interpreter could not be started, not just after a minute without an
    // end.
    ASSERT_TRUE(python.waitForFinished(60000)) << "python3 did not run";
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // daysTo leaves out the first day, hence the + 1. Without this check an empty or shortened
    // table would pass the loop unnoticed.
    ASSERT_EQ(lines.size(), QDate(1990, 1, 1).daysTo(QDate(2040, 12, 31)) + 1);

    int wrong = 0;
    for (const QString& line : lines) {
        // The first blank ends the date; the later ones belong to the expected values.
        const qsizetype blank = line.indexOf(u' ');
        const QDate day = QDate::fromString(line.left(blank), Qt::ISODate);
        // An afternoon: the time of day plays no part.
        at(QDateTime(day, QTime(15, 30)));
        const QString got = expand(kPlaceholders);
        // Each mismatch is counted, but the text of the first five is enough to see a pattern
        // among thousands of days.
        if (got != line.mid(blank + 1) && ++wrong <= 5)
            ADD_FAILURE() << line.left(blank).toStdString() << ": got " << got.toStdString() << ", want "
                          << line.mid(blank + 1).toStdString();
    }
    EXPECT_EQ(wrong, 0);
}
