// Format: the mask (first line) applied to the rest as a text, as a number
// and as a date. A date outside the runtime's years is error 5, an answer.
#include "FuzzSupport.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <cmath>

using fuzz::invariant;

namespace {

// A mask of digit places, separators and "%" writes nothing else.
bool numberMask(const QString& mask) {
    if (mask.isEmpty()) return false;
    for (QChar c : mask)
        if (!QStringView(u"0#,.%").contains(c)) return false;
    return true;
}

bool numberText(const QString& text) {
    for (QChar c : text)
        if (!QStringView(u"0123456789,.-%").contains(c)) return false;
    return true;
}

void formatNumber(double value, const QString& mask) {
    try {
        const QString text = Format(value, mask);
        if (std::isfinite(value) && numberMask(mask))
            invariant(numberText(text), "a number mask writes digits and separators only");
    } catch (const VbError& e) {
        invariant(e.number() == 5, "Format fails for dates outside the runtime's years only");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [mask, value] = fuzz::firstLineAndRest(fuzz::utf8(data, size));
    try {
        Format(value, mask);
    } catch (const VbError& e) {
        invariant(e.number() == 5, "Format fails for dates outside the runtime's years only");
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok) {
        formatNumber(number, mask);
        formatNumber(-number, mask);
    }
    try {
        formatNumber(Val(value), mask);
    } catch (const VbError&) {
        // Val's overflow: no number to format.
    }
    if (IsDate(value)) {
        const QDateTime date = CDate(value);
        Format(date, mask);
        Format(date.date(), mask);
    }
    return 0;
}
