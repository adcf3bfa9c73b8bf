#pragma once
// The main menu entries of the settings folder: "&Einstellungen..." and
// "Korvins-Verzalen im Inter&net / Updates...".
class WindowMenu;

void SettingsCommandsRegister(WindowMenu& menu);
// Opens the settings dialog; afterwards the window stores and re-applies
// its display settings and the open file's switches.
void mnuSetup_Click();
// Opens the update dialog; when it has started an installation, the
// program saves and ends.
void mnuHlpWeb_Click();
