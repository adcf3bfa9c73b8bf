#pragma once
// Program-wide values of the address file and the main window that many
// subsystems read: set once unless their owner says otherwise. Flags follow
// the forms' convention: -1 true, 0 false.
#include "records/DataFilePath.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int FieldCount = 36;

// The open address file: full path (its name with extension names its per-file
// section and its reservation), title (shown in the caption, written as the
// title line) and -1 while the record list holds unsaved changes.
extern QString DataFilePath;
extern QString DataFileTitle;
extern int DataModified;
// -1 in a read-only run: nothing is saved, no setting of the window is stored
// (decided by ReadOnlyCheck, NetWatch and Main::ReadOnlySet).
extern int ReadOnlyMode;

// The program INI (data folder + "/Verzalen.ini") with the per-file sections,
// the templates INI and the transfer INI.
extern QString ProgramIniPath;
extern QString TemplatesIniPath;
extern QString TransferIniPath;
extern QString CommandLine;
extern std::int64_t StartTick;

// The separator of a record line (TAB) and the fields of the last RecordSplit.
extern QString FieldSeparator;
extern std::array<QString, FieldCount> RecordFields;

// The field box that last had the focus; ActiveFieldValid -1 once one had.
extern int ActiveFieldIndex;
extern int ActiveFieldValid;
// Set by the selection form while it marks rows: the list click shows nothing.
extern int SelectionRunning;
// The next delete asks no question (cut, merging two addresses).
extern int DeleteWithoutQuestion;
// Long jobs over the list switch photo loading off while they run.
extern int PhotoLoadingOff;
// The last key typed in the main window; 27 stops a long loop.
extern int LastKeyAscii;
// Minutes without user activity, and the limit after which the program ends (0 never).
extern float IdleMinutes;
extern float IdleLimitMinutes;
