#pragma once
// Connects the template commands of this folder to the window's menu entries.
class WindowMenu;

void TemplatesCommandsRegister(WindowMenu& menu);
