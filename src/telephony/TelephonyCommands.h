#pragma once
// Connects the dial command and the phone exports to the window's menu
// entries by name.
class WindowMenu;

void TelephonyCommandsRegister(WindowMenu& menu);
