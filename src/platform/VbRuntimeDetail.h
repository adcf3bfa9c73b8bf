#pragma once
// Shared helpers of the runtime functions; not for use outside src/platform.
#include <QDateTime>
#include <QString>

#include <optional>

namespace vbdetail {

// German names, index 1 = Sunday / January.
QString dayName(int sundayBased, bool abbreviate);
QString monthName(int month, bool abbreviate);

// Division rounding towards minus infinity, for dates before day zero.
inline qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Half to even, the runtime's rounding for CInt, CLng and Round.
double roundHalfEven(double value);

// A wall-clock date and time; one that falls into the hour a summer-time
// change skips keeps its clock reading with the offset in force before it.
QDateTime makeDateTime(const QDate& date, const QTime& time, Qt::TimeSpec spec = Qt::LocalTime);
// Results keep UTC and are local time otherwise.
inline Qt::TimeSpec resultSpec(const QDateTime& from) {
    return from.timeSpec() == Qt::UTC ? Qt::UTC : Qt::LocalTime;
}

// Wall-clock seconds since the runtime's day zero (30.12.1899 00:00). Date
// arithmetic works on these so that summer-time shifts never move a date.
qint64 toSeconds(const QDateTime& value);
QDateTime fromSeconds(qint64 seconds, Qt::TimeSpec spec = Qt::LocalTime);
// A date as the runtime's serial number (days, fraction = time of day) and back.
QDateTime fromSerial(double serial);

// Weekday 1..7 counted from firstDayOfWeek; 0 means the German week (Monday).
int weekdayFrom(const QDate& date, int firstDayOfWeek);
int weekOfYear(const QDate& date, int firstDayOfWeek, int firstWeekOfYear);
int resolveFirstDay(int firstDayOfWeek);

// Two-digit years as the runtime reads them: 0-29 -> 20xx, 30-99 -> 19xx.
int expandYear(int year);

// A German number text ("-1.234,5", "1e3", "&H1F"), blanks around allowed.
std::optional<double> parseGermanNumber(const QString& text);
// A strict German date and/or time text.
std::optional<QDateTime> parseGermanDate(const QString& text);
// The same test and its date alone, without building a local time.
bool isGermanDate(const QString& text);
std::optional<QDate> parseGermanDateOnly(const QString& text);

// True when the mask asks for a date (placeholders d m y h n s w q c t),
// false when it has digit placeholders or none of them.
bool isDateMask(const QString& mask);
QString formatNumber(double value, const QString& mask);
QString formatDate(const QDateTime& value, const QString& mask);
QString formatText(const QString& value, const QString& mask);
bool isTextMask(const QString& mask);

// One case-folded character that keeps the length.
inline QChar foldCase(QChar c) {
    return c.toLower();
}

} // namespace vbdetail
