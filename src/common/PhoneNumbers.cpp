#include "common/PhoneNumbers.h"

#include "common/CharacterSets.h"
#include "platform/VbRuntime.h"

namespace {

const QString kDigits = QStringLiteral("0123456789");

// A blank in front of every second digit from the right, never in front of the
// first two: 1234 -> "12 34", 1234567 -> "123 45 67", 030 stays.
QString groupedInPairs(const QString& digits) {
    QString result;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i >= 2 && (n - i) % 2 == 0) result += u' ';
        result += digits.at(i);
    }
    return result;
}

} // namespace

QString PhoneAreaCode(const QString& number) {
    const QString text = LCase(Trim(number));
    if (text.isEmpty()) return {};
    static const QString separators = QStringLiteral("/\\-+.,;_([");
    qsizetype at = 0;
    while (at < text.size() && !separators.contains(text.at(at)))
        ++at;
    if (at == text.size()) return {};
    const QString digits = CharsKeep(Trim(text.left(at)), kDigits);
    if (digits.size() < 3 || digits.size() > 6 || !PhoneAreaCodeValid(digits)) return {};
    return digits;
}

bool PhoneAreaCodeValid(const QString& digits) {
    if (!digits.startsWith(u'0')) return false;
    static const char16_t* const notAreaCodes[] = {u"00", u"01", u"031", u"032", u"0700", u"0800", u"0900"};
    for (const char16_t* prefix : notAreaCodes)
        if (digits.startsWith(QString::fromUtf16(prefix))) return false;
    return true;
}

QString PhoneFormat(const QString& number) {
    if (number.isEmpty() || !QStringLiteral("0123456789+").contains(number.at(0))) return number;
    QString text = number;
    text.replace(u'-', u'/').replace(u'.', u'/');
    const qsizetype slash = text.indexOf(u'/');
    const QString area = slash < 0 ? QString() : CharsKeep(text.left(slash), kDigits);
    const QString rest = CharsKeep(slash < 0 ? text : text.mid(slash + 1), kDigits);
    QString result = number.startsWith(u'+') ? QStringLiteral("+") : QString();
    if (!area.isEmpty()) result += groupedInPairs(area) + QStringLiteral(" / ");
    return result + groupedInPairs(rest);
}
