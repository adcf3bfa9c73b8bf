#pragma once
// Calendar answers for the whole program: ISO weeks, how far into its year a
// date is, birthday countdowns, interval texts in seconds, German date names
// and texts. Holidays and working days are in Holidays.h.
//
// Date values follow the runtime: a day with a time of day, no time zone; a
// summer-time change never shortens or stretches a day here.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// ISO 8601 week 1..53 of a date; 0 for an invalid date.
int DateWeekNumber(const QDate& date);
// The same for a date text. A date followed by a time ("05.03.2026 14:00") is
// cut to the date and that date text written back into `dateText`.
int DateWeekNumber(QString& dateText);

// Modes 11 (days since 1 January), 12 (days until 31 December), 21 (per cent
// elapsed), 22 (per cent remaining), 212 (elapsed per cent bent by a curve).
// -1 for an invalid date; nullopt (an empty result) for any other mode.
std::optional<double> DateYearProgress(const QDateTime& date, int mode);

// Days until the next recurrence of the date's day and month, 0 = today. A
// birthday on 29 February falls on 28 February in common years. -1 for an
// invalid date.
int DateAnniversaryDays(const QDate& date);

// "3m", "1.5h", "2w", "10": the leading number times the unit of the last
// letter (y/j/a, q, m, w, d/t, h, n; anything else seconds), rounded. Throws
// VbError 6 when the seconds do not fit 32 bits.
qint32 DateIntervalSeconds(const QString& interval);

// Kinds "wt", "wt2", "mo", "mo3" (any case). A number out of range is set to
// 8 (weekdays) or 13 (months) in `number` and gives the "???" entry.
QString DateNameGet(int& number, const QString& kind);

// "dddd d. mmmm yyyy" style patterns (dddd, ddd, d., mmmm, mmm, mm, yyyy, yy)
// with German names. A date text that is no date gets a message box and the
// lower-cased pattern back.
QString DateTextFormat(const QString& pattern, const QString& dateText);

// Today in the program's version style: 1 year, 2 month, 3 "0000",
// 10 "yyyy.mm.dd", anything else "yyyy.mm".
QString TodayDatePart(int mode);
// The same for a given day (a caller that keeps one moment for a whole text).
QString TodayDatePart(int mode, const QDate& day);

// The same with the switch points given (weeks above, months above, years above).
QString RelativeDateText(double days, double weeksAbove, double monthsAbove, double yearsAbove);
