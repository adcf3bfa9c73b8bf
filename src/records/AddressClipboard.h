#pragma once
// Addresses through the clipboard as plain text: a header line, then the
// record lines of the marked addresses, each with CR LF. The paste takes
// only a text that begins with exactly that header line.
#include <QString>

// "Korvins-Verzalen / Kopie für Zwischenablage" and CR LF.
QString AddressClipboardHeader();

// "Adresse(n) &kopieren", "Adresse(n) &ausschneiden", "Adresse(n) &einfügen".
void mnuAdrKopieren_Click();
void mnuAdrAusschneiden_Click();
void mnuAdrEinfügen_Click();
// Appends the current address to the archive file LöschenNach.
void mnuAdrKopierenNach_Click();
// 0: a command line that opens the address file, 1: that also finds the
// current address by its index; into the clipboard.
void mnuAdrLink_Click(int index);
