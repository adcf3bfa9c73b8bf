#pragma once
// The file manager and the text editor, as the family INI names them.
#include <QString>

// The folder in the file manager: template `DateiManager` of section
// Verknüpfung ("{Ordner}", "{Caption}"), default xdg-open on the folder.
// A file manager that is not installed gets one German message naming the
// folder and the missing program; throws VbError when it fails to start.
void FileManagerOpen(const QString& folder);

// The file in the text editor: program `PrgTxtEdit` of section Verknüpfung,
// default $VISUAL, then $EDITOR, then xdg-open. With waitFlag non-zero waits
// for the editor's end, at most 30 minutes. An editor that is not installed
// gets one German message naming the file and the missing program.
void TextEditorOpen(const QString& filePath, int waitFlag);
