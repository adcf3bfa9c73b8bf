#include "platform/Pacer.h"

#include "platform/Clock.h"

#include <QCoreApplication>

Pacer::Pacer(qint64 intervalMs) : m_interval(intervalMs), m_last(steadyMs()) {}

bool Pacer::due() const {
    return steadyMs() - m_last >= m_interval;
}

void Pacer::letThrough() {
    QCoreApplication::processEvents();
    // Measured after the events: time spent in them is no work of the loop.
    m_last = steadyMs();
}
