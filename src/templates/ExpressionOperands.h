#pragma once
// The pieces the expression evaluator rewrites its working text with: the
// number text of a result, the number reader, and the scans that find the
// operands left and right of an operator. Positions are 1-based, as the
// evaluator counts them. Included only by the evaluator's files.
#include <QString>

namespace expression {

// Thrown by every step that fails; the evaluator turns it into 0 and "%".
struct Failure {};

// A result as it goes back into the working text: a point, no 0 before the
// point of a fraction, 15 significant digits, an exponent with E and a sign
// for very large or small magnitudes. A result that is no finite number is an
// arithmetic fault.
QString numberText(double value);
// The longest number at the start of the text (blanks skipped): sign, digits
// with at most one point, an exponent with E or D; 0 when there is none. A
// number too large for a double is an arithmetic fault.
double numberRead(const QString& text);
// True when the text is one number as numberText writes it, or "+" and one.
bool isPlainNumber(const QString& text);

// The number that ends just before position `p` and the text in front of it.
struct LeftOperand {
    double value;
    QString before;
};
LeftOperand leftOperand(const QString& text, int p);

// The number that starts just behind position `p` (the last character of an
// operator or a function name) and the text behind it.
struct RightOperand {
    double value;
    QString after;
};
RightOperand rightOperand(const QString& text, int p);

// A value rounded to a 32-bit integer as the logical and whole-number
// operators take it (half to even); outside that range an arithmetic fault.
qint32 wholeOperand(double value);

} // namespace expression
