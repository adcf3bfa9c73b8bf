#pragma once
class WindowMenu;
void PrintingCommandsRegister(WindowMenu& menu);
