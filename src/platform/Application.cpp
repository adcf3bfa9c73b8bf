#include "platform/Application.h"

#include "platform/RowRoomStyle.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <exception>

namespace {
int g_depth = 0;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    RowRoomStyleInstall();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    } depth;
    // An error that no handler of the program caught must not end the run
    // through the event loop (and lose what is not saved): the error dialog
    // gets it, and the loop goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const VbError& error) {
        reportError(error, QStringLiteral("Es ist ein Fehler im Programm aufgetreten."));
    } catch (const std::exception& error) {
        reportError(VbError(5, QString::fromUtf8(error.what())),
                    QStringLiteral("Es ist ein Fehler im Programm aufgetreten."));
    }
    return false;
}

int Application::eventsInHandling() {
    return g_depth;
}
