/*
 * Holds state of the run in plain globals and file-local variables, with no locking.
 * RunAttendanceNow works out its answer on each call from the mode that was set and a count of
 * living EndingAlone objects, so nested objects may end in any order.
 */
#include "env/RunState.h"

int ReadOnlyMode = 0;
QString ProgramIniPath;
std::int64_t StartTick = 0;
QString ApplicationHelpFile;
QString PhoneSystemExportIniPath;

namespace {
std::function<QString()>& openFileSource() {
    static std::function<QString()> source;
    return source;
}
} // namespace

QString OpenAddressFilePath() {
    return openFileSource() ? openFileSource()() : QString();
}

void OpenAddressFilePathSourceSet(std::function<QString()> source) {
    openFileSource() = std::move(source);
}

namespace {
RunAttendance g_attendance = RunAttendance::Attended;
int g_endingAlone = 0;
} // namespace

RunAttendance RunAttendanceNow() {
    // Only Attended is lowered: Alone comes back as Alone even with a count of 1.
    if (g_attendance == RunAttendance::Attended && g_endingAlone > 0) return RunAttendance::EndsAlone;
    return g_attendance;
}

void RunAttendanceSet(RunAttendance attendance) {
    g_attendance = attendance;
}

EndingAlone::EndingAlone() {
    ++g_endingAlone;
}

EndingAlone::~EndingAlone() {
    --g_endingAlone;
}

namespace {
bool g_failed = false;
} // namespace

void RunFailureNote() {
    g_failed = true;
}

bool RunFailureNoted() {
    return g_failed;
}

void RunFailureReset() {
    g_failed = false;
}
