#pragma once
// The online trade commands in their least form: "&Suche unerledigtes"
// starts the selection window's job "101" (unfinished auction deals).
class WindowMenu;

void mnuEbayUnerledigt_Click();
void TradeCommandsRegister(WindowMenu& menu);
