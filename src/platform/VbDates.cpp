// Dates of the runtime: German names, reading date texts, serial numbers,
// weekdays and week numbers, DateSerial.
#include "Clock.h"
#include "VbError.h"
#include "VbRuntime.h"
#include "VbRuntimeDetail.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kInvalidCall = 5;
constexpr int kTypeMismatch = 13;
constexpr qint64 kSecondsPerDay = 86400;

const QDate& dayZero() {
    static const QDate zero(1899, 12, 30);
    return zero;
}

// Digits from pos on, at most maxDigits; -1 when there is none.
int readNumber(const QString& text, int& pos, int maxDigits, int* count = nullptr) {
    int value = 0;
    int n = 0;
    while (pos < text.size() && n < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++n;
    }
    if (count) *count = n;
    return n == 0 ? -1 : value;
}

std::optional<QTime> readTime(const QString& text, int& pos) {
    const int hour = readNumber(text, pos, 2);
    if (hour < 0 || pos >= text.size() || text[pos] != u':') return std::nullopt;
    ++pos;
    int digits = 0;
    const int minute = readNumber(text, pos, 2, &digits);
    if (minute < 0 || digits != 2) return std::nullopt;
    int second = 0;
    if (pos < text.size() && text[pos] == u':') {
        ++pos;
        second = readNumber(text, pos, 2, &digits);
        if (second < 0 || digits != 2) return std::nullopt;
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return QTime(hour, minute, second);
}

std::optional<QDate> readDate(const QString& text, int& pos) {
    const int day = readNumber(text, pos, 2);
    if (day < 0 || pos >= text.size() || text[pos] != u'.') return std::nullopt;
    ++pos;
    const int month = readNumber(text, pos, 2);
    if (month < 0 || pos >= text.size() || text[pos] != u'.') return std::nullopt;
    ++pos;
    int digits = 0;
    int year = readNumber(text, pos, 4, &digits);
    if (year < 0 || digits == 3) return std::nullopt;
    if (digits <= 2)
        year = vbdetail::expandYear(year);
    else if (year < 100)
        return std::nullopt;
    if (!QDate::isValid(year, month, day)) return std::nullopt;
    return QDate(year, month, day);
}

void skipBlanks(const QString& text, int& pos) {
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
}

} // namespace

namespace vbdetail {

QString dayName(int sundayBased, bool abbreviate) {
    static const char16_t* const full[] = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                           u"Donnerstag", u"Freitag", u"Samstag"};
    static const char16_t* const brief[] = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
    if (sundayBased < 1 || sundayBased > 7) throw VbError(kInvalidCall);
    return QString::fromUtf16(abbreviate ? brief[sundayBased - 1] : full[sundayBased - 1]);
}

QString monthName(int month, bool abbreviate) {
    static const char16_t* const full[] = {u"Januar",    u"Februar", u"März",     u"April",
                                           u"Mai",       u"Juni",    u"Juli",     u"August",
                                           u"September", u"Oktober", u"November", u"Dezember"};
    static const char16_t* const brief[] = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                            u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
    if (month < 1 || month > 12) throw VbError(kInvalidCall);
    return QString::fromUtf16(abbreviate ? brief[month - 1] : full[month - 1]);
}

QDateTime makeDateTime(const QDate& date, const QTime& time, Qt::TimeSpec spec) {
    QDateTime result(date, time, spec);
    if (result.isValid() || spec != Qt::LocalTime || !date.isValid()) return result;
    for (int back = 0; back < 2; ++back) {
        const QDateTime midnight(date.addDays(-back), QTime(0, 0));
        if (midnight.isValid()) return QDateTime(date, time, Qt::OffsetFromUTC, midnight.offsetFromUtc());
    }
    return QDateTime(date, time, Qt::UTC);
}

qint64 toSeconds(const QDateTime& value) {
    return dayZero().daysTo(value.date()) * kSecondsPerDay + value.time().msecsSinceStartOfDay() / 1000;
}

QDateTime fromSeconds(qint64 seconds, Qt::TimeSpec spec) {
    const qint64 days = vbdetail::floorDiv(seconds, kSecondsPerDay);
    const QDate date = dayZero().addDays(days);
    if (date.year() < 100 || date.year() > 9999) throw VbError(kInvalidCall);
    return makeDateTime(date, QTime(0, 0).addSecs(int(seconds - days * kSecondsPerDay)), spec);
}

QDateTime fromSerial(double serial) {
    if (!(std::fabs(serial) < 1e7)) throw VbError(kInvalidCall);
    // Before day zero the fraction still counts forward from midnight: -1.25 is 29.12.1899 06:00.
    const double days = std::trunc(serial);
    const double fraction = std::fabs(serial - days);
    const qint64 secs = qint64(std::llround(fraction * kSecondsPerDay));
    return fromSeconds(qint64(days) * kSecondsPerDay + secs);
}

