/*
 * Expands a text in three stages: names without parameters, parameterised forms, then environment
 * variables between percent signs. The stages work on one VariablesCall, which holds the text, its
 * lower-cased copy for searching and the reference moment. Each pass rewrites what the next one
 * reads, so an inserted value may hold a placeholder for a later pass, but one for an earlier pass
 * stays as written.
 */
#include "templates/Variables.h"

#include "common/MessageText.h"
#include "platform/Clock.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "templates/EnvironmentVariables.h"
#include "templates/VariablesEngine.h"

#include <algorithm>

namespace {

// Longer than every name of a pass without parameters.
constexpr qsizetype kLongestName = 20;

struct PreparedVariable {
    int pass;
    QString name;
    QString datePattern;
    QString (*value)(const VariablesCall& call);
};

const std::vector<PreparedVariable>& simpleVariables() {
    // Built on first use and kept, so the names are converted only once.
    static const std::vector<PreparedVariable> all = [] {
        std::vector<PreparedVariable> v;
        for (const auto& family : {DateVariables(), ProgramVariables(), IdentifierVariables()})
            for (const SimpleVariable& s : family)
                v.push_back({s.pass, QString::fromUtf16(s.name),
                             s.datePattern ? QString::fromUtf16(s.datePattern) : QString(), s.value});
        // The families' numbers interleave, so joining them is not enough. Order shows in the
        // result: "{da{none}tum}" loses "{none}" in pass 6 and is then expanded as "{datum}" in
        // pass 10.
        std::sort(v.begin(), v.end(),
                  [](const PreparedVariable& a, const PreparedVariable& b) { return a.pass < b.pass; });
        return v;
    }();
    return all;
}

struct ParameterisedPass {
    int pass;
    void (*run)(VariablesCall& call);
};

// In the order in which later passes see what earlier ones inserted.
constexpr ParameterisedPass kParameterised[] = {
    {121, WorkingDaysPass},    {122, WeekdayOfDatePass}, {123, RandomPickPass},
    {124, CounterPass},        {125, IndexPass},         {126, IniValuePass},
    {127, StoredVariablePass}, {128, PlainLettersPass},  {129, CapitalsPass},
    {130, RandomFilePass},     {131, AgePass},           {132, AgeInDaysPass},
    {133, FileListPass},
};

} // namespace

VariablesCall::VariablesCall(const QString& text) : m_text(text), m_lower(LCase(text)) {}

const QDateTime& VariablesCall::VariablesReferenceDate() const {
    if (!m_moment) m_moment = now();
    return *m_moment;
}

// Text, lower-cased copy and name set must change together: positions found in m_lower are used to
// cut m_text, so both need the same length.
void VariablesCall::setWorkingText(const QString& text) {
    m_text = text;
    m_lower = LCase(text);
    m_namesKnown = false;
}

void VariablesCall::WorkingTextReplace(const QString& placeholder, const QString& value) {
    // Without a match the name set stays valid and no new scan is needed.
    if (find(placeholder) < 0) return;
    setWorkingText(ReplaceAll(m_text, placeholder, value));
}

bool VariablesCall::holdsName(const QString& lowerName) {
    if (!m_namesKnown) {
        // Every "{" up to the next "}", short enough to be a name: one scan
        // from the end serves all the names asked for until the text changes.
        m_names.clear();
        qsizetype close = -1;
        // Going backwards, `close` is the nearest "}" behind i. Names longer than 20 characters,
        // braces included, are never found.
        for (qsizetype i = m_lower.size() - 1; i >= 0; --i) {
            const QChar c = m_lower.at(i);
            if (c == u'}')
                close = i;
            else if (c == u'{' && close > i && close - i < kLongestName)
                m_names.insert(m_lower.mid(i, close - i + 1));
        }
        m_namesKnown = true;
    }
    return m_names.contains(lowerName);
}

qsizetype VariablesCall::find(const QString& what, qsizetype from) const {
    return m_lower.indexOf(LCase(what), from);
}

bool VariablesCall::textBehind(const QString& prefix, QString& inner) const {
    const qsizetype at = find(prefix);
    if (at < 0) return false;
    const qsizetype start = at + prefix.size();
    // Stops at the first "}", even that of a nested placeholder: "{variable:{x}}" gives "{x".
    const qsizetype close = m_text.indexOf(u'}', start);
    if (close < 0) return false;
    inner = m_text.mid(start, close - start);
    return true;
}

QString NumberPattern(double value, int zeros) {
    // At least one zero, so the pattern is never empty.
    return Format(value, QString(qMax(1, zeros), u'0'));
}

QString VariablesExpand(const QString& text) {
    // Without a brace and a percent sign no pass changes a character.
    if (!text.contains(u'{') && !text.contains(u'%')) return text;
    VariablesCall call(text);
    if (!text.isEmpty() && text.contains(u'{')) {
        // A value that cannot be computed leaves its placeholder as written;
        // the caller never sees an error.
        StepRunner run(QStringLiteral("VariablesExpand"), StepRunner::Mode::Quiet);
        for (const PreparedVariable& v : simpleVariables()) {
            // Values are computed only for names present, so Rnd or FoldersEnsure is not called
            // needlessly.
            if (!call.holdsName(v.name)) continue;
            run.step(v.pass, [&] {
                // Computed once per name: two copies of "{zufall3}" show the same number.
                call.WorkingTextReplace(
                    v.name, v.value ? v.value(call) : Format(call.VariablesReferenceDate(), v.datePattern));
            });
        }
        for (const ParameterisedPass& p : kParameterised) {
            if (!call.VariablesWorkingText().contains(u'{')) break;
            run.step(p.pass, [&] { p.run(call); });
        }
    }
    // Tests the working text, not `text`, since a pass may have inserted a "%". Braces from
    // environment values are no longer expanded.
    if (call.VariablesWorkingText().contains(u'%'))
        call.setWorkingText(EnvironmentVariablesExpand(call.VariablesWorkingText()));
    return call.VariablesWorkingText();
}
