#pragma once
// The steps the exports for other programs (Pegasus Mail, the quick export)
// share: a settings file of their own in the data folder ([Export] "Datei",
// "Last", "Exe"), the question for the target file with the time since the
// last export, writing the file whole, and what follows a written file.
#include <QString>
#include <QStringList>

struct ProgramExport {
    QString settingsPath; // the export's INI in the data folder
    QString title;
    QString defaultTarget;
    int helpTopic = 0;
};

// "" or CR LF CR LF "Letzter Export vor <duration>." when "Last" holds a date.
QString ProgramExportLastNote(const QString& settingsPath);
// The same note for a stored time of the last export, whatever key holds it.
QString LastExportNote(const QString& lastText);
// Asks for the target file; "" when the answer is empty (or cancelled). A
// name without a folder lies in the data folder: the program folder, the
// current folder of a started program, is no place to write.
QString ProgramExportTargetAsk(const ProgramExport& job);
// The answer to a target question as a path: mapped, and a name without a
// folder in the data folder.
QString ExportTargetPath(const QString& answer);
// Writes the lines (each with CR LF) as the file's whole content; false when
// it could not, and the file is then as it was.
bool ProgramExportWrite(const QString& target, const QStringList& lines);
// Tells the user that the target could not be written.
void ProgramExportFailed(const ProgramExport& job, const QString& target);
// After a written file: "Datei" and "Last" stored; in development runs the
// file opened in the text editor. Returns "Exe" (written empty when missing).
QString ProgramExportDone(const ProgramExport& job, const QString& target);
// A line break inside a column would end the address's line early.
QString ProgramExportOneLine(const QString& text);
