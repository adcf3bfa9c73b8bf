/*
 * Evaluates an arithmetic, comparison or logical expression by rewriting its text: each step puts
 * the result, as text, in place of an operator and its operands until one number is left.
 * Evaluation holds that working text in `w`, and the order of calls in run() is the precedence of
 * the operators. Brackets recurse through evaluateNested with an Evaluation of their own. Errors
 * are thrown as Failure or VbError and end in evaluateNested, which returns 0 and appends "%" to
 * the caller's text.
 */
#include "templates/ExpressionEvaluator.h"

#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Qpro32.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "templates/ExpressionFunctions.h"
#include "templates/ExpressionOperands.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace expression;

namespace {

// Brackets are worked out by nested calls; beyond this depth the expression
// is refused rather than running the stack out.
constexpr int kMaximumDepth = 200;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Positions count from 1, like those of InStr. Outside the text the result is a null character, so
// callers may look one or two places before an operator without checking the bounds.
QChar at(const QString& text, int position) {
    return position >= 1 && position <= text.size() ? text[position - 1] : QChar();
}

// German thousands points go before the comma becomes the decimal point:
// "1.234,56" and "1.234.567" are the numbers a user means. A single point
// without a comma stays a decimal point.
QString thousandsPointsRemove(const QString& text) {
    // The first alternative accepts a single group because a comma follows ("1.234,56" becomes
    // "1234,56"); the second, without a comma, needs two groups ("1.234.567"), so "1.234" keeps
    // its point. The lookbehind prevents a match from starting in the middle of a number.
    static const QRegularExpression grouped(QStringLiteral(
        "(?<![0-9.])[0-9]{1,3}(\\.[0-9]{3})+(?=,)|(?<![0-9.])[0-9]{1,3}(\\.[0-9]{3}){2,}(?![0-9.,])"));
    QString result;
    qsizetype last = 0;
    for (auto it = grouped.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += text.mid(last, m.capturedStart() - last);
        result += m.captured().remove(u'.');
        last = m.capturedEnd();
    }
    return result + text.mid(last);
}

// The position of the first of the operators; the text's length when none
// is there (an operator in the last place counts as none).
int firstOf(const QString& text, std::initializer_list<QString> operators) {
    // An operator in the last place has no right operand, so the length can stand for "none" as
    // well; callers compare against it.
    int first = int(text.size());
    for (const QString& op : operators) {
        const int p = InStr(text, op);
        if (p > 0) first = MinInt(first, p);
    }
    return first;
}

// An odd number of quotes up to the index means that the last one opened a text which is not
// closed yet.
bool isInsideQuotes(const QString& text, qsizetype index) {
    return text.left(index + 1).count(u'"') % 2 == 1;
}

// PI, e and @TODAY are constants where no letter or digit touches them
// ("12eur" is 12, "sec0" the secant, "1e3" a thousand) and outside quotes.
QString constantsReplace(QString text) {
    const struct {
        QString name;
        QString value;
    } constants[] = {
        {QStringLiteral("PI"), QStringLiteral("3.14159265358979323846")},
        {QStringLiteral("e"), QStringLiteral("2.71828182845904523536")},
        {QStringLiteral("@TODAY"), QString::number(Date2Num(today().toString(QStringLiteral("MM-dd-yyyy"))))},
    };
    for (const auto& constant : constants) {
        // The search respects case: only a small "e" is the constant, while a capital "E" is left
        // to be an exponent letter.
        for (qsizetype at = text.indexOf(constant.name); at >= 0; at = text.indexOf(constant.name, at)) {
            const qsizetype end = at + constant.name.size();
            const bool touched = (at > 0 && text[at - 1].isLetterOrNumber()) ||
                                 (end < text.size() && text[end].isLetterOrNumber());
            if (touched || isInsideQuotes(text, at)) {
                at = end;
                continue;
            }
            text.replace(at, constant.name.size(), constant.value);
            at += constant.value.size();
        }
    }
    return text;
}

// Windows-1252 codes, as the texts are compared by character code.
int compareCodes(const QString& a, const QString& b) {
    const QByteArray x = cp1252::encode(a);
    const QByteArray y = cp1252::encode(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

class Evaluation {
public:
    Evaluation(QString text, int depth) : w(std::move(text)), depth(depth) {}

    double run();

private:
    // The working text after a step: the result in place of the operator and
    // its operands. `mayEnd`: a text that is now just this number ends the
    // evaluation.
    bool rewrite(const QString& before, double result, const QString& after, bool mayEnd) {
        // Intermediate results live on only as this text, so a later step sees no more precision
        // than numberText writes.
        const QString number = numberText(result);
        w = before + number + after;
        return mayEnd && w == number;
    }

    void brackets();
    void functionsApply();
    void factorials();
    void signPairs();
    std::optional<double> powers();
    std::optional<double> products();
    std::optional<double> sums();
    std::optional<double> comparisons();
    void logical();

    QString w;
    int depth;
};

// Declared ahead because brackets() and evaluateNested call each other through Evaluation.
double evaluateNested(QString& text, int depth);

// Replaces each outermost bracket with its value; inner ones are handled by the nested call. In
// "2*(3+4)" p is 3 and m, counted from the bracket, is 5, so `inner` is "3+4" and the text becomes
// "2*7".
void Evaluation::brackets() {
    int searchFrom = 0;
    for (;;) {
        const int p = InStr(searchFrom + 1, w, QStringLiteral("("));
        if (p == 0) return;
        // The next search starts behind this place, where at least one character of the inserted
        // number now stands.
        searchFrom = p;
        const int m = PMatch(w.mid(p - 1));
        if (m == 0) throw Failure{};
        QString inner = w.mid(p, m - 2);
        double value = 0;
        if (isPlainNumber(inner)) {
            value = numberRead(inner);
        } else {
            value = evaluateNested(inner, depth + 1);
            if (ASCII(inner) == 37) throw Failure{};
        }
        w = w.left(p - 1) + numberText(value) + w.mid(p - 1 + m);
    }
}

// Brackets are already numbers here, so "2*SEC(0)" arrives as "2*SEC0" and becomes "2*1". Names
// are found as plain substrings: one that contains another must come earlier in functions(), or
// the shorter name would be taken out of it.
void Evaluation::functionsApply() {
    for (const Function& f : functions()) {
        for (int p = InStr(w, f.name); p > 0; p = InStr(w, f.name)) {
            const QString before = w.left(p - 1);
            // The operand starts behind the last letter of the name.
            const RightOperand x = rightOperand(w, p + int(f.name.size()) - 1);
            rewrite(before, f.value(x.value), x.after, false);
        }
    }
}

// Walks back over the digits before the "!": in "3+5!" it stops at the "+", reads 5 and leaves
// "3+120". A minus sign is not part of the operand, so "-3!" gives "-6".
void Evaluation::factorials() {
    for (int p = InStr(w, QStringLiteral("!")); p > 0; p = InStr(w, QStringLiteral("!"))) {
        const QString after = w.mid(p);
        int first = p;
        while (first > 1 && isDigit(at(w, first - 1))) {
            --first;
            if (p - first > 4) throw Failure{};
        }
        const double n = numberRead(w.mid(first - 1));
        // 170! is the largest factorial that a double can hold.
        if (n > 170 || n < 0) throw Failure{};
        rewrite(w.left(first - 1), Factorial(int(std::lround(n))), after, false);
    }
}

// Merges doubled signs, which arise when a negative value replaces a bracket: "5-(-3)" is "5--3"
// by now and goes on as "5+3". "+-" needs no merging, since sums() takes a "-" as an operator only
// behind a digit.
void Evaluation::signPairs() {
    bool replaced = false;
    for (;;) {
        qsizetype at = w.indexOf(QStringLiteral("++"));
        QString with = QStringLiteral("+ ");
        if (at < 0) {
            at = w.indexOf(QStringLiteral("-+"));
            with = QStringLiteral("- ");
        }
        if (at < 0) {
            at = w.indexOf(QStringLiteral("--"));
            with = QStringLiteral("+ ");
        }
        if (at < 0) break;
        w.replace(at, 2, with);
        replaced = true;
    }
    if (replaced) w = Compact(w);
}

// Works from left to right, so "2^3^2" becomes "8^2" and then 64. Like the next three steps, it
// returns a value only when the whole text has become one number; nullopt passes the remaining
// text on.
std::optional<double> Evaluation::powers() {
    for (int p = InStr(w, QStringLiteral("^")); p > 0; p = InStr(w, QStringLiteral("^"))) {
        if (p == 1) throw Failure{};
        const LeftOperand a = leftOperand(w, p);
        const RightOperand b = rightOperand(w, p);
        if (rewrite(a.before, std::pow(a.value, b.value), b.after, true)) return numberRead(w);
    }
    return std::nullopt;
}

// All four operators have the same rank and are taken from left to right: "7\2*3" becomes "3*3",
// then 9.
std::optional<double> Evaluation::products() {
    for (;;) {
        const int length = int(w.size());
        const int p = firstOf(
            w, {QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral("MOD")});
        if (p == length) return std::nullopt;
        if (p == 1) throw Failure{};
        if (p < 2) return std::nullopt;
        const LeftOperand a = leftOperand(w, p);
        RightOperand b = rightOperand(w, p);
        double result = 0;
        switch (at(w, p).unicode()) {
        case u'*':
            result = a.value * b.value;
            break;
        case u'/':
            if (b.value == 0) throw Failure{};
            result = a.value / b.value;
            break;
        default: { // "\" and "MOD" work on whole numbers
            // The operand of "MOD" starts behind its third letter, not behind the position found.
            if (at(w, p) == u'M') b = rightOperand(w, p + 2);
            if (b.value == 0) throw Failure{};
            // Held in 64 bits, so that the quotient of -2147483648 and -1 can be formed at all
            // before its range is checked below.
            const qint64 x = wholeOperand(a.value);
            const qint64 y = wholeOperand(b.value);
            // Checked again because a divisor such as 0.4 passes the first test and can still
            // become 0 as a whole number.
            if (y == 0) throw Failure{};
            result = double(at(w, p) == u'M' ? x % y : x / y);
            wholeOperand(result); // -2147483648 \ -1 does not fit
        }
        }
        if (rewrite(a.before, result, b.after, true)) return numberRead(w);
    }
}

// Takes the leftmost "+" or "-" that really is an operator: "10-4+3" becomes "6+3", then 9. Most
// of the work is telling operators from signs, both of numbers and of exponents.
std::optional<double> Evaluation::sums() {
    int searches = 0;
    for (;;) {
        const int length = int(w.size());
        // A "+" behind an exponent letter (itself behind a digit) is the
        // exponent's sign.
        int plus = length;
        // Starts at the second place, as a leading "+" is a sign. In "1E+20+5" the first "+" is
        // skipped and the one at position 6 is found.
        for (int q = InStr(2, w, QStringLiteral("+")); q > 0; q = InStr(q + 1, w, QStringLiteral("+"))) {
            const QChar before = at(w, q - 1);
            const bool exponentSign = (before == u'D' || before == u'E') && isDigit(at(w, q - 2));
            if (!exponentSign) {
                plus = q;
                break;
            }
        }
        int minus = length;
        for (int from = 1;;) {
            const int q = InStr(from, w, QStringLiteral("-"));
            ++searches;
            if (q == 0) break;
            if (q == 1) {
                // A leading "-" may belong to a finished result: "-6" has the length of its own
                // number text and is returned, while "-6+2" is searched further from its second
                // place.
                if (numberText(numberRead(w)).size() == w.size()) return numberRead(w);
                from = 2;
                continue;
            }
            // A "-" behind anything but a digit is a sign, as in "2*-3" or "1E-5".
            if (isDigit(at(w, q - 1))) {
                minus = q;
                break;
            }
            from = q + 1;
        }
        if (searches >= length + 1) return std::nullopt;
        const int p = MinInt(plus, minus);
        if (p == length) return std::nullopt;
        const LeftOperand a = leftOperand(w, p);
        const RightOperand b = rightOperand(w, p);
        const double result = at(w, p) == u'+' ? a.value + b.value : a.value - b.value;
        searches = 0;
        if (rewrite(a.before, result, b.after, true)) return numberRead(w);
        // Reading the leading number gives -1, which is also the truth value of this equation.
        if (w == QStringLiteral("-1=-1")) return numberRead(w);
    }
}

// Puts -1 for true and 0 for false in place of the comparison. The sums are done by then, so both
// sides are finished operands.
std::optional<double> Evaluation::comparisons() {
    for (;;) {
        const int length = int(w.size());
        const int p = firstOf(w, {QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<")});
        if (p == length) return std::nullopt;
        if (p == 1) throw Failure{};
        if (p < 2) return std::nullopt;
        const QChar op = at(w, p);
        QString before;
        QString after;
        int order = 0;
        if (at(w, p - 1) == u'"') {
            // Two quoted texts: "LEFT"="RIGHT".
            const int open = QInstrB(p - 2, w, QStringLiteral("\""));
            const int close = InStr(p + 2, w, QStringLiteral("\""));
            if (open == 0 || at(w, p + 1) != u'"' || close == 0) throw Failure{};
            before = w.left(open - 1);
            after = w.mid(close);
            order = compareCodes(w.mid(open, p - 1 - open - 1), w.mid(p + 1, close - p - 2));
        } else {
            const LeftOperand a = leftOperand(w, p);
            const RightOperand b = rightOperand(w, p);
            before = a.before;
            after = b.after;
            order = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
        }
        const bool truth = op == u'=' ? order == 0 : (op == u'>' ? order > 0 : order < 0);
        if (rewrite(before, truth ? -1 : 0, after, true)) return numberRead(w);
    }
}

// Works on the bits of whole numbers: 6 AND 3 is 2. With truth values of -1 (all bits set) and 0
// the same operation is the logical one. Every AND is done before the first OR.
void Evaluation::logical() {
    for (const QString& name : {QStringLiteral("AND"), QStringLiteral("OR")}) {
        for (int p = InStr(w, name); p > 0; p = InStr(w, name)) {
            const LeftOperand a = leftOperand(w, p);
            const RightOperand b = rightOperand(w, p + int(name.size()) - 1);
            const qint32 x = wholeOperand(a.value);
            const qint32 y = wholeOperand(b.value);
            rewrite(a.before, double(name == u"AND" ? (x & y) : (x | y)), b.after, false);
        }
    }
}

double Evaluation::run() {
    // The thousands points must go first; once the comma is a point, "1.234,56" could no longer be
    // told apart.
    w = Compact(thousandsPointsRemove(w).replace(u',', u'.'));
    // The constants come before the capitals, which would turn "e" into "E". Quoted texts are
    // capitalised as well, so their comparison ignores case.
    w = UCase(constantsReplace(w));
    if (InCount(w, QStringLiteral("(")) != InCount(w, QStringLiteral(")")) || ASCII(w) == 37) throw Failure{};
    // An operator with nothing after it ("10+") has no value: taking the
    // number before it would hand on an amount nobody typed.
    if (!w.isEmpty() && QStringLiteral("+-*/\\^").contains(w.back())) throw Failure{};
    brackets();
    // A plain number ends here, before its sign or exponent reaches the operator steps.
    if (isPlainNumber(w)) return numberRead(w);
    functionsApply();
    factorials();
    signPairs();
    if (const auto r = powers()) return *r;
    if (const auto r = products()) return *r;
    if (const auto r = sums()) return *r;
    if (const auto r = comparisons()) return *r;
    logical();
    return numberRead(w);
}

// Evaluation works on a copy, so `text` changes only on failure: "10/0" comes back as "10/0%" with
// the value 0. The mark is what distinguishes this from a true result of 0.
double evaluateNested(QString& text, int depth) {
    try {
        if (depth > kMaximumDepth) throw Failure{};
        return Evaluation(text, depth).run();
    } catch (const Failure&) {
    } catch (const VbError&) {
    }
    text += u'%';
    return 0;
}

} // namespace

double ExpressionEvaluate(QString& text) {
    return evaluateNested(text, 0);
}