int resolveFirstDay(int firstDayOfWeek) {
    if (firstDayOfWeek == vbUseSystemDayOfWeek) return vbMonday;
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7) throw VbError(kInvalidCall);
    return firstDayOfWeek;
}

int weekdayFrom(const QDate& date, int firstDayOfWeek) {
    const int sundayBased = date.dayOfWeek() % 7 + 1;
    return (sundayBased - resolveFirstDay(firstDayOfWeek) + 7) % 7 + 1;
}

int weekOfYear(const QDate& date, int firstDayOfWeek, int firstWeekOfYear) {
    if (firstWeekOfYear == vbUseSystem) firstWeekOfYear = vbFirstFourDays;
    if (firstWeekOfYear < vbFirstJan1 || firstWeekOfYear > vbFirstFullWeek) throw VbError(kInvalidCall);
    // Week 1 starts on the week start on or before 1, 4 or 7 January.
    const int anchorDay = firstWeekOfYear == vbFirstJan1 ? 1 : firstWeekOfYear == vbFirstFourDays ? 4 : 7;
    auto firstWeekStart = [&](int year) {
        const QDate anchor(year, 1, anchorDay);
        return anchor.addDays(1 - weekdayFrom(anchor, firstDayOfWeek));
    };
    QDate start = firstWeekStart(date.year());
    if (firstWeekOfYear == vbFirstFourDays && date >= firstWeekStart(date.year() + 1)) return 1;
    if (date < start) start = firstWeekStart(date.year() - 1);
    return int(start.daysTo(date) / 7) + 1;
}

int expandYear(int year) {
    if (year >= 0 && year <= 29) return 2000 + year;
    if (year >= 30 && year <= 99) return 1900 + year;
    return year;
}

namespace {

// The date and the time a strict German text names, without building a
// local time: telling whether a text is a date needs no time zone.
std::optional<std::pair<QDate, QTime>> parseGermanDateParts(const QString& text) {
    int pos = 0;
    skipBlanks(text, pos);
    const int start = pos;
    std::optional<QDate> date = readDate(text, pos);
    std::optional<QTime> time;
    if (date) {
        skipBlanks(text, pos);
        if (pos < text.size() && pos > start) {
            if (text[pos - 1] != u' ') return std::nullopt;
            time = readTime(text, pos);
            if (!time) return std::nullopt;
        }
    } else {
        pos = start;
        time = readTime(text, pos);
        if (!time) return std::nullopt;
    }
    skipBlanks(text, pos);
    if (pos != text.size()) return std::nullopt;
    return std::pair{date.value_or(dayZero()), time.value_or(QTime(0, 0))};
}

} // namespace

std::optional<QDateTime> parseGermanDate(const QString& text) {
    const auto parts = parseGermanDateParts(text);
    if (!parts) return std::nullopt;
    return makeDateTime(parts->first, parts->second);
}

bool isGermanDate(const QString& text) {
    return parseGermanDateParts(text).has_value();
}

std::optional<QDate> parseGermanDateOnly(const QString& text) {
    const auto parts = parseGermanDateParts(text);
    if (!parts) return std::nullopt;
    return parts->first;
}

} // namespace vbdetail

bool IsDate(const QString& text) {
    return vbdetail::isGermanDate(text);
}

QDateTime CDate(const QString& text) {
    const auto value = vbdetail::parseGermanDate(text);
    if (!value) throw VbError(kTypeMismatch, text);
    return *value;
}

QDate DateValue(const QString& text) {
    const auto value = vbdetail::parseGermanDateOnly(text);
    if (!value) throw VbError(kTypeMismatch, text);
    return *value;
}

int Weekday(const QDate& date, int firstDayOfWeek) {
    return vbdetail::weekdayFrom(date, firstDayOfWeek);
}

QString WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
    if (weekday < 1 || weekday > 7) throw VbError(kInvalidCall);
    const int first = vbdetail::resolveFirstDay(firstDayOfWeek);
    return vbdetail::dayName((weekday + first - 2) % 7 + 1, abbreviate);
}

QString MonthName(int month, bool abbreviate) {
    return vbdetail::monthName(month, abbreviate);
}

QDate DateSerial(int year, int month, int day) {
    const qint64 months = qint64(vbdetail::expandYear(year)) * 12 + (month - 1);
    const qint64 y = vbdetail::floorDiv(months, 12);
    const int m = int(months - y * 12) + 1;
    if (y < 100 || y > 9999) throw VbError(kInvalidCall);
    const QDate result = QDate(int(y), m, 1).addDays(qint64(day) - 1);
    if (result.year() < 100 || result.year() > 9999) throw VbError(kInvalidCall);
    return result;
}

QDateTime DateSerialTime(int year, int month, int day, int hour, int minute, int second) {
    const QDate date = DateSerial(year, month, day);
    const qint64 secs = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return vbdetail::fromSeconds(vbdetail::toSeconds(vbdetail::makeDateTime(date, QTime(0, 0))) + secs);
}

double Timer() {
    return now().time().msecsSinceStartOfDay() / 1000.0;
}
