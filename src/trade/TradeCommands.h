#pragma once
// The menu entries of the trade commands, connected by name.
class WindowMenu;

void TradeCommandsRegister(WindowMenu& menu);
