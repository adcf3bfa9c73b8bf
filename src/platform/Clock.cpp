#include "Clock.h"

#include <time.h>

namespace {

std::function<QDateTime()>& slot() {
    static std::function<QDateTime()> clock;
    return clock;
}

std::function<qint64()>& steadySlot() {
    static std::function<qint64()> clock;
    return clock;
}

// The coarse clock is read from memory the kernel keeps up to date, without
// the hardware clock read that costs the fine one ten times as much; its few
// milliseconds of granularity do for intervals of a second.
qint64 steadySystemMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

} // namespace

QDateTime now() {
    return slot() ? slot()() : QDateTime::currentDateTime();
}
qint64 nowMsSinceEpoch() {
    return slot() ? slot()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}
QDate today() {
    return now().date();
}
void setClock(std::function<QDateTime()> clock) {
    slot() = std::move(clock);
}

qint64 steadyMs() {
    const std::function<qint64()>& clock = steadySlot();
    return clock ? clock() : steadySystemMs();
}
void setSteadyClock(std::function<qint64()> clock) {
    steadySlot() = std::move(clock);
}
