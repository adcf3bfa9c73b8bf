// Like: the pattern (first line) against the text (the rest). An unclosed
// "[" or a descending range is the runtime's error 93, an answer.
#include "FuzzSupport.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

using fuzz::invariant;

namespace {

// A pattern that matches exactly the text: each wildcard character in brackets.
QString literalPattern(const QString& text) {
    QString pattern;
    for (QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += u'[' + QString(c) + u']';
        else
            pattern += c;
    }
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [pattern, text] = fuzz::firstLineAndRest(fuzz::utf8(data, size));
    try {
        const bool matched = Like(text, pattern);
        invariant(!matched || Like(text, pattern + u'*'), "a match still matches with \"*\" after it");
        invariant(!matched || Like(text, u'*' + pattern), "a match still matches with \"*\" before it");
    } catch (const VbError& e) {
        invariant(e.number() == 93, "a bad pattern is error 93");
    }
    invariant(Like(text, QStringLiteral("*")), "\"*\" matches any text");
    invariant(Like(text, literalPattern(text)), "a text matches itself with its wildcards bracketed");
    invariant(Like(text, QString(text.size(), u'?')), "as many \"?\" as characters match");
    invariant(!Like(text + u'x', literalPattern(text)), "a longer text does not match");
    return 0;
}
