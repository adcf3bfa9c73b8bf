// The date and time family of the general variables: dates written with a
// pattern, weeks, quarters, years and months counted from the reference
// moment of the call.
#include "common/Dates.h"
#include "platform/VbRuntime.h"
#include "templates/VariablesEngine.h"

namespace {

QDate day(const VariablesCall& c) {
    // Drops the time of day. Helpers that need hours or seconds must use the reference moment
    // itself.
    return c.VariablesReferenceDate().date();
}

// At least two digits, halves rounded away from zero: 7 gives "07", 2.5 gives "03". A larger
// number keeps all its digits.
QString two(double value) {
    return NumberPattern(value, 2);
}

// The plain week number, which can already be week 1 in the last days of December; "{kw}" and
// "{kw2}" to "{kw5}" build on it, while the "{kwj}" names go through weekOfYear.
int week(const VariablesCall& c) {
    return DateWeekNumber(day(c));
}

// The week of "{kw}", except that a December day in the first weeks of the
// next year keeps counting as week 52 of its own year.
int weekOfYear(const VariablesCall& c) {
    const int w = week(c);
    // A 30 December that falls in week 1 gives 52. Only December is adjusted: an early January day
    // that still counts as week 52 or 53 keeps that number.
    return day(c).month() == 12 && w < 10 ? 52 : w;
}

// Rounds the week to the nearest multiple of n, halves upwards. Week 7 with n = 2: 7 / 2 + 0.5 =
// 4, times 2 gives "08". Week 52 with n = 5: 10.4 + 0.5 is cut to 10, which gives "50". Week 1
// with n = 4 is cut to 0 and gives "00".
QString weekRounded(const VariablesCall& c, int n) {
    return two(double(Int(double(weekOfYear(c)) / n + 0.5) * n));
}

// Integer division puts months 1 to 3 in quarter 1 and 10 to 12 in quarter 4: November gives 10 /
// 3 = 3, plus 1.
int quarter(const QDate& d) {
    return (d.month() - 1) / 3 + 1;
}

QString romanQuarter(const VariablesCall& c) {
    static const char* const roman[] = {"I", "II", "III", "IV"};
    // quarter() counts from 1 and the table from 0, hence the - 1.
    return QString::fromLatin1(roman[quarter(day(c)) - 1]);
}

// Whole days gone since 1 January, which itself counts 0. "{k07}" and "{k10}" divide this and
// round: on 10 January 9 / 7 = 1.29 gives "01", on 4 January 3 / 7 = 0.43 gives "00".
double daysIntoYear(const VariablesCall& c) {
    return double(day(c).dayOfYear() - 1);
}

// The entries for decade, century and millennium cut digits out of this text by position, so it
// must have four digits: from "2024" they take "2" for "{jahrzent}", "20" for "{jahrhundert}" and
// "4" for "{jahr1}".
QString year4(const VariablesCall& c) {
    return Format(day(c), QStringLiteral("yyyy"));
}

// Steps back on the full date, so the year follows: one month before January 2024 is "2023-12".
QString monthsBack(const VariablesCall& c, int months) {
    return Format(DateAdd(QStringLiteral("m"), -months, c.VariablesReferenceDate()),
                  QStringLiteral("yyyy-mm"));
}

// The month number alone, without its year. It wraps round once, which is enough for steps of up
// to 12 months: January less 2 is -1, plus 12 gives "11".
QString monthBefore(const VariablesCall& c, int months) {
    const int m = day(c).month() - months;
    return two(m < 1 ? m + 12 : m);
}

} // namespace

