#pragma once
// Connects the address and file menu commands of this folder to the window's
// menu entries by name.
class WindowMenu;

void RecordsCommandsRegister(WindowMenu& menu);
