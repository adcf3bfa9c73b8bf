#pragma once
// The main menu entries of the journal folder.
class WindowMenu;

void JournalCommandsRegister(WindowMenu& menu);
