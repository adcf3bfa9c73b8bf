#pragma once
// Connects the address-file and record commands of the records folder to
// their entries of the main window's menus.
class MainMenu;

void MainRecordCommandsConnect(MainMenu& menu);
