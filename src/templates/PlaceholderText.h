#pragma once
// The working text of the address placeholders. Every replacement runs over
// the whole text as it stands at that moment (ReplaceAll: any case, the search
// goes on behind the inserted value). A value is worked out only when its
// placeholder is in the text, so a template reads, asks and counts nothing it
// does not use; a value that cannot be worked out leaves its placeholder as it
// was.
#include "platform/StepRunner.h"
#include "templates/AddressPlaceholders.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// A placeholder with its lower-case form, the one the text is searched for.
struct Placeholder {
    Placeholder() = default;
    explicit Placeholder(const QString& name);
    QString name;
    QString lower;
};

class PlaceholderText {
public:
    PlaceholderText(const QString& text, const PlaceholderValueRule& rule);

    bool contains(const Placeholder& placeholder) const { return firstHit(placeholder) >= 0; }
    // A text without an opening brace holds no braced placeholder.
    bool hasBrace() const { return !m_braces.empty(); }

    // The placeholder becomes the value that `value()` gives, encoded and
    // sealed by the rule. Failures count for the engine's step `step`.
    template <class ValueFunction>
    void replace(int step, const Placeholder& placeholder, ValueFunction&& value) {
        const qsizetype hit = firstHit(placeholder);
        if (hit < 0) return;
        m_runner.step(step, [&] { put(placeholder, hit, insertedValue(value())); });
    }
    void replaceText(int step, const Placeholder& placeholder, const QString& value) {
        replace(step, placeholder, [&] { return value; });
    }
    // The placeholder becomes `text` as it is: markup of the engine, no value.
    void replaceMarkup(const Placeholder& placeholder, const QString& text);

    const QString& text() const { return m_text; }
    void setText(QString text);

private:
    QString insertedValue(const QString& value) const;
    // Where the placeholder first stands, -1 when it does not.
    qsizetype firstHit(const Placeholder& placeholder) const {
        // Most placeholders are not in the text: the two characters behind
        // an opening brace tell that of nearly all without a search.
        if (placeholder.lower.size() >= 3 && placeholder.lower.front() == u'{' &&
            !braceHeadPresent(placeholder.lower[1], placeholder.lower[2]))
            return -1;
        return find(placeholder.lower, 0);
    }
    // Every placeholder from `hit` (its first place) on becomes `with`.
    void put(const Placeholder& placeholder, qsizetype hit, const QString& with);
    // The bit set of the two characters behind each brace, made anew.
    void braceHeadsMake();
    // The first `lower` in m_lower from `from` on, -1 when none.
    qsizetype find(const QString& lower, qsizetype from) const;
    static unsigned braceHead(QChar a, QChar b) { return (a.unicode() * 31u + b.unicode()) & 255u; }
    bool braceHeadPresent(QChar a, QChar b) const {
        const unsigned h = braceHead(a, b);
        return (m_braceHeads[h >> 6] >> (h & 63)) & 1u;
    }

    QString m_text;
    QString m_lower;
    // Where each "{" of m_lower stands, in order.
    std::vector<qsizetype> m_braces;
    // Where put() builds the braces of the changed text.
    std::vector<qsizetype> m_bracesMoved;
    // A bit per hash of the two characters behind each "{" of m_lower.
    std::array<std::uint64_t, 4> m_braceHeads{};
    const PlaceholderValueRule& m_rule;
    StepRunner m_runner;
};
