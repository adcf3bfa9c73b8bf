#pragma once
// The other programs of the product family in the menu "&Zusätzliche
// Programme" (mnuPrg 0 to 3: this program, notes, planner, diary). Each
// program records its folder in its own section of the family INI when it
// runs; that record is how the others find it.
#include <QString>

// The table entry of program 0 to 3: "section;executable". Entries 1 to 3
// may be replaced by Programm1..Programm3 of [Allgemein] of the family INI
// ("section;executable;display name").
QString CompanionProgramEntry(int index);
// The name shown when the program is missing ("Verzalen" for entry 0).
QString CompanionProgramDisplayName(int index);
// The executable's file name of entry 0 to 3.
QString CompanionProgramFile(int index);
// The full path of the executable, "" when the folder is not recorded or the
// file is not there.
QString CompanionProgramPathGet(int index);
// Hides the running program's own entry (never shows one again).
void CompanionProgramsMenuUpdate();
// Starts the program of that entry in its own folder; when it is not
// installed, says where to get it.
void CompanionProgramStart(int index);

// The caption of a companion program in the programs menu.
QString CompanionProgramCaption(int index);
