#pragma once
// The export menu's entries of this folder: the address text through a mask,
// the birthdays for the planner, Pegasus Mail and the quick export, the
// clipboard and the mail-merge file.
class WindowMenu;

void ExportCommandsRegister(WindowMenu& menu);
