#include "Keys.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QUuid>

#include <time.h>

namespace {

std::function<int()>& keySource() {
    static std::function<int()> source;
    return source;
}

int modifiers() {
    if (keySource()) return keySource()();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    return int(QGuiApplication::queryKeyboardModifiers());
}

QElapsedTimer& sinceStart() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

// Starts the tick count when the program is loaded, not on its first use.
[[maybe_unused]] const bool g_started = (sinceStart(), true);

} // namespace

bool ShiftKey() {
    return modifiers() & Qt::ShiftModifier;
}
bool CtrlKey() {
    return modifiers() & Qt::ControlModifier;
}
bool AltKey() {
    return modifiers() & Qt::AltModifier;
}

void setKeyStateSource(std::function<int()> source) {
    keySource() = std::move(source);
}

QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

qint64 TickCount() {
    return sinceStart().elapsed();
}

qint64 SystemTickCount() {
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) != 0) return 0;
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
