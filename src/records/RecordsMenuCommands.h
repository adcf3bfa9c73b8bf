#pragma once
// Connects the address and file menu commands of this folder to the main
// window's menu entries.
class MainMenu;

void RecordsMenuCommandsConnect(MainMenu& menu);
