#include "templates/PlaceholderText.h"

#include "common/MessageText.h"
#include "platform/VbRuntime.h"
#include "templates/ValueSeals.h"

Placeholder::Placeholder(const QString& placeholderName)
    : name(placeholderName), lower(LCase(placeholderName)) {}

PlaceholderText::PlaceholderText(const QString& text, const PlaceholderValueRule& rule)
    : m_rule(rule), m_runner(QStringLiteral("AddressPlaceholdersExpand"), StepRunner::Mode::Quiet) {
    setText(text);
}

void PlaceholderText::setText(QString text) {
    QString lower = LCase(text);
    setTexts(std::move(text), std::move(lower));
}

void PlaceholderText::setTexts(QString text, QString lower) {
    m_text = std::move(text);
    m_lower = std::move(lower);
    m_braceHeads = {};
    qsizetype at = m_lower.indexOf(u'{');
    m_hasBrace = at >= 0;
    for (; at >= 0; at = m_lower.indexOf(u'{', at + 1)) {
        const QChar a = at + 1 < m_lower.size() ? m_lower.at(at + 1) : QChar();
        const QChar b = at + 2 < m_lower.size() ? m_lower.at(at + 2) : QChar();
        const unsigned h = braceHead(a, b);
        m_braceHeads[h >> 6] |= std::uint64_t(1) << (h & 63);
    }
}

QString PlaceholderText::insertedValue(const QString& value) const {
    const QString encoded = m_rule.encode ? m_rule.encode(value) : value;
    return m_rule.sealed.isEmpty() ? encoded : ValueSeal(encoded, m_rule.sealed);
}

qsizetype PlaceholderText::find(const QString& lower, qsizetype from) const {
    if (lower.size() < 2 || lower.front() != u'{') return m_lower.indexOf(lower, from);
    // A braced placeholder starts at a brace: the few braces of the text are
    // found far faster than the whole placeholder is searched for.
    const QStringView text(m_lower);
    for (qsizetype at = text.indexOf(u'{', from); at >= 0; at = text.indexOf(u'{', at + 1))
        if (text.mid(at).startsWith(lower)) return at;
    return -1;
}

void PlaceholderText::put(const Placeholder& placeholder, const QString& with) {
    // ReplaceAll(m_text, name, with), searched in the lower-case text the
    // object keeps (the case folding keeps every position), which is carried
    // along instead of being folded anew.
    const QString& needle = placeholder.lower;
    if (m_text.isEmpty() || needle.isEmpty()) return;
    qsizetype hit = find(needle, 0);
    if (hit < 0) return;
    const QString withLower = LCase(with);
    QString text, lower;
    text.reserve(m_text.size() + with.size());
    lower.reserve(m_text.size() + with.size());
    qsizetype from = 0;
    qsizetype count = 0;
    while (count < m_text.size() && hit >= 0) {
        text += QStringView(m_text).mid(from, hit - from);
        lower += QStringView(m_lower).mid(from, hit - from);
        text += with;
        lower += withLower;
        from = hit + placeholder.name.size();
        ++count;
        hit = find(needle, from);
    }
    text += QStringView(m_text).mid(from);
    lower += QStringView(m_lower).mid(from);
    setTexts(std::move(text), std::move(lower));
}

void PlaceholderText::replaceMarkup(const Placeholder& placeholder, const QString& text) {
    if (contains(placeholder)) put(placeholder, text);
}
