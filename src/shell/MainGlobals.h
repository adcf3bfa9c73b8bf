#pragma once
// Globals the main window sets at its start and every subsystem reads.
#include <QString>

// The program's command line as it was started (arguments joined by blanks).
extern QString CommandLine;
// The program INI: the data folder + "/Verzalen.ini".
extern QString ProgramIniPath;
