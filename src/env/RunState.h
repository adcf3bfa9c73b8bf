#pragma once
// Values of the run that the environment decides and everything above reads.
// Flags follow the forms' convention: -1 true, 0 false.
#include <QString>

#include <cstdint>
#include <functional>

// -1 in a read-only run: nothing is saved, no setting of the window is stored
// (decided by ReadOnlyCheck and NetWatch).
extern int ReadOnlyMode;
// The program INI (data folder + "/Verzalen.ini") with the per-file sections.
extern QString ProgramIniPath;
// The tick the program started at.
extern std::int64_t StartTick;
// The application's help file (program folder + "/Verzalen.chm").
extern QString ApplicationHelpFile;
// data folder + "/Export_Tk-Anlage.ini", read by the telephone-system export.
extern QString PhoneSystemExportIniPath;

// The address file the run works on. The records own it; the read-only check,
// the reservation's restarts and the expert input sit below them and ask
// through this source, which the records install.
QString OpenAddressFilePath();
void OpenAddressFilePathSourceSet(std::function<QString()> source);

// Who is there to answer a box. A run that ends by itself (a macro with
// AutoEnde=1) still shows the boxes its commands show, but a setting that
// could not be stored is only logged there; a run that works alone
// (makro=sammellast2dta) shows no box at all: its errors go to the debug log
// and the error output. The start-up sets it from the command line.
enum class RunAttendance { Attended, EndsAlone, Alone };
RunAttendance RunAttendanceNow();
void RunAttendanceSet(RunAttendance attendance);
// While one lives the run counts as ending by itself (the idle time-out's
// end), unless it works alone anyway.
class EndingAlone {
public:
    EndingAlone();
    ~EndingAlone();
    EndingAlone(const EndingAlone&) = delete;
    EndingAlone& operator=(const EndingAlone&) = delete;
};

// A failure the run told (a write that did not take, an error nobody was
// there to answer). A run that ends by itself with one ends with exit status
// 1, so that a script that started it can tell; a run the user ends keeps 0.
void RunFailureNote();
bool RunFailureNoted();
// Tests: the next run starts without one.
void RunFailureReset();