// The pass numbers decide the order after VariablesExpand has merged this table with the other two
// families. The numbers left out here, such as 33, 62 and 73 to 82, are taken there, so a new
// entry needs a number that no family uses.
std::vector<SimpleVariable> DateVariables() {
    using C = const VariablesCall&;
    // Each entry has either a date pattern or a function, the other being nullptr; a function
    // would win over a pattern. The "{kw2}" to "{kw5}" entries divide by 2.0 to 5.0 because an int
    // division would cut the fraction before two() can round it: week 5 gives 2.5 and "03", where
    // 5 / 2 would give "02". "{kwj2}" yields "06" for the same week, being a multiple and not a
    // count.
    return {
        {8, u"{k07}", nullptr, [](C c) { return two(daysIntoYear(c) / 7); }},
        {9, u"{k10}", nullptr, [](C c) { return two(daysIntoYear(c) / 10); }},
        {10, u"{datum}", u"d.m.yyyy", nullptr},
        {11, u"{datum0}", u"dd.mm.yyyy", nullptr},
        {12, u"{kw}", nullptr, [](C c) { return two(week(c)); }},
        {13, u"{versionakt0}", nullptr, [](C c) { return TodayDatePart(0, day(c)); }},
        {14, u"{kwj}", nullptr, [](C c) { return two(weekOfYear(c)); }},
        {15, u"{kwj2}", nullptr, [](C c) { return weekRounded(c, 2); }},
        {16, u"{kwj3}", nullptr, [](C c) { return weekRounded(c, 3); }},
        {17, u"{kwj4}", nullptr, [](C c) { return weekRounded(c, 4); }},
        {18, u"{kwj5}", nullptr, [](C c) { return weekRounded(c, 5); }},
        {19, u"{kw2}", nullptr, [](C c) { return two(week(c) / 2.0); }},
        {20, u"{kw3}", nullptr, [](C c) { return two(week(c) / 3.0); }},
        {21, u"{kw4}", nullptr, [](C c) { return two(week(c) / 4.0); }},
        {22, u"{kw5}", nullptr, [](C c) { return two(week(c) / 5.0); }},
        {23, u"{q}", u"q", nullptr},
        {24, u"{qr}", nullptr, romanQuarter},
        {25, u"{jjjjq-1m}", nullptr,
         [](C c) {
             // addMonths falls back to the last day of a shorter month, so 31 March lands in
             // February and not in March again.
             const QDate before = day(c).addMonths(-1);
             // Year and quarter both come from the shifted date: in January 2024 the result is
             // "2023-4".
             return Format(before, QStringLiteral("yyyy")) + u'-' + QString::number(quarter(before));
         }},
        {26, u"{jjqr}", nullptr, [](C c) { return Format(day(c), QStringLiteral("yy-")) + romanQuarter(c); }},
        {27, u"{jjjjqr}", nullptr, [](C c) { return year4(c) + u'-' + romanQuarter(c); }},
        {28, u"{hh}", u"hh", nullptr},
        {29, u"{hh-mm}", u"hh-nn", nullptr},
        {30, u"{hh-mm-ss}", u"hh-nn-ss", nullptr},
        {31, u"{hh:mm}", u"hh:nn", nullptr},
        {32, u"{hh:mm:ss}", u"hh:nn:ss", nullptr},
        {34, u"{jahr1}", nullptr, [](C c) { return year4(c).right(1); }},
        {35, u"{jahr2}", u"yy", nullptr},
        {36, u"{jahr4}", u"yyyy", nullptr},
        {37, u"{jahrzent}", nullptr, [](C c) { return year4(c).mid(2, 1); }},
        {38, u"{jahrzent0}", nullptr, [](C c) { return year4(c).mid(2, 1) + u'0'; }},
        {39, u"{jahrhundert}", nullptr, [](C c) { return year4(c).left(2); }},
        {40, u"{jahrhundert+1}", nullptr, [](C c) { return NumberPattern(Val(year4(c).left(2)) + 1, 1); }},
        {41, u"{jahrtausend}", nullptr, [](C c) { return year4(c).left(1); }},
        {42, u"{jahrtausend+1}", nullptr, [](C c) { return NumberPattern(Val(year4(c).left(1)) + 1, 1); }},
        {43, u"{j}", nullptr, [](C c) { return year4(c).right(1); }},
        {44, u"{jj}", u"yy", nullptr},
        {45, u"{yy}", u"yy", nullptr},
        {46, u"{jj-1}", nullptr, [](C c) { return two(day(c).year() % 100 - 1); }},
        {47, u"{jj-2}", nullptr, [](C c) { return two(day(c).year() % 100 - 2); }},
        {48, u"{jj+1}", nullptr, [](C c) { return two(day(c).year() % 100 + 1); }},
        {49, u"{jjjj}", u"yyyy", nullptr},
        {50, u"{yyyy}", u"yyyy", nullptr},
        {51, u"{jjjj-1}", nullptr, [](C c) { return NumberPattern(day(c).year() - 1, 4); }},
        {52, u"{jjjj-2}", nullptr, [](C c) { return NumberPattern(day(c).year() - 2, 4); }},
        {53, u"{jjjj+1}", nullptr, [](C c) { return NumberPattern(day(c).year() + 1, 4); }},
        {54, u"{jj-mm-tt}", u"yy-mm-dd", nullptr},
        {55, u"{jjjj-mm-tt}", u"yyyy-mm-dd", nullptr},
        {56, u"{jjjj-mm}", u"yyyy-mm", nullptr},
        {57, u"{jjjj-mm-1}", nullptr, [](C c) { return monthsBack(c, 1); }},
        {58, u"{jjjj-mm-2}", nullptr, [](C c) { return monthsBack(c, 2); }},
        {59, u"{jjmmtt}", u"yymmdd", nullptr},
        {60, u"{jjjjmmtt}", u"yyyymmdd", nullptr},
        {61, u"{jetzt}", nullptr,
         [](C c) {
             // Date and time are formatted from one moment, so they belong together even around
             // midnight.
             const QDateTime& m = c.VariablesReferenceDate();
             // In these patterns "n" stands for minutes, as "m" is the month.
             return Format(m, QStringLiteral("Long Date")) + QStringLiteral(" um ") +
                    Format(m, QStringLiteral("hh:nn")) + QStringLiteral(" Uhr");
         }},
        {63, u"{mm}", u"mm", nullptr},
        {64, u"{mm-1}", nullptr, [](C c) { return monthBefore(c, 1); }},
        {65, u"{mm-2}", nullptr, [](C c) { return monthBefore(c, 2); }},
        {66, u"{monat}", u"mmmm", nullptr},
        {67, u"{m}", u"m", nullptr},
        {68, u"{monat0}", u"mm", nullptr},
        {69, u"{monatsname}", u"mmmm", nullptr},
        {70, u"{monatsname3}", u"mmm", nullptr},
        {71, u"{mmmm}", u"mmmm", nullptr},
        {72, u"{mmm}", u"mmm", nullptr},
        {83, u"{s}", u"s", nullptr},
        {84, u"{ss}", u"ss", nullptr},
        {85, u"{sekunde}", u"s", nullptr},
        {86, u"{sekunde0}", u"ss", nullptr},
        {87, u"{n}", u"n", nullptr},
        {88, u"{nn}", u"nn", nullptr},
        {89, u"{minute}", u"n", nullptr},
        {90, u"{minute0}", u"nn", nullptr},
        {91, u"{stunde}", u"h", nullptr},
        {92, u"{stunde0}", u"hh", nullptr},
        {93, u"{h}", u"h", nullptr},
        {94, u"{tag}", u"d", nullptr},
        {95, u"{tag0}", u"dd", nullptr},
        {96, u"{t}", u"d", nullptr},
        {97, u"{tt}", u"dd", nullptr},
        {98, u"{dd}", u"dd", nullptr},
        {99, u"{tt-mm-jj}", u"dd-mm-yy", nullptr},
        {100, u"{tt-mm-jjjj}", u"dd-mm-yyyy", nullptr},
        {101, u"{tt.mm.jj}", u"dd.mm.yy", nullptr},
        {102, u"{tt.mm.jjjj}", u"dd.mm.yyyy", nullptr},
        {103, u"{uhrzeit}", u"h:n", nullptr},
        {104, u"{uhrzeit0}", u"hh:nn", nullptr},
        {105, u"{wochentag}", u"dddd", nullptr},
        {106, u"{wochentag2}", nullptr, [](C c) { return Format(day(c), QStringLiteral("dddd")).left(2); }},
        {107, u"{wwww}", u"dddd", nullptr},
        {108, u"{ww}", nullptr, [](C c) { return Format(day(c), QStringLiteral("dddd")).left(2); }},
    };
}
