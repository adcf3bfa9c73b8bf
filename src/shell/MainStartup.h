#pragma once
// Globals the main window's start-up sets for the rest of the program.
#include "MainGlobals.h"

#include <QString>

#include <array>

// The field number shown at each position of a field list (the general export).
extern std::array<int, FieldCount> FieldDisplayOrder;
// data folder + "/Export_Tk-Anlage.ini", read by the telephone-system export.
extern QString PhoneSystemExportIniPath;
// The field whose context menu is open, -1 when none.
extern int PopupFieldIndex;
// The application's help file (program folder + "/Verzalen.chm").
extern QString ApplicationHelpFile;
