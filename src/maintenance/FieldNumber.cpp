/*
 * Wraps Val so that a VbError it throws comes back as nullopt.
 */
#include "maintenance/FieldNumber.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

std::optional<double> FieldNumber(const QString& text) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}
