// Running counters "{Counter<n>}" and cycling indexes "{index:name,low,high}"
// of the general variables, kept in section "Variablen" of the family INI.
#include "env/ini/Ini.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "templates/PlaceholderFind.h"
#include "templates/VariablesEngine.h"

#include <QRegularExpression>

#include <optional>

namespace {

const QString kSection = QStringLiteral("Variablen");

// The counter's number: a whole number of the 16-bit range, written with or
// without leading zeros.
std::optional<int> counterNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^ *-?[0-9]+ *$"));
    if (!whole.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int n = Trim(text).toInt(&ok);
    if (!ok || n < -32768 || n > 32767) return std::nullopt;
    return n;
}

} // namespace

void CounterPass(VariablesCall& call) {
    const QString inner = PlaceholderFind(call.VariablesWorkingText(), QStringLiteral("Counter"), 2);
    if (inner.isEmpty()) return;
    // A name that is no counter number forms no key: it stays as written.
    const std::optional<int> n = counterNumber(inner);
    if (!n) return;
    double value = 0;
    try {
        value = IniCounterAdd(QString(), kSection, QStringLiteral("VarioCount") + QString::number(*n), 1);
    } catch (const VbError&) {
        // A number that did not reach the INI would be handed out again.
        return;
    }
    call.WorkingTextReplace(PlaceholderFind(call.VariablesWorkingText(), QStringLiteral("Counter"), 1),
                            NumberPattern(value, 1));
}

void IndexPass(VariablesCall& call) {
    QString p;
    if (!call.textBehind(QStringLiteral("{index:"), p)) return;
    const QStringList parts = (p + QStringLiteral(",,,")).split(u',');
    const QString key = QStringLiteral("VarioIndex_") + parts.at(0);
    // The index counts in single precision and is stored whole.
    const float lowest = float(Val(parts.at(1)));
    const float highest = float(Val(parts.at(2)));
    float next = float(Val(IniRead(QString(), kSection, key, QString()))) + 1;
    if (next < lowest) next = lowest;
    if (next > highest) next = lowest;
    const QString value = NumberPattern(next, 1);
    // Storing may fail (a configuration folder that cannot be written): the
    // text still gets the number, the stored one stays.
    IniWrite(QString(), kSection, key, value);
    call.WorkingTextReplace(QStringLiteral("{index:") + p + u'}', value);
}
