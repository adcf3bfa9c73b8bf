#pragma once
// The "&Datei" menu's commands that switch between address files and manage
// the open one. A switch first offers to save the changes; when that save
// fails, the switch does not happen and the changes stay.

// "Ö&ffnen..." (Ctrl+O).
void PulÖffnen_Click();
// "Neu &anlegen...".
void PulAnlegen_Click();
// "&Hinzufügen...": the records of another file appended to the list.
void mnuDateiHinzufügen_Click();
// "&Beschreiben...": the file's title.
void mnuDateiBeschreiben_Click();
// The recent files, index 0 to 5.
void mnuZuletzt_Click(int index);
