#include "common/Dates.h"

#include "common/MessageText.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"

#include <algorithm>

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Seconds between two date values as the runtime counts them: whole days of
// 86400 seconds plus the clock readings, whatever the time zone does between.
double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.date().daysTo(to.date())) * kSecondsPerDay +
           (to.time().msecsSinceStartOfDay() - from.time().msecsSinceStartOfDay()) / 1000.0;
}

QString fromTable(const char16_t* const* table, int count, int number, const char16_t* outOfRange) {
    if (number < 1 || number > count) return QString::fromUtf16(outOfRange);
    return QString::fromUtf16(table[number - 1]);
}

const char16_t* const kWeekdays[] = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                     u"Donnerstag", u"Freitag", u"Samstag"};
const char16_t* const kWeekdays2[] = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
const char16_t* const kMonths[] = {u"Januar", u"Februar", u"März",      u"April",   u"Mai",      u"Juni",
                                   u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};
const char16_t* const kMonths3[] = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                    u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
const char16_t* const kMonthsPoint[] = {u"Jan.", u"Feb.", u"März", u"April", u"Mai",  u"Juni",
                                        u"Juli", u"Aug.", u"Sep.", u"Okt.",  u"Nov.", u"Dez."};

// This year's (or another year's) day of a recurring date; 29 February
// becomes 28 February where the year has no such day.
QDate recurrenceIn(int year, const QDate& date) {
    QDate day(year, date.month(), date.day());
    if (!day.isValid()) day = QDate(year, date.month(), 28);
    return day;
}

} // namespace

int DateWeekNumber(const QDate& date) {
    if (!date.isValid()) return 0;
    const int weekday = Weekday(date); // 1 = Sunday
    const QDate thursday = date.addDays((8 - weekday) % 7 - 3);
    const QDate firstJanuary(thursday.year(), 1, 1);
    const int offset = (Weekday(firstJanuary) + 1) % 7;
    return int((firstJanuary.daysTo(thursday) - 3 + offset) / 7) + 1;
}

int DateWeekNumber(QString& dateText) {
    if (!IsDate(dateText)) return 0;
    const qsizetype blank = dateText.indexOf(u' ', 8);
    if (blank >= 0) {
        const QString cut = dateText.left(blank);
        if (IsDate(cut)) dateText = cut;
    }
    return DateWeekNumber(CDate(dateText).date());
}

std::optional<double> DateYearProgress(const QDateTime& date, int mode) {
    if (!date.isValid() || !date.date().isValid()) return -1.0;
    const int year = date.date().year();
    const QDateTime first(QDate(year, 1, 1), QTime(0, 0));
    const QDateTime last(QDate(year, 12, 31), QTime(0, 0));
    const double elapsed = secondsBetween(first, date);
    const double remaining = secondsBetween(date, last);
    const double total = secondsBetween(first, last);
    const auto percent = [](double v) { return std::clamp(v, 0.0, 100.0); };
    switch (mode) {
    case 11:
        return elapsed / kSecondsPerDay;
    case 12:
        return std::max(0.0, remaining / kSecondsPerDay);
    case 21:
        return percent(100.0 * elapsed / total);
    case 22:
        return percent(100.0 * remaining / total);
    case 212: {
        const double p = percent(100.0 * elapsed / total);
        return percent(-3.63296790300735E-15 + 0.200000000000001 * p + 0.00799999999999999 * p * p +
                       7.26461433710051E-20 * p * p * p);
    }
    default:
        return std::nullopt;
    }
}

int DateAnniversaryDays(const QDate& date) {
    if (!date.isValid()) return -1;
    const QDate now = today();
    const qint64 days = now.daysTo(recurrenceIn(now.year(), date));
    if (days >= 0) return int(days);
    return int(now.daysTo(recurrenceIn(now.year() + 1, date)));
}

