// The Like operator of the runtime, binary compare.
#include "VbError.h"
#include "VbRuntime.h"

#include <vector>

namespace {

constexpr int kInvalidPattern = 93;

struct Token {
    enum Kind { Literal, AnyOne, AnyRun, Digit, Set } kind;
    QChar literal;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges;

    static Token of(Kind kind, QChar literal = {}) { return Token{kind, literal, false, {}}; }

    bool matches(QChar c) const {
        switch (kind) {
        case Literal:
            return c == literal;
        case AnyOne:
            return true;
        case Digit:
            return c >= u'0' && c <= u'9';
        case Set: {
            bool inSet = false;
            for (const auto& [low, high] : ranges)
                inSet = inSet || (c >= low && c <= high);
            return inSet != negated;
        }
        case AnyRun:
            break;
        }
        return false;
    }
};

// "[" list "]": ranges a-z in ascending order, "!" first negates, "-" first or
// last is itself; "[]" matches nothing and consumes no character.
std::vector<Token> compile(const QString& pattern) {
    std::vector<Token> tokens;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            if (tokens.empty() || tokens.back().kind != Token::AnyRun)
                tokens.push_back(Token::of(Token::AnyRun));
        } else if (c == u'?') {
            tokens.push_back(Token::of(Token::AnyOne));
        } else if (c == u'#') {
            tokens.push_back(Token::of(Token::Digit));
        } else if (c == u'[') {
            const int close = int(pattern.indexOf(u']', i + 1));
            if (close < 0) throw VbError(kInvalidPattern, pattern);
            QString list = pattern.mid(i + 1, close - i - 1);
            i = close;
            if (list.isEmpty()) continue;
            Token set = Token::of(Token::Set);
            int p = 0;
            if (list[0] == u'!') {
                set.negated = true;
                p = 1;
            }
            for (; p < list.size(); ++p) {
                if (p + 2 < list.size() && list[p + 1] == u'-') {
                    if (list[p + 2] < list[p]) throw VbError(kInvalidPattern, pattern);
                    set.ranges.emplace_back(list[p], list[p + 2]);
                    p += 2;
                } else {
                    set.ranges.emplace_back(list[p], list[p]);
                }
            }
            if (set.negated && set.ranges.empty()) // "[!]" is the "!" itself
                set = Token::of(Token::Literal, u'!');
            tokens.push_back(std::move(set));
        } else {
            tokens.push_back(Token::of(Token::Literal, c));
        }
    }
    return tokens;
}

} // namespace

bool Like(const QString& text, const QString& pattern) {
    const std::vector<Token> tokens = compile(pattern);
    // reach[i]: the tokens so far can consume exactly the first i characters.
    std::vector<char> reach(text.size() + 1, 0);
    reach[0] = 1;
    for (const Token& token : tokens) {
        std::vector<char> next(text.size() + 1, 0);
        if (token.kind == Token::AnyRun) {
            char any = 0;
            for (size_t i = 0; i < reach.size(); ++i) {
                any = any || reach[i];
                next[i] = any;
            }
        } else {
            for (qsizetype i = 0; i < text.size(); ++i)
                if (reach[i] && token.matches(text[i])) next[i + 1] = 1;
        }
        reach.swap(next);
    }
    return reach[text.size()];
}
