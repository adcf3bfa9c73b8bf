#include "env/Holidays.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>

namespace {

QString holidayFile() {
    FoldersEnsure();
    return paths::findCaseInsensitive(DataFolder(), QStringLiteral("Feiertag.dci"));
}

bool isMondayToFriday(const QDate& date) {
    const int weekday = Weekday(date);
    return weekday >= 2 && weekday <= 6;
}

} // namespace

QString DateHolidayName(const QDate& date) {
    const QString file = holidayFile();
    const QString day = Format(date, QStringLiteral("dd.mm.yyyy"));
    QString result = Trim(IniRead(file, QStringLiteral("Zyklisch"), day.left(5), QString()));
    const QString once = Trim(IniRead(file, QStringLiteral("Einmalig"), day, QString()));
    if (!once.isEmpty()) result = once;
    if (result.isEmpty()) return result;
    if (result.endsWith(u'~')) result.chop(1);
    return MsgTextFormat(result);
}

QString DateHolidayName(const QString& dateText) {
    return DateHolidayName(CDate(dateText).date());
}

QDateTime DateWorkdaysAdd(const QDateTime& start, int workdays) {
    QDateTime day = start.isValid() ? start : now();
    int left = std::max(0, workdays);
    while (left > 0) {
        if (isMondayToFriday(day.date()) && DateHolidayName(day.date()).isEmpty()) --left;
        day = day.addDays(1);
    }
    return day;
}

int DateDaysCount(QString& first, QString& last, int kind) {
    WaitCursor hourglass;
    if (!IsDate(first) || !IsDate(last)) return -1;
    QDate from = CDate(first).date();
    QDate to = CDate(last).date();
    if (to < from) {
        std::swap(from, to);
        last = Format(to, QStringLiteral("dd.mm.yyyy"));
    }
    QCoreApplication::processEvents();
    int count = 0;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const bool workday = isMondayToFriday(day);
        switch (kind) {
        case 0:
            ++count;
            break;
        case 10:
            count += workday;
            break;
        case 11:
            count += workday && DateHolidayName(day).isEmpty();
            break;
        case 20:
            count += !workday;
            break;
        case 21:
            count += !workday || !DateHolidayName(day).isEmpty();
            break;
        default:
            return 0;
        }
    }
    return count;
}