qint32 DateIntervalSeconds(const QString& interval) {
    const double number = Val(interval);
    const QString unit = LCase(interval.right(1));
    double seconds = 1;
    if (unit == u"y" || unit == u"j" || unit == u"a")
        seconds = 31556952;
    else if (unit == u"q")
        seconds = 7889238;
    else if (unit == u"m")
        seconds = 2629746;
    else if (unit == u"w")
        seconds = 604800;
    else if (unit == u"d" || unit == u"t")
        seconds = 86400;
    else if (unit == u"h")
        seconds = 3600;
    else if (unit == u"n")
        seconds = 60;
    return CLng(number * seconds);
}

QString DateNameGet(int& number, const QString& kind) {
    const QString k = LCase(kind);
    if (k == u"wt" || k == u"wt2") {
        if (number < 1 || number > 7) number = 8;
        return k == u"wt" ? fromTable(kWeekdays, 7, number, u"Tag???")
                          : fromTable(kWeekdays2, 7, number, u"??");
    }
    if (k == u"mo" || k == u"mo3") {
        if (number < 1 || number > 12) number = 13;
        return k == u"mo" ? fromTable(kMonths, 12, number, u"Monat???")
                          : fromTable(kMonths3, 12, number, u"???");
    }
    return {};
}

QString DateTextFormat(const QString& pattern, const QString& dateText) {
    QString result = LCase(pattern);
    if (!IsDate(dateText)) {
        MsgBox(QStringLiteral("Die Angabe ") + dateText + QStringLiteral(" ist kein gültiges Datum!\r\n") +
                   QStringLiteral("Bitte überprüfen Sie die Ländereinstellungen."),
               vbCritical, QStringLiteral("Ungültiges Datum"));
        return result;
    }
    const QDate date = CDate(dateText).date();
    const int weekday = Weekday(date);
    result = ReplaceAll(result, QStringLiteral("dddd"), fromTable(kWeekdays, 7, weekday, u"Tag???"));
    result = ReplaceAll(result, QStringLiteral("ddd"), fromTable(kWeekdays2, 7, weekday, u"??"));
    result = ReplaceAll(result, QStringLiteral("d."), QString::number(date.day()) + u'.');
    result = ReplaceAll(result, QStringLiteral("mmmm"), fromTable(kMonths, 12, date.month(), u"Monat???"));
    result =
        ReplaceAll(result, QStringLiteral("mmm"), fromTable(kMonthsPoint, 12, date.month(), u"Monat???"));
    result = ReplaceAll(result, QStringLiteral("mm"), Format(date, QStringLiteral("mm")));
    result = ReplaceAll(result, QStringLiteral("yyyy"), Format(date, QStringLiteral("yyyy")));
    result = ReplaceAll(result, QStringLiteral("yy"), Format(date, QStringLiteral("yy")));
    return result;
}

QString TodayDatePart(int mode) {
    return TodayDatePart(mode, today());
}

QString TodayDatePart(int mode, const QDate& day) {
    QString year = QString::number(day.year());
    if (day.year() < 2000) year = year.right(2);
    const QString month = Format(double(day.month()), QStringLiteral("00"));
    switch (mode) {
    case 1:
        return year;
    case 2:
        return month;
    case 3:
        return QStringLiteral("0000");
    case 10:
        return year + u'.' + month + u'.' + Format(double(day.day()), QStringLiteral("00"));
    default:
        return year + u'.' + month;
    }
}

QString RelativeDateText(double days, double weeksAbove, double monthsAbove, double yearsAbove) {
    const double n = Round(days);
    const QString prefix = n > 0 ? QStringLiteral("in ") : QStringLiteral("vor ");
    static const char16_t* const nearDays[] = {u"vorgestern", u"gestern", u"heute", u"morgen", u"übermorgen"};
    if (n >= -2 && n <= 2) return QString::fromUtf16(nearDays[int(n) + 2]);
    const double a = std::abs(n);
    QString text = Format(a, QStringLiteral("0")) + QStringLiteral(" Tagen");
    if (a > weeksAbove) text = Format(a / 7, QStringLiteral("#.0")) + QStringLiteral(" Wochen");
    if (a > monthsAbove) text = Format(a / 30.436875, QStringLiteral("#.0")) + QStringLiteral(" Monaten");
    if (a > yearsAbove) text = Format(a / 365.2425, QStringLiteral("#.0")) + QStringLiteral(" Jahren");
    return prefix + text;
}
