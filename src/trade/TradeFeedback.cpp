/*
 * Works out the texts and numbers for closing a deal and leaving feedback, from plain strings and
 * dates. The age that FeedbackAgeDays returns is meant as input for FeedbackTextFor, which treats
 * its -1 as "no text". Stored texts are reached through a function the caller supplies.
 */
#include "trade/TradeFeedback.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "common/TextHelpers.h"
#include "env/Holidays.h"
#include "platform/VbRuntime.h"

QString DoneStamp(const QString& remarks, const QDate& today) {
    return ReplaceAll(remarks, QStringLiteral("Erledigt: "),
                      QStringLiteral("Erledigt: ") + Format(today, QStringLiteral("dd.mm.yyyy")) + u' ');
}

int FeedbackAgeDays(const QString& createdOn, const QDate& today) {
    QString first = createdOn;
    QString last = Format(today, QStringLiteral("dd.mm.yyyy"));
    return DateDaysCount(first, last, 10);
}

QString FeedbackTextFor(int days, const std::function<QString(const QString& key)>& stored) {
    if (days < 0) return QString();
    // An age of 7 tries the keys "07", "08" and so on up to "99" and takes the first stored text,
    // so one text can serve a whole range of days.
    for (int i = days; i <= 99; ++i) {
        const QString text = stored(Format(double(i), QStringLiteral("00")));
        if (!text.isEmpty()) return text;
    }
    return QString();
}

QStringList ReceivedFeedbackItems(const QString& pageText) {
    // Blanks are kept because they alone separate the numbers once all other characters are gone.
    const QString digits = CharsKeep(pageText, QStringLiteral("0123456789 "));
    QStringList items;
    for (const QString& word : digits.split(u' ', Qt::SkipEmptyParts)) {
        if (items.size() >= 99) break;
        const double value = ValOr(word, 0);
        // Both bounds are exclusive. The value is only compared as a number; the list receives the
        // digits as they stood.
        if (value > 1009622873.0 && value < 9999999999.0) items << word;
    }
    return items;
}

QString RemarksValue(const QString& remarks, const QString& label) {
    return Trim(TextBetween(remarks, label, QStringLiteral("\r\n")));
}
