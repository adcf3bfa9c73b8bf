#pragma once
// What the mask editor decides without its window: the entries its list
// offers, the texts of its "Position" panel, which file a mask is saved to
// and read from, and whether a chosen file lies in the data folder.
#include <QString>
#include <QStringList>

// The list "Platzhalter / Texte": a placeholder for each field caption, the
// fixed texts and derived placeholders, the tab stops, and the order number
// on the maker's own machine; in alphabetical order ignoring case, entries
// equal ignoring case once.
QStringList MaskEditorEntries(const QStringList& fieldCaptions, bool makerMachine);

// Entries of the list that set tab stops, which line up only in a
// fixed-width font.
bool MaskEntryIsTabStop(const QString& entry);

struct MaskPositionTexts {
    QString text;
    QString toolTip;
};
// The "Position" panel for a text and its caret (SelStart, 0 before the
// first character): line, position from 1 and length, or "keine Eingaben".
MaskPositionTexts MaskPositionFor(const QString& text, int selStart);

// The mask name of a path: the file name without folder and extension.
QString MaskNameOf(const QString& path);
// The file "&Speichern" writes for a mask name: the existing mask file of
// that name in the data folder in whatever letter case it has, else
// "<name>.Msk" there, so that one mask never becomes two files.
QString MaskSavePath(const QString& dataFolder, const QString& maskName);
// A file chosen in a dialog, put into the data folder under its own name
// (again an existing file of that name in any letter case).
QString MaskPathInDataFolder(const QString& dataFolder, const QString& chosenPath);
// Whether the chosen file lies directly in the data folder (the same folder,
// however it is spelled or linked).
bool MaskFileInDataFolder(const QString& chosenPath, const QString& dataFolder);

// The editor's text of a mask file's content: the line breaks at its end
// dropped, the start kept.
QString MaskEditorTextOf(const QString& fileText);
