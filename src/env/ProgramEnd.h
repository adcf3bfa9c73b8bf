#pragma once
// The one orderly way out of a run, and the restarts.
#include <QStringList>

#include <functional>

// True while ProgramEnd closes the windows: a window's close handler then
// knows the program, not the user, closes it, and runs no end commands.
bool UnloadByProgram();
void setUnloadByProgram(bool on);

// Closes every window as the program, lets pending events run and ends the
// process with ProgramEndExitCode(). Never returns.
[[noreturn]] void ProgramEnd();
// 1 when the run ends by itself (RunAttendanceNow, RunState.h) after it told
// a failure (RunFailureNoted), otherwise 0.
int ProgramEndExitCode();
// As ProgramEnd, and starts the program again with the same arguments once
// this run has let go of its single-instance socket. Never returns.
[[noreturn]] void ProgramEndAndRestart();
// After the data-folder pointer moved: releases the reservation of the open
// file, writes the exit statistics and starts the program again without
// arguments, so that it takes its data folder from the key OrdnerDat. Never
// returns; when the new run cannot start, the reservation is taken again and
// VbError 75 tells the caller, whose run goes on.
[[noreturn]] void RestartAfterFolderMove();

// What ends the process (default: leaves at once with the code). Tests
// install one that throws, to see the end without losing the test process.
using ProcessEnder = std::function<void(int exitCode)>;
void setProcessEnder(ProcessEnder ender);
// What starts the program again with the given arguments (default:
// QProcess::startDetached of this executable). Returns whether it started.
using Restarter = std::function<bool(const QStringList& arguments)>;
void setRestarter(Restarter restarter);

// What the end lets go of before the process goes, and takes again when a
// restart fails: the single-instance socket (stop, start) and the
// reservation of the open address file (NetWatch's mode 0 lets go, 1 takes
// it). Installed by env/multiuser as the program loads (SingleInstance.cpp,
// NetWatch.cpp); the end goes on without one that is not.
void ProgramEndInstanceServerSet(void (*stop)(), bool (*start)());
void ProgramEndReservationSet(void (*netWatch)(int mode, const QString& fileName));
