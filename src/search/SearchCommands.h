#pragma once
// The main window's finding and selecting commands, wired by entry name.
class WindowMenu;

void SearchCommandsRegister(WindowMenu& menu);
