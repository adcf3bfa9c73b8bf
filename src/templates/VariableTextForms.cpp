// The general variables that rewrite a text of their own: a random pick from
// a list "{zufall$a,b,c}", plain letters "{a7b:...}" and capitals "{aig:...}".
#include "common/MessageText.h"
#include "platform/Random.h"
#include "platform/VbRuntime.h"
#include "templates/VariablesEngine.h"

namespace {

constexpr int kMostItems = 10;

} // namespace

void RandomPickPass(VariablesCall& call) {
    const QString tag = QStringLiteral("{zufall$");
    QString inner;
    if (!call.textBehind(tag, inner)) return;
    // Items come from the lower-cased text, untrimmed; empty ones are skipped.
    QStringList items;
    for (const QString& item : LCase(inner).split(u',', Qt::SkipEmptyParts)) {
        if (items.size() == kMostItems) break;
        items << item;
    }
    QString chosen;
    if (!items.isEmpty()) {
        // The last item comes up half as often as each of the others.
        const int k = int(items.size());
        const int i = qBound(1, Int(Rnd() * (k - 0.5)) + 1, k);
        chosen = items.at(i - 1);
    }
    call.WorkingTextReplace(tag + inner + u'}', chosen);
}

void PlainLettersPass(VariablesCall& call) {
    const QString tag = QStringLiteral("{a7b:");
    QString t;
    if (!call.textBehind(tag, t)) return;
    QString v = LCase(t);
    for (const auto& [umlaut, spelt] : {std::pair{u"ä", u"ae"}, {u"ö", u"oe"}, {u"ü", u"ue"}, {u"ß", u"ss"}})
        v = ReplaceAll(v, QString::fromUtf16(umlaut), QString::fromUtf16(spelt));
    static const QString kept = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ");
    QString plain;
    for (const QChar c : v) {
        const QChar k = kept.contains(c) ? c : QChar(u' ');
        if (k == u' ' && (plain.isEmpty() || plain.endsWith(u' '))) continue;
        plain += k;
    }
    if (plain.endsWith(u' ')) plain.chop(1);
    call.WorkingTextReplace(tag + t + u'}', plain);
}

void CapitalsPass(VariablesCall& call) {
    const QString tag = QStringLiteral("{aig:");
    QString t;
    if (!call.textBehind(tag, t)) return;
    call.WorkingTextReplace(tag + t + u'}', Trim(UCase(t)));
}
