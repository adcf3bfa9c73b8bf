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
    m_text = std::move(text);
    m_lower = LCase(m_text);
    m_hasBrace = m_text.contains(u'{');
}

QString PlaceholderText::insertedValue(const QString& value) const {
    const QString encoded = m_rule.encode ? m_rule.encode(value) : value;
    return m_rule.sealed.isEmpty() ? encoded : ValueSeal(encoded, m_rule.sealed);
}

void PlaceholderText::put(const Placeholder& placeholder, const QString& with) {
    setText(ReplaceAll(m_text, placeholder.name, with));
}

void PlaceholderText::replaceMarkup(const Placeholder& placeholder, const QString& text) {
    if (contains(placeholder)) put(placeholder, text);
}
