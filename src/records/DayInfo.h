#pragma once
// Date services of the address module: an information text about a day for
// the field boxes' date actions, and the weekend mark of the month sheet.
#include <QDate>
#include <QString>

// Several lines: the long date, an empty line, week and day of the year, the
// holiday (when there is one), how far the day lies from today and, up to a
// year away, the working days in between. The text must be a date (callers
// check it); otherwise error 13.
QString DayInfoText(const QString& dateText);

// " " for a Saturday or Sunday, "" for any other day.
QString WeekendMark(const QDate& date);
