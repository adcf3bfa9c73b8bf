#pragma once
// The office's entries of the main menu, connected by name.
class WindowMenu;

void OfficeCommandsRegister(WindowMenu& menu);
