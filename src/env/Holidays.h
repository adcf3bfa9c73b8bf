#pragma once
// Holidays from the user's holiday file Feiertag.dci in the data folder
// (sections Zyklisch "dd.mm" and Einmalig "dd.mm.yyyy"; a one-off text wins),
// and working days counted with them. The file is read anew on every call.
#include <QDate>
#include <QDateTime>
#include <QString>

// The holiday text of a day, "" when it is none.
QString DateHolidayName(const QDate& date);
// A date text; throws VbError 13 when it is no date.
QString DateHolidayName(const QString& dateText);

// The day reached after `workdays` working days (Monday to Friday, no
// holiday), the start day examined first: Monday + 1 is Tuesday. An invalid
// start counts from now; the time of day is kept.
QDateTime DateWorkdaysAdd(const QDateTime& start, int workdays);

// Days of a kind from `first` to `last`, both included: 0 every day, 10 Monday
// to Friday, 11 working days, 20 weekend days, 21 weekend days and holidays,
// any other kind none. Reversed dates are swapped and `last` receives the later
// date as text. -1 when a text is no date.
int DateDaysCount(QString& first, QString& last, int kind);
