#include "platform/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

std::function<void()>& requestedHandler() {
    static std::function<void()> handler;
    return handler;
}

// Runs inside the signal: write() is async-signal-safe, nothing else here is
// allowed to allocate, lock or touch Qt.
void onSignal(int signal) {
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void drainPipe() {
    char buffer[64];
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

void deliver() {
    if (requestedHandler()) requestedHandler()();
}

bool openPipe() {
    if (g_pipe[0] >= 0) return true;
    // Non-blocking both ways: a full pipe drops a byte instead of stopping
    // the signal handler, and draining stops when it is empty.
    return ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

void handle(int signal) {
    struct sigaction old = {};
    if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void SessionEndWatch(std::function<void()> requested) {
    requestedHandler() = std::move(requested);
    static bool installed = false;
    if (installed || !QCoreApplication::instance() || !openPipe()) return;
    installed = true;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        drainPipe();
        deliver();
    });
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) { deliver(); });
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        handle(signal);
}
