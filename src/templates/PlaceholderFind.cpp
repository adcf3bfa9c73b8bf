#include "templates/PlaceholderFind.h"

#include "platform/VbRuntime.h"

QString PlaceholderFind(const QString& text, const QString& prefix, int mode) {
    const QString lower = LCase(text);
    QString start = LCase(Trim(prefix));
    if (!start.startsWith(u'{')) start.prepend(u'{');
    if (start.size() == 1) return {};
    const qsizetype at = lower.indexOf(start);
    if (at < 0) return {};
    const qsizetype close = lower.indexOf(u'}', at + start.size());
    if (close < 0) return {};
    return mode == 1 ? lower.mid(at, close - at + 1)
                     : lower.mid(at + start.size(), close - at - start.size());
}
