#pragma once
// The address menu's commands that change the number of addresses: a new
// empty address, a copy of the current one, and deleting the marked ones
// (with a copy into the archive file LöschenNach when it is set). They work
// on the main window's record list and field boxes.

// "Adresse &neu anlegen" (Ctrl+N).
void mnuAdrAnlegen_Click();
// The new-address command's word that the list is full (with its sound).
void AddressListFullSay();
// "Adresse &duplizieren".
void mnuAdrDuplizieren_Click();
// "Adresse(n) &löschen" (Ctrl+Y).
void mnuAdrLöschen_Click();

// The most addresses an address file holds.
constexpr int AddressListLimit = 32000;
