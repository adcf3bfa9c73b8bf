#include "templates/Variables.h"

#include "common/MessageText.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"

QString VariablesExpand(const QString& text) {
    if (!text.contains(u'{')) return text;
    const QDate d = today();
    const std::pair<const char*, QString> variables[] = {
        {"{CRLF}", QStringLiteral("\r\n")},
        {"{CR}", QStringLiteral("\r")},
        {"{LF}", QStringLiteral("\n")},
        {"{Tab}", QStringLiteral("\t")},
        {"{jjjj-mm-tt}", Format(d, QStringLiteral("yyyy-mm-dd"))},
        {"{tt.mm.jjjj}", Format(d, QStringLiteral("dd.mm.yyyy"))},
        {"{Nichts}", QString()},
    };
    QString out = text;
    for (const auto& [name, value] : variables)
        out = ReplaceAll(out, QString::fromUtf8(name), value);
    return out;
}
