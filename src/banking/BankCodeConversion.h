#pragma once
// The Deutsche Bundesbank's bank-code file (fixed columns: code 1-8, name
// 10-59, check-digit method 151-152) turned into "Kontenprüfung.txt" in the
// data folder, one line of code and method per bank; each bank's shortened
// name is added in front of its entry in the bank catalogue.
#include <QString>

// The conversion of one input file. The new "Kontenprüfung.txt" replaces the
// old one only when it is complete, after the old one has been copied to its
// dated backup; the catalogue gets its names in one write. An empty text when
// all went well, else what failed, in German.
QString BankCodesConvert(const QString& inputPath);

// The back-office menu command: asks for the input file, converts it and
// opens the result in the text editor.
void mnuVertriebKonvertKontenprüf_Click();
