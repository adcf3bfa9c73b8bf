#pragma once
// The file manager and the text editor, as the family INI names them.
#include <QString>

// The folder in the file manager: template `DateiManager` of section
// Verknüpfung ("{Ordner}", "{Caption}"), default xdg-open on the folder.
// Throws VbError when the file manager cannot be started.
void FileManagerOpen(const QString& folder);

// The file in the text editor: program `PrgTxtEdit` of section Verknüpfung,
// default $VISUAL, then $EDITOR, then xdg-open. With waitFlag non-zero waits
// for the editor's end, at most 30 minutes.
void TextEditorOpen(const QString& filePath, int waitFlag);
