#pragma once
// The working state of one expansion of general variables and the passes that
// rewrite it, one family per file beside Variables.cpp. Only those files
// include this header.
#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class VariablesCall {
public:
    // Takes a copy of the text; the moment every date of this call shows is
    // taken when a pass first asks for it (a text without dates needs none).
    explicit VariablesCall(const QString& text);

    const QString& VariablesWorkingText() const { return m_text; }
    const QDateTime& VariablesReferenceDate() const;
    void setWorkingText(const QString& text);

    // Every copy of the placeholder, found ignoring case, becomes the value;
    // the search goes on behind each inserted value.
    void WorkingTextReplace(const QString& placeholder, const QString& value);

    // Whether the text holds this braced name (lower case, braces included)
    // in any mix of capitals.
    bool holdsName(const QString& lowerName);
    // Position of the first `what` ignoring case from `from` on; -1 when none.
    qsizetype find(const QString& what, qsizetype from = 0) const;
    // The text written behind the first `prefix` (ignoring case) up to the
    // next "}", as written; false when the prefix or the brace is missing.
    bool textBehind(const QString& prefix, QString& inner) const;

private:
    QString m_text;
    QString m_lower;
    mutable std::optional<QDateTime> m_moment;
    QSet<QString> m_names;
    bool m_namesKnown = false;
};

// A pass without parameters: the value of its placeholder, written with a
// date pattern of the reference moment or computed.
struct SimpleVariable {
    int pass;
    const char16_t* name; // lower case, braces included
    const char16_t* datePattern;
    QString (*value)(const VariablesCall& call);
};

std::vector<SimpleVariable> DateVariables();
std::vector<SimpleVariable> ProgramVariables();
std::vector<SimpleVariable> IdentifierVariables();

// The parameterised passes, each on the first placeholder of its kind.
void WorkingDaysPass(VariablesCall& call);
void WeekdayOfDatePass(VariablesCall& call);
void RandomPickPass(VariablesCall& call);
void CounterPass(VariablesCall& call);
void IndexPass(VariablesCall& call);
void IniValuePass(VariablesCall& call);
void StoredVariablePass(VariablesCall& call);
void PlainLettersPass(VariablesCall& call);
void CapitalsPass(VariablesCall& call);
void RandomFilePass(VariablesCall& call);
void AgePass(VariablesCall& call);
void AgeInDaysPass(VariablesCall& call);
void FileListPass(VariablesCall& call);

// A number with a pattern of `zeros` zeros: nearest whole number, halves
// away from zero, padded to that many digits, the minus sign kept.
QString NumberPattern(double value, int zeros);
