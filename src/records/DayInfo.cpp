#include "records/DayInfo.h"
#include "env/NameCapitalize.h"
#include "env/RelativeDateText.h"

#include "common/Dates.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "env/Holidays.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"

#include <cstdlib>

QString DayInfoText(const QString& dateText) {
    const QDate d = CDate(dateText).date();
    const QString dayText = Format(d, QStringLiteral("dd.mm.yyyy"));

    QString text = DateTextFormat(QStringLiteral("dddd d. mmmm yyyy"), dayText) + QStringLiteral("~~");
    text += Format(double(DateWeekNumber(d)), QStringLiteral("0")) + QStringLiteral(". Woche / der ") +
            Format(double(d.dayOfYear()), QStringLiteral("0")) + QStringLiteral(". Tag im Jahr ") +
            Format(double(d.year()), QStringLiteral("0000")) + u'~';

    const QString holiday = DateHolidayName(d);
    if (!holiday.isEmpty()) text += holiday + u'~';

    const QDate now = today();
    const qint64 days = now.daysTo(d);
    text += NameCapitalize(RelativeDateText(double(days)));
    if (std::llabs(days) > 2 && std::llabs(days) < 366) {
        QString first = Format(now, QStringLiteral("dd.mm.yyyy"));
        QString last = dayText;
        text += QStringLiteral(" (=") + QString::number(DateDaysCount(first, last, 11)) +
                QStringLiteral(" Werkstagen).");
    }
    return MsgTextFormat(text);
}

QString WeekendMark(const QDate& date) {
    const int day = Weekday(date, vbSunday);
    return day == 1 || day == 7 ? QStringLiteral(" ") : QString();
}
