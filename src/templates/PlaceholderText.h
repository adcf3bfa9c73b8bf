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

#include <utility>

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

    bool contains(const Placeholder& placeholder) const { return m_lower.contains(placeholder.lower); }
    // A text without an opening brace holds no braced placeholder.
    bool hasBrace() const { return m_hasBrace; }

    // The placeholder becomes the value that `value()` gives, encoded and
    // sealed by the rule. Failures count for the engine's step `step`.
    template <class ValueFunction>
    void replace(int step, const Placeholder& placeholder, ValueFunction&& value) {
        if (!contains(placeholder)) return;
        m_runner.step(step, [&] { put(placeholder, insertedValue(value())); });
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
    void put(const Placeholder& placeholder, const QString& with);

    QString m_text;
    QString m_lower;
    bool m_hasBrace = false;
    const PlaceholderValueRule& m_rule;
    StepRunner m_runner;
};
