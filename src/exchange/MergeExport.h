#pragma once
// The selected addresses as TAB-separated text on the clipboard, and the
// mail-merge data file Seriendruck.txt (a header line of the field captions,
// then the record lines), whose place is kept in "SeriendruckExp" of the
// program's section of the family INI.
#include <QString>
#include <QStringList>

#include <vector>

// With more than one marked line a header of the captions, each followed by
// a TAB; then every marked line as it is stored, each with CR LF.
QString TabSeparatedClipboardText(const QStringList& captions, const QStringList& lines,
                                  const std::vector<bool>& marks);

// "Adresse(n) tab-getrennt in Zwischenablage...".
void mnuExportZA_Click();
// "&Seriendruck-Datei erstellen...".
void mnuExpSeriendruck_Click();
