#include "common/TokenList.h"

#include "platform/VbRuntime.h"

#include <algorithm>

std::array<QString, 256> TokenList;
qint16 TokenCount = 0;

namespace {

constexpr qint16 kLastEntry = 255;

bool isQuoted(const QString& s) {
    return s.size() >= 2 && s.front() == u'"' && s.back() == u'"';
}

QString unquoted(const QString& s) {
    return isQuoted(s) ? s.mid(1, s.size() - 2) : s;
}

} // namespace

QString TokenSeparatorsDefault() {
    return QStringLiteral(" /,;|\t\n\r");
}

int TokensSplit(const QString& text, QString& separators) {
    if (separators.isEmpty()) separators = TokenSeparatorsDefault();
    for (int i = 1; i <= kLastEntry; ++i)
        TokenList[i].clear();
    // The appended separator closes the last token.
    const QString work = text + separators.front();
    TokenCount = 0;
    qsizetype start = 0;
    bool inQuotes = false;
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QChar c = work.at(i);
        if (c == u'"') inQuotes = !inQuotes;
        if (inQuotes || !separators.contains(c)) continue;
        if (i != start) {
            if (TokenCount < kLastEntry) ++TokenCount;
            TokenList[TokenCount] = unquoted(work.mid(start, i - start));
        }
        start = i + 1;
    }
    return TokenCount;
}

int TokensSplit(const QString& text, const QString& separators) {
    QString set = separators;
    return TokensSplit(text, set);
}

QString TokenValue(const QString& prefix) {
    const QString wanted = UCase(prefix);
    QString result;
    const int count = std::clamp<int>(TokenCount, 0, kLastEntry);
    for (int i = 1; i <= count; ++i) {
        if (UCase(TokenList[i].left(prefix.size())) == wanted) result = TokenList[i].mid(prefix.size());
    }
    return unquoted(result);
}
