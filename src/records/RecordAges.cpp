#include "RecordAges.h"

#include "common/Dates.h"
#include "common/Durations.h"
#include "platform/VbRuntime.h"

#include <cmath>

LabelTexts BirthdayAgeTexts(const QDate& birthday, const QDate& today) {
    LabelTexts out;
    const QDateTime from(birthday, QTime(0, 0));
    const QDateTime to(today, QTime(0, 0));
    const qint64 d = DateDiff(QStringLiteral("d"), from, to);
    qint64 y = qint64(std::floor(double(d) / 365.2425));
    double r = double(d) - double(y) * 365.2425;
    if (birthday.month() == today.month() && birthday.day() == today.day()) {
        r = 0;
        y = DateDiff(QStringLiteral("yyyy"), from, to);
    }
    const qint64 days = qint64(std::floor(r + 0.5));
    QString yearText;
    if (y == 1)
        yearText = QStringLiteral("1 Jahr");
    else if (y > 1)
        yearText = QString::number(y) + QStringLiteral(" Jahre");
    QString dayText;
    if (days == 1)
        dayText = QStringLiteral("1 Tag");
    else if (days > 1)
        dayText = QString::number(days) + QStringLiteral(" Tage");
    out.caption = yearText;
    if (!yearText.isEmpty() && !dayText.isEmpty()) out.caption += QStringLiteral(" und ");
    out.caption += dayText;
    if (y > 0) out.caption += QStringLiteral(" alt");
    if (y > 130) out.caption.clear();
    const int next = DateAnniversaryDays(birthday);
    out.toolTip = next == 0
                      ? QStringLiteral("Heute Geburtstag")
                      : QStringLiteral("Geburtstag in ") + QString::number(next) + QStringLiteral(" Tagen");
    return out;
}

LabelTexts DateAgeTexts(const QString& dateText, const QDateTime& now) {
    LabelTexts out;
    QDateTime from;
    QString mark;
    if (IsDate(dateText)) {
        from = QDateTime(CDate(dateText).date(), QTime(0, 0));
    } else {
        from = QDateTime(QDate(1995, 9, 1), QTime(0, 0));
        mark = QStringLiteral(">");
    }
    const qint64 days = DateDiff(QStringLiteral("d"), from, QDateTime(now.date(), QTime(0, 0)));
    out.caption = QStringLiteral("vor ") + mark + QString::number(days) + QStringLiteral(" Tg.");
    const double seconds = double(DateDiff(QStringLiteral("s"), from, now));
    out.toolTip = mark + DurationText(seconds, 0);
    return out;
}
