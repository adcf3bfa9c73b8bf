// Date arithmetic of the runtime: DateAdd, DateDiff, DatePart.
#include "VbError.h"
#include "VbRuntime.h"
#include "VbRuntimeDetail.h"

#include <cmath>

namespace {

constexpr int kInvalidCall = 5;

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval parseInterval(const QString& text) {
    const QString t = text.toLower();
    static const struct {
        const char16_t* name;
        Interval interval;
    } table[] = {{u"yyyy", Interval::Year},   {u"q", Interval::Quarter}, {u"m", Interval::Month},
                 {u"y", Interval::DayOfYear}, {u"d", Interval::Day},     {u"w", Interval::Weekday},
                 {u"ww", Interval::Week},     {u"h", Interval::Hour},    {u"n", Interval::Minute},
                 {u"s", Interval::Second}};
    for (const auto& entry : table)
        if (t == QStringView(entry.name)) return entry.interval;
    throw VbError(kInvalidCall, text);
}

QDateTime addMonths(const QDateTime& date, qint64 months) {
    const QDate d = date.date();
    const qint64 total = qint64(d.year()) * 12 + (d.month() - 1) + months;
    const qint64 year = vbdetail::floorDiv(total, 12);
    if (year < 100 || year > 9999) throw VbError(kInvalidCall);
    const int month = int(total - year * 12) + 1;
    // The day is clamped to the month's last one: 31.01. + 1 month = 28./29.02.
    const int day = qMin(d.day(), QDate(int(year), month, 1).daysInMonth());
    return vbdetail::makeDateTime(QDate(int(year), month, day), date.time(), vbdetail::resultSpec(date));
}

QDate weekStart(const QDate& date, int firstDayOfWeek) {
    return date.addDays(1 - vbdetail::weekdayFrom(date, firstDayOfWeek));
}

} // namespace

QDateTime DateAdd(const QString& interval, double number, const QDateTime& date) {
    if (!std::isfinite(number) || std::fabs(number) > 1e9) throw VbError(kInvalidCall);
    // The runtime rounds a fractional count before adding it.
    const qint64 n = qint64(vbdetail::roundHalfEven(number));
    auto addSeconds = [&](qint64 factor) {
        return vbdetail::fromSeconds(vbdetail::toSeconds(date) + n * factor, vbdetail::resultSpec(date));
    };
    switch (parseInterval(interval)) {
    case Interval::Year:
        return addMonths(date, n * 12);
    case Interval::Quarter:
        return addMonths(date, n * 3);
    case Interval::Month:
        return addMonths(date, n);
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
        return addSeconds(86400);
    case Interval::Week:
        return addSeconds(7 * 86400);
    case Interval::Hour:
        return addSeconds(3600);
    case Interval::Minute:
        return addSeconds(60);
    case Interval::Second:
        return addSeconds(1);
    }
    return date;
}

qint64 DateDiff(const QString& interval, const QDateTime& d1, const QDateTime& d2, int firstDayOfWeek,
                int firstWeekOfYear) {
    if (firstWeekOfYear < vbUseSystem || firstWeekOfYear > vbFirstFullWeek) throw VbError(kInvalidCall);
    const QDate a = d1.date();
    const QDate b = d2.date();
    // Whole units count the boundaries crossed: 31.12. to 01.01. is one year.
    switch (parseInterval(interval)) {
    case Interval::Year:
        return b.year() - a.year();
    case Interval::Quarter:
        return (qint64(b.year()) * 4 + (b.month() - 1) / 3) - (qint64(a.year()) * 4 + (a.month() - 1) / 3);
    case Interval::Month:
        return (qint64(b.year()) * 12 + b.month()) - (qint64(a.year()) * 12 + a.month());
    case Interval::DayOfYear:
    case Interval::Day:
        return a.daysTo(b);
    case Interval::Weekday:
        return a.daysTo(b) / 7;
    case Interval::Week:
        return weekStart(a, firstDayOfWeek).daysTo(weekStart(b, firstDayOfWeek)) / 7;
    case Interval::Hour:
        return vbdetail::floorDiv(vbdetail::toSeconds(d2), 3600) -
               vbdetail::floorDiv(vbdetail::toSeconds(d1), 3600);
    case Interval::Minute:
        return vbdetail::floorDiv(vbdetail::toSeconds(d2), 60) -
               vbdetail::floorDiv(vbdetail::toSeconds(d1), 60);
    case Interval::Second:
        return vbdetail::toSeconds(d2) - vbdetail::toSeconds(d1);
    }
    return 0;
}

int DatePart(const QString& interval, const QDateTime& date, int firstDayOfWeek, int firstWeekOfYear) {
    const QDate d = date.date();
    switch (parseInterval(interval)) {
    case Interval::Year:
        return d.year();
    case Interval::Quarter:
        return (d.month() - 1) / 3 + 1;
    case Interval::Month:
        return d.month();
    case Interval::DayOfYear:
        return d.dayOfYear();
    case Interval::Day:
        return d.day();
    case Interval::Weekday:
        return vbdetail::weekdayFrom(d, firstDayOfWeek);
    case Interval::Week:
        return vbdetail::weekOfYear(d, firstDayOfWeek, firstWeekOfYear);
    case Interval::Hour:
        return date.time().hour();
    case Interval::Minute:
        return date.time().minute();
    case Interval::Second:
        return date.time().second();
    }
    return 0;
}
