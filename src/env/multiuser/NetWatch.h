#pragma once
// Multi-user reservation and read-only use. Several users may share one data
// folder; NetWatch.ini there records who holds which address file. A run is
// either one that may write, or a read-only one that saves nothing.
#include "env/RunState.h"

#include <QString>

// ReadOnlyMode (MainGlobals.h) is -1 in a read-only run: nothing is saved, the
// debug log writes nothing. Reset only by ReadOnlyCheck when an address file
// is opened.
// The reservation key name of the file another user held when this run
// became read-only through NetWatch; empty otherwise.
extern QString HeldFileName;

// Decides the installation's reasons for read-only use: "readonly" in the
// command line, an address file (or its folder) without write permission,
// ReadOnly.txt in the program folder, a family INI that cannot be written.
void ReadOnlyCheck();
// Mode 1 checks and takes the reservation of `fileName` (name with extension),
// mode 0 releases it; the name is capitalised in place. Another user's
// reservation makes the user choose between a read-only run and no run.
void NetWatch(int mode, QString& fileName);
void NetWatch(int mode, const QString& fileName);
// One check of the held file (every tick of the main window's clock): once
// the holder has left, offers a restart with write access. In a run that
// holds a reservation it first renews the run's sign of life (NetWatchKeepAlive).
void RestartForWriteAccess();
// Every 10 minutes of the program's clock, writes the sign of life into the
// reservation this run holds, so that it does not lapse while the run goes on.
void NetWatchKeepAlive();

// NetWatch.ini in the data folder.
QString netWatchIniPath();
