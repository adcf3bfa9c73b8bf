#pragma once
// The other programs of the product family in the menu "&Zusätzliche
// Programme" (mnuPrg 0 to 3: this program, notes, planner, diary).
#include <QString>

// The program's file name on this system for entry 0 to 3.
QString CompanionProgramFile(int index);
// Hides the running program's own entry.
void CompanionProgramsMenuUpdate();
// Starts the program of that entry; when it is not installed, says where to get it.
void CompanionProgramStart(int index);

// The caption of a companion program in the programs menu.
QString CompanionProgramCaption(int index);
