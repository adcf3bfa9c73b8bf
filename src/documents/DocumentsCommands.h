#pragma once
// The main menu's entries of the documents folder, by entry name.
class WindowMenu;

void DocumentsCommandsRegister(WindowMenu& menu);
