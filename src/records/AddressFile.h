#pragma once
// Writing the address file safely, and the state of the file last opened.
#include <QString>
#include <QStringList>

#include <functional>

// The last opening stopped at the record limit while more records followed:
// the file is used read-only, so that a save cannot drop them.
extern bool DataFileCutAtLimit;
// True while Daten_Öffnen reads the file: the list is not yet the file's, so
// a save that pending events start meanwhile must not write it.
extern bool DataFileLoading;

// Loads DataFilePath into the record list with everything that belongs to
// the file; releases its reservation; saves the list when it was changed
// (storing tab page and position); and the menu command "Speichern".
void Daten_Öffnen();
// What the opening runs for captions that depend on the file (set at start).
void FileOpenedCaptionsSet(std::function<void()> apply);
void Daten_Schließen();
void DataFileSave();
void PulSichern_Click();

// Writes the title line and the lines into a new file beside `path` (its
// permissions taken over), reads that back and compares: 0 all lines equal,
// 1 a line differs, 2 the number of lines differs. Only a file that compared
// equal is renamed over `path`; otherwise it is removed and `path` stays as
// it was. A line that would not stand in the file as itself is changed as
// AddressFileLine says, in `lines`, and its index listed. Throws VbError when
// the file cannot be written or renamed.
struct AddressFileWriteResult {
    int comparison = 0;
    bool replaced = false;
    QList<int> fixedLines;
};
AddressFileWriteResult AddressFileWrite(const QString& path, const QString& titleLine, QStringList& lines);

// An item as the file can hold it: a CR LF inside as "°°", a lone CR or LF as
// a blank, a character Windows-1252 lacks as "?" (what the file would hold).
QString AddressFileLine(const QString& item);

// How a line read back compares with the lines meant (the title line is not
// compared): 0, 1 or 2 as above.
int AddressFileCompare(const QStringList& readBack, const QStringList& lines);
