#pragma once
// The task list of an address file: its file "Aufgaben_<file>.txt" in the data
// folder, one task a line of four fields each followed by a TAB (index with at
// least five digits, name, status "<level> <name>", text with "~" for line
// breaks), and the status levels named by the file setting StatusTypen.
#include <QString>
#include <QStringList>

#include <optional>

QString TaskFilePathFor(const QString& dataFolder, const QString& addressFile);

// "- (wird gelöscht),erledigt,zurückgestellt,offen,dringend,schnellstmöglich"
QString TaskStatusTypesDefault();
// The names of levels 0 to 5, trimmed; "?" for a missing one.
QStringList TaskStatusNames(const QString& statusTypes);

// The number a Status field begins with; 0 when it begins with no digit.
int TaskStatusNumber(const QString& statusField);
// An index as the file writes it: its number value with at least five digits.
QString TaskKey(const QString& index);
// The four cells of a row text, missing ones empty.
QStringList TaskCells(const QString& rowText);
// A row text from its cells: a TAB or line break inside a cell would split
// the line, so the text's line breaks become "~" and every other TAB, CR or LF
// a blank.
QString TaskRowText(const QString& index, const QString& name, const QString& status, const QString& text);
// Surname, and ", " and first name when there is one.
QString TaskName(const QString& surname, const QString& firstName);

// What "&Speichern" writes: the rows above level 0, in their order.
QStringList TaskLinesToSave(const QStringList& rows);

// The task file as read at opening: its non-empty lines; `unreadable` when
// the file exists but could not be read (it must then not be written over).
struct TaskFileContent {
    QStringList lines;
    bool exists = false;
    bool unreadable = false;
    QString error;
};
TaskFileContent TaskFileRead(const QString& path);
// Writes the lines (CR LF each) through a temporary file renamed over the
// old one; throws VbError when that fails, the old file left as it was.
void TaskFileWrite(const QString& path, const QStringList& lines);
