#pragma once
// Connects the field commands of this folder to the window's menu entries.
class WindowMenu;

void FieldsCommandsRegister(WindowMenu& menu);
