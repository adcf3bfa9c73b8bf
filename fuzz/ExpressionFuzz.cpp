// The expression evaluator on any typed text: it gives a finite number, and
// on failure exactly 0 with "%" appended to the text, else the text as it was.
#include "FuzzSupport.h"

#include "templates/ExpressionEvaluator.h"

#include <cmath>

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 2048) return 0;
    const QString typed = fuzz::utf8(data, size);
    QString text = typed;
    const double value = ExpressionEvaluate(text);
    invariant(std::isfinite(value), "the value is a number");
    if (text != typed) {
        invariant(text == typed + u'%', "a failure only appends its mark");
        invariant(value == 0, "a failure gives 0");
    }
    return 0;
}
