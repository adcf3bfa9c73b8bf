/*
 * Converts between doubles and the number text of an expression, and cuts the operands out around
 * an operator. leftOperand scans backwards for the start of the number and then reads it;
 * rightOperand reads first and then scans forwards for its end. Errors of the runtime are turned
 * into Failure, so callers have one type to catch.
 */
#include "templates/ExpressionOperands.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <cmath>

namespace expression {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// The test comes first so that infinity or NaN never gets into the working text. Str puts a blank
// before numbers that are not negative, which LTrim takes off.
QString numberText(double value) {
    if (!std::isfinite(value)) throw Failure{};
    return LTrim(Str(value));
}

double numberRead(const QString& text) {
    // The runtime's Val reads exactly this number; only its "&H" radix
    // numbers are none here.
    if (Trim(text).startsWith(u'&')) return 0;
    try {
        return Val(text);
    } catch (const VbError&) {
        throw Failure{}; // too large for a double
    }
}

// Compares the text with its own round trip: "1.50" comes back as "1.5" and so is not plain, while
// "+5" is.
bool isPlainNumber(const QString& text) {
    const QString number = numberText(numberRead(text));
    return number == text || u'+' + number == text;
}

// In "2*-3+4" with p = 5 the scan takes the minus, since no digit precedes it, and gives -3 and
// "2*". In "5-3+4" with p = 4 it gives 3 and "5-".
LeftOperand leftOperand(const QString& text, int p) {
    const auto at = [&text](int j) { return text[j - 1]; };
    QString allowed = QStringLiteral("1234567890.-+DE");
    bool sign = false;
    int begin = 1;
    for (int j = p - 1;; --j) {
        if (j < 1) {
            begin = 1;
            break;
        }
        const QChar c = at(j);
        if (!allowed.contains(c)) {
            begin = j + 1;
            break;
        }
        if ((c == u'-' || c == u'+') && !sign && j > 1) {
            sign = true;
            // Behind a digit the sign is an operator of its own.
            if (isDigit(at(j - 1)) || at(j - 1) == u'.') {
                begin = j + 1;
                break;
            }
        } else if (c == u'D' || c == u'E') {
            // An exponent letter stands directly behind a digit; the D of
            // "AND" in front of a number is none.
            if (j == 1 || !isDigit(at(j - 1))) {
                begin = j + 1;
                break;
            }
            // The sign seen so far belonged to the exponent, so the mantissa may still have its
            // own, as in "-1E-5". The shorter list admits no second exponent letter.
            sign = false;
            allowed = QStringLiteral("1234567890.-+");
        } else if (c == u'-' || c == u'+') {
            begin = sign ? j + 1 : j;
            break;
        }
        if (j == 1) {
            begin = 1;
            break;
        }
    }
    return {numberRead(text.mid(begin - 1, p - begin)), text.left(begin - 1)};
}

// For "3*4-1" with p = 2 the value is 4 and the text behind it "-1".
RightOperand rightOperand(const QString& text, int p) {
    const QString after = text.mid(p);
    const double x = numberRead(after);
    if (numberText(x) == after) return {x, {}};
    qsizetype i = 0;
    bool point = false;
    bool exponent = false;
    for (; i < after.size(); ++i) {
        const QChar c = after[i];
        if (i == 0 && (c == u'+' || c == u'-')) {
            if ((c == u'+' && x > 0) || (c == u'-' && x < 0)) continue;
            break;
        }
        if (isDigit(c)) continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if ((c == u'D' || c == u'E') && !exponent && i > 0 && isDigit(after[i - 1])) {
            exponent = true;
            continue;
        }
        // A later sign belongs to the number only directly behind its exponent letter; elsewhere
        // it is the next operator.
        if ((c == u'+' || c == u'-') && i > 0 && (after[i - 1] == u'D' || after[i - 1] == u'E')) continue;
        break;
    }
    return {x, after.mid(i)};
}

qint32 wholeOperand(double value) {
    try {
        return CLng(value);
    } catch (const VbError&) {
        throw Failure{};
    }
}

} // namespace expression
