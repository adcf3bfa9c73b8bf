#pragma once
// The address window the whole-file jobs of a benchmark work on: a stand-in
// without widgets, made once and never destroyed, since it must not outlive
// the application object.
#include "records/AddressWindowStandIn.h"

namespace bench {

inline AddressWindowStandIn& standInWindow() {
    static auto* w = new AddressWindowStandIn;
    return *w;
}

} // namespace bench
