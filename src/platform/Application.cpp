#include "platform/Application.h"

namespace {
int g_depth = 0;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    } depth;
    return QApplication::notify(receiver, event);
}

int Application::eventsInHandling() {
    return g_depth;
}
