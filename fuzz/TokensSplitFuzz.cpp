// The shared token splitter: the separators (first line, empty for the
// default set) and the text it cuts (the rest).
#include "FuzzSupport.h"

#include "common/TokenList.h"

#include <QStringList>

using fuzz::invariant;

namespace {

// Without double quotes a split is plain: the non-empty pieces between
// separators, the 255th entry holding the last one past 255.
void checkPlainSplit(const QString& text, const QString& separators, int count) {
    QStringList pieces;
    QString piece;
    for (QChar c : text + separators.front()) {
        if (!separators.contains(c)) {
            piece += c;
        } else if (!piece.isEmpty()) {
            pieces << piece;
            piece.clear();
        }
    }
    invariant(count == qMin<qsizetype>(pieces.size(), 255), "one token per piece, at most 255");
    for (int i = 1; i <= count; ++i) {
        const QString& expected = i == 255 ? pieces.back() : pieces[i - 1];
        invariant(TokenList[i] == expected, "the tokens are the pieces in text order");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [separators, text] = fuzz::firstLineAndRest(fuzz::utf8(data, size));
    const QString given = separators;
    TokenList[0] = QStringLiteral("untouched");
    const int count = TokensSplit(text, separators);
    invariant(count == TokenCount && count >= 0 && count <= 255, "0 to 255 tokens");
    invariant(separators == (given.isEmpty() ? TokenSeparatorsDefault() : given),
              "only an empty set becomes the default");
    invariant(TokenList[0] == QStringLiteral("untouched"), "entry 0 is never touched");
    for (int i = count + 1; i < int(TokenList.size()); ++i)
        invariant(TokenList[i].isEmpty(), "entries past the count are empty");
    if (!text.contains(u'"') && !separators.contains(u'"')) checkPlainSplit(text, separators, count);
    for (int i = 1; i <= qMin(count, 3); ++i)
        TokenValue(TokenList[i].left(4));
    TokenValue(QString());
    // Nothing kept between inputs, so that the leak check has nothing to look into.
    TokensSplit(QString());
    TokenList[0].clear();
    return 0;
}
