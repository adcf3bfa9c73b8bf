#include "common/TokenList.h"

#include "platform/VbRuntime.h"

#include <algorithm>
#include <cstdint>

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
    // The separators below 128 are looked up in a bit set: a search of the
    // set for every character costs more than the split.
    std::array<std::uint64_t, 2> ascii{};
    bool beyondAscii = false;
    for (const QChar c : separators) {
        if (c.unicode() < 128)
            ascii[c.unicode() >> 6] |= std::uint64_t(1) << (c.unicode() & 63);
        else
            beyondAscii = true;
    }
    const auto isSeparator = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u < 128) return ((ascii[u >> 6] >> (u & 63)) & 1u) != 0;
        return beyondAscii && separators.contains(c);
    };
    TokenCount = 0;
    qsizetype start = 0;
    bool inQuotes = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i <= size; ++i) {
        // One separator behind the text closes the last token.
        const QChar c = i < size ? text.at(i) : separators.front();
        if (c == u'"') inQuotes = !inQuotes;
        if (inQuotes || !isSeparator(c)) continue;
        if (i != start) {
            if (TokenCount < kLastEntry) ++TokenCount;
            TokenList[TokenCount] = unquoted(text.mid(start, i - start));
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
