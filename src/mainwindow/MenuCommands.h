#pragma once
// The main window's small menu commands: preparing the menus "&Adresse" and
// "&Weiteres" when they open, the fax number and file names, the special
// pass over neighbouring addresses, the help menu, and connecting every
// command of this folder to its menu entry.
class MainMenu;

void PulBearbeiten_Click();
void mnuWeiteres_Click();
void mnuDateinameEinfg_Click();
void mnuTempDo_Click();
void PulZFax_Click();
void mnuPrg_Click(int index);
void PulAnleitung_Click();
void mnuAGB_Click();
void PulInfo_Click();

// Connects the commands of the menus, links, photo and help to their entries.
void MainMenuCommandsConnect(MainMenu& menu);
