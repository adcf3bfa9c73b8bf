#include "common/CharacterSets.h"

#include "common/MessageText.h"
#include "platform/VbRuntime.h"

#include <QHash>

namespace {

const QString kLettersAndDigits =
    QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzäöüßABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");

QString namedSet(const QString& set) {
    if (set == u"#abc") return kLettersAndDigits;
    if (set == u"#abc-") return kLettersAndDigits + QStringLiteral("_-()");
    if (set == u"#0") return QStringLiteral("0123456789");
    return set;
}

QString filtered(const QString& text, const QString& set, bool keep) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (set.contains(c) == keep) result += c;
    return result;
}

} // namespace

QString CharsKeep(const QString& text, const QString& set) {
    return filtered(text, namedSet(set), true);
}

QString CharsRemove(const QString& text, const QString& set) {
    return filtered(text, set, false);
}

const std::vector<std::pair<QChar, QString>>& TransliterationTable() {
    static const std::vector<std::pair<QChar, QString>> table = [] {
        std::vector<std::pair<QChar, QString>> rows;
        const auto add = [&rows](const QString& chars, const QString& with) {
            for (const QChar c : chars)
                rows.emplace_back(c, with);
        };
        const QString quote = QStringLiteral("\"");
        add(QStringLiteral("\u201E\u201C"), quote);
        add(QStringLiteral("\u02C6°"), QStringLiteral("'"));
        add(QStringLiteral("±"), QStringLiteral("+-"));
        add(QStringLiteral("µ"), QStringLiteral("Mikro"));
        add(QStringLiteral("·"), QStringLiteral("."));
        add(QStringLiteral("¦"), QStringLiteral("!"));
        add(QStringLiteral("©"), QStringLiteral("(c)"));
        add(QStringLiteral("«"), quote);
        add(QStringLiteral("®"), QStringLiteral("(R)"));
        add(QStringLiteral("»"), quote);
        add(QStringLiteral("¼"), QStringLiteral("1/4"));
        add(QStringLiteral("½"), QStringLiteral("1/2"));
        add(QStringLiteral("¾"), QStringLiteral("3/4"));
        add(QStringLiteral("¿"), QStringLiteral("?"));
        add(QStringLiteral("ÀÁÂÃ"), QStringLiteral("A"));
        add(QStringLiteral("Ä"), QStringLiteral("Ae"));
        add(QStringLiteral("Å"), QStringLiteral("A"));
        add(QStringLiteral("Æ"), QStringLiteral("Ae"));
        add(QStringLiteral("Ç"), QStringLiteral("C"));
        add(QStringLiteral("ÈÉÊË"), QStringLiteral("E"));
        add(QStringLiteral("ÌÍÎÏ"), QStringLiteral("I"));
        add(QStringLiteral("Ð"), QStringLiteral("D"));
        add(QStringLiteral("Ñ"), QStringLiteral("N"));
        add(QStringLiteral("ÒÓÔÕ"), QStringLiteral("O"));
        add(QStringLiteral("Ö"), QStringLiteral("Oe"));
        add(QStringLiteral("×"), QStringLiteral("*"));
        add(QStringLiteral("Ø"), QStringLiteral("0"));
        add(QStringLiteral("ÙÚÛ"), QStringLiteral("U"));
        add(QStringLiteral("Ü"), QStringLiteral("Ue"));
        add(QStringLiteral("Ý"), QStringLiteral("Y"));
        add(QStringLiteral("ß"), QStringLiteral("ss"));
        add(QStringLiteral("àáâã"), QStringLiteral("a"));
        add(QStringLiteral("ä"), QStringLiteral("ae"));
        add(QStringLiteral("å"), QStringLiteral("a"));
        add(QStringLiteral("æ"), QStringLiteral("ae"));
        add(QStringLiteral("ç"), QStringLiteral("c"));
        add(QStringLiteral("èéêë"), QStringLiteral("e"));
        add(QStringLiteral("ìíîï"), QStringLiteral("i"));
        add(QStringLiteral("ð"), QStringLiteral("o"));
        add(QStringLiteral("ñ"), QStringLiteral("n"));
        add(QStringLiteral("òóôõ"), QStringLiteral("o"));
        add(QStringLiteral("ö"), QStringLiteral("oe"));
        add(QStringLiteral("÷"), QStringLiteral("/"));
        add(QStringLiteral("ø"), QStringLiteral("0"));
        add(QStringLiteral("ùúû"), QStringLiteral("u"));
        add(QStringLiteral("ü"), QStringLiteral("ue"));
        add(QStringLiteral("ý"), QStringLiteral("y"));
        add(QStringLiteral("þ"), QStringLiteral("b"));
        add(QStringLiteral("ÿ"), QStringLiteral("y"));
        return rows;
    }();
    return table;
}

QString TextToAscii(const QString& text) {
    // No row produces a character that another row looks for, so one pass
    // over the text gives what applying the rows one after the other gives.
    static const QHash<QChar, QString> spelling = [] {
        QHash<QChar, QString> map;
        for (const auto& [c, with] : TransliterationTable())
            map.insert(c, with);
        return map;
    }();
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto it = spelling.constFind(c);
        if (it == spelling.constEnd())
            result += c;
        else
            result += *it;
    }
    return result;
}

QString UmlautsReplace(const QString& text) {
    QString result = LCase(text);
    result = ReplaceAll(result, QStringLiteral("ä"), QStringLiteral("ae"));
    result = ReplaceAll(result, QStringLiteral("ö"), QStringLiteral("oe"));
    result = ReplaceAll(result, QStringLiteral("ü"), QStringLiteral("ue"));
    return ReplaceAll(result, QStringLiteral("ß"), QStringLiteral("ss"));
}

QString AccentsFold(const QString& text) {
    static const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"ä", u"ae"}, {u"Ä", u"ae"}, {u"ö", u"oe"}, {u"Ö", u"oe"}, {u"ü", u"ue"},
        {u"Ü", u"ue"}, {u"ß", u"ss"}, {u"á", u"a"},  {u"à", u"a"},  {u"â", u"a"},
        {u"é", u"e"},  {u"è", u"e"},  {u"ê", u"e"},
    };
    QString result = text;
    for (const auto& [find, with] : steps)
        result = ReplaceAllExact(result, QString::fromUtf16(find), QString::fromUtf16(with));
    return result;
}
