#pragma once
// The main menu entries of the banking folder.
class WindowMenu;

void BankingCommandsRegister(WindowMenu& menu);
