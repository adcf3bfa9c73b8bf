#include "Clock.h"

namespace {

std::function<QDateTime()>& slot() {
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime now() {
    return slot() ? slot()() : QDateTime::currentDateTime();
}
QDate today() {
    return now().date();
}
void setClock(std::function<QDateTime()> clock) {
    slot() = std::move(clock);
}
