#pragma once
// Every folder's menu commands, connected to the window's entries by name.
class WindowMenu;

void FolderCommandsRegister(WindowMenu& menu);
