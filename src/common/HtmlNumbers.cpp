#include "common/HtmlNumbers.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "platform/VbRuntime.h"

#include <QRegularExpression>

namespace {

QString tagsDropped(const QString& text) {
    // The ">" that closes a tag is still copied here; the caller removes every ">".
    QString result;
    result.reserve(text.size());
    bool inTag = false;
    for (const QChar c : text) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        if (!inTag) result += c;
    }
    return result;
}

} // namespace

QString HtmlToText(const QString& text, bool keepTags) {
    QString result = text;
    if (!keepTags) {
        result.remove(QStringLiteral("\r\n"));
        result.remove(u'\n');
        result.remove(u'\r');
        result = ReplaceAll(result, QStringLiteral("<br>"), QStringLiteral("\r\n"));
        result = tagsDropped(result);
    }
    result.remove(u'>');
    static const std::pair<const char16_t*, const char16_t*> entities[] = {
        {u"&nbsp;", u" "}, {u"&gt;", u">"},    {u"&auml;", u"ä"}, {u"&ouml;", u"ö"},
        {u"&uuml;", u"ü"}, {u"&szlig;", u"ß"}, {u"&amp;", u"&"},  {u"&quot;", u"\""},
    };
    for (const auto& [entity, with] : entities)
        result = ReplaceAll(result, QString::fromUtf16(entity), QString::fromUtf16(with));
    for (int pass = 0; pass < 2; ++pass)
        result = ReplaceAll(result, QStringLiteral("  "), QStringLiteral(" "));
    return result;
}

double NumberParse(const QString& text) {
    QString number = Trim(text);
    if (number.isEmpty()) return 0;
    const qsizetype firstPoint = number.indexOf(u'.');
    const qsizetype firstComma = number.indexOf(u',');
    if (firstPoint >= 0 && firstComma >= 0 && firstPoint < firstComma) {
        number.remove(u'.');
    } else if (firstComma < 0 && number.count(u'.') > 1) {
        // Two or more points and no comma: thousands points, when they group
        // the digits in threes (1.234.567); otherwise no number, as before.
        static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
        if (grouped.match(CharsKeep(number, QStringLiteral("0123456789eE,.-"))).hasMatch())
            number.remove(u'.');
    }
    number.replace(u'.', u',');
    number = CharsKeep(number, QStringLiteral("0123456789eE,.-"));
    // German notation: sign, digits with at most one decimal comma, exponent.
    static const QRegularExpression german(QStringLiteral("^-?(\\d+,?\\d*|,\\d+)([eE]-?\\d+)?$"));
    if (!german.match(number).hasMatch()) return 0;
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}
