// Val, CDbl and IsNumeric on any text. Overflow (error 6) and a text that is
// no number (error 13) are answers.
#include "FuzzSupport.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <cmath>

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::utf8(data, size);
    try {
        invariant(std::isfinite(Val(text)), "Val gives a finite number");
    } catch (const VbError& e) {
        invariant(e.number() == 6, "Val fails by overflow only");
    }
    const bool numeric = IsNumeric(text);
    try {
        const double value = CDbl(text);
        invariant(numeric, "what CDbl reads IsNumeric accepts");
        invariant(std::isfinite(value), "CDbl gives a finite number");
        // What CStr writes, CDbl reads back: the runtime's own round trip.
        invariant(CDbl(CStr(value)) == CDbl(CStr(CDbl(CStr(value)))), "CStr and CDbl settle");
    } catch (const VbError& e) {
        invariant(e.number() == 13 || e.number() == 6, "CDbl fails by type mismatch or overflow");
        invariant(e.number() == 6 || !numeric, "a numeric text is read by CDbl");
    }
    return 0;
}
