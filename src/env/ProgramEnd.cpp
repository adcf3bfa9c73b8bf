#include "env/ProgramEnd.h"

#include "common/FilePaths.h"
#include "env/RunState.h"
#include "env/Statistics.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unistd.h>

namespace {

ProcessEnder g_ender;
Restarter g_restarter;
void (*g_instanceServerStop)() = nullptr;
bool (*g_instanceServerStart)() = nullptr;
void (*g_netWatch)(int mode, const QString& fileName) = nullptr;

// The calls the end makes, through what env/multiuser installed.
void instanceServerStop() {
    if (g_instanceServerStop) g_instanceServerStop();
}

void instanceServerStart() {
    if (g_instanceServerStart) g_instanceServerStart();
}

void NetWatch(int mode, const QString& fileName) {
    if (g_netWatch) g_netWatch(mode, fileName);
}

bool startAgain(const QStringList& arguments) {
    if (g_restarter) return g_restarter(arguments);
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

QStringList thisRunsArguments() {
    return QCoreApplication::arguments().mid(1);
}

void closeAllWindows() {
    setUnloadByProgram(true);
    // A window that fails to close does not keep the process alive.
    StepRunner steps(QStringLiteral("ProgramEnd"), StepRunner::Mode::Quiet);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        steps.step(1, [w] {
            if (w->isVisible()) w->close();
        });
    }
    QCoreApplication::processEvents();
}

[[noreturn]] void endProcess(int code) {
    if (g_ender) g_ender(code);
    // Not through the static destructors: the application object lives on
    // main's stack and the windows are gone already. Files are closed by the
    // procedures that opened them.
    printer().releaseBackends();
    std::fflush(nullptr);
    ::_exit(code);
}

} // namespace

void setProcessEnder(ProcessEnder ender) {
    g_ender = std::move(ender);
}
void setRestarter(Restarter restarter) {
    g_restarter = std::move(restarter);
}

void ProgramEndInstanceServerSet(void (*stop)(), bool (*start)()) {
    g_instanceServerStop = stop;
    g_instanceServerStart = start;
}

void ProgramEndReservationSet(void (*netWatch)(int mode, const QString& fileName)) {
    g_netWatch = netWatch;
}

void ProgramEnd() {
    closeAllWindows();
    instanceServerStop();
    setUnloadByProgram(false);
    // Asked after the pending events ran: a box of a failure comes there.
    endProcess(ProgramEndExitCode());
}

int ProgramEndExitCode() {
    // A script that started a run ending by itself learns that a failure was
    // told; a user who ended the run has read the message.
    return RunFailureNoted() && RunAttendanceNow() != RunAttendance::Attended ? 1 : 0;
}

void ProgramEndAndRestart() {
    // The new run must not find this one still answering as the running copy.
    instanceServerStop();
    startAgain(thisRunsArguments());
    ProgramEnd();
}

void RestartAfterFolderMove() {
    if (!OpenAddressFilePath().isEmpty()) NetWatch(0, PathPart(OpenAddressFilePath(), 3));
    ExitStatistics();
    instanceServerStop();
    // Without this run's arguments: a "/OrdnerDat=" among them would keep
    // the old folder, while the new run must take the key just written.
    if (!startAgain({})) {
        // The caller reports it and the run goes on on the old folder.
        instanceServerStart();
        if (!OpenAddressFilePath().isEmpty()) NetWatch(1, PathPart(OpenAddressFilePath(), 3));
        throw VbError(VbError::kPathFileAccess,
                      QStringLiteral("Das Programm konnte nicht neu gestartet werden."));
    }
    ProgramEnd();
}
