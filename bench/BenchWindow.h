#pragma once
// The address window the whole-file jobs of a benchmark work on: a stand-in
// without widgets, made once and never destroyed, since it must not outlive
// the application object.
#include "records/AddressWindowStandIn.h"
#include "records/RecordList.h"

#include <QStringList>

#include <utility>

namespace bench {

inline AddressWindowStandIn& standInWindow() {
    static auto* w = new AddressWindowStandIn;
    return *w;
}

// The window's list set to a copy of its own of the lines (so that a job's
// changes never reach the shared data), `current` the current address.
inline void standInLoad(const QStringList& lines, int current) {
    QStringList copy = lines;
    copy.detach();
    standInWindow().Liste().setItems(std::move(copy));
    standInWindow().Liste().setListIndex(current);
}

} // namespace bench
