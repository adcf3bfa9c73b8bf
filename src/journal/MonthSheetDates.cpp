#include "journal/MonthSheetDates.h"

#include "common/Dates.h"
#include "env/Holidays.h"
#include "platform/VbRuntime.h"

#include <algorithm>

QDate MonthSheetFirstDay() {
    return QDate(1753, 1, 1);
}

QDate MonthSheetLastDay() {
    return QDate(2200, 12, 31);
}

QDate MonthSheetStep(const QDate& from, QChar key, const QDate& today) {
    QDate d = from;
    switch (key.unicode()) {
    case u'h':
        d = today;
        break;
    case u't':
    case u'd':
        d = from.addDays(1);
        break;
    case u'T':
    case u'D':
        d = from.addDays(-1);
        break;
    case u'w':
        d = from.addDays(7);
        break;
    case u'W':
        d = from.addDays(-7);
        break;
    case u'm':
        d = from.addMonths(1);
        break;
    case u'M':
        d = from.addMonths(-1);
        break;
    case u'j':
    case u'y':
        d = from.addMonths(12);
        break;
    case u'J':
    case u'Y':
        d = from.addMonths(-12);
        break;
    default:
        return from;
    }
    return std::clamp(d, MonthSheetFirstDay(), MonthSheetLastDay());
}

QString MonthSheetDateText(const QString& datum, const QDate& today) {
    if (!IsDate(datum)) return Format(today, QStringLiteral("dd.mm.yyyy"));
    const QDate d = CDate(datum).date();
    if (d.year() < 1500) return QStringLiteral("01.01.1500");
    if (d.year() > 2200) return QStringLiteral("31.12.2200");
    return datum;
}

MonthSheetPanels MonthSheetPanelTexts(const QDate& date, const QDate& today) {
    MonthSheetPanels p;
    const qint64 n = date.daysTo(today);
    const qint64 a = n < 0 ? -n : n;
    p.datum = u' ' + Format(date, QStringLiteral("dd.mm.yyyy")) + u' ';
    p.week = u' ' + QString::number(DateWeekNumber(date)) + QStringLiteral(". Woche ");
    p.distance = u' ' + QString::fromLatin1(n < 0 ? "in " : "vor ") +
                 Format(double(a), QStringLiteral("#,##0")) + QStringLiteral(" Tag") +
                 QString::fromLatin1(a == 1 ? "" : "en") + u' ';
    p.holiday = DateHolidayName(date);
    return p;
}
