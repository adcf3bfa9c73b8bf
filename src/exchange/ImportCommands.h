#pragma once
// Wires the vCard export and the imports (vCard, address list, clipboard)
// into the main window's menu by name.
class WindowMenu;

void ImportCommandsRegister(WindowMenu& menu);
