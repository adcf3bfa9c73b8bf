#pragma once
// Removing files out of the way. A file list is one text in which every full
// path is followed by the character 0 (the list may end with two of them).
#include <QString>
#include <QStringList>

// The paths of such a list; empty entries are skipped.
QStringList FileListEntries(const QString& fileList);

// Moves each file into the temp folder under its own name, or name(01).ext,
// name(02).ext ... when that is taken (beyond 99 too): nothing there is ever
// overwritten, and a file is deleted only once its copy is stored whole (a
// copy whose original cannot be deleted goes again). A file that cannot be
// moved stays where it is.
void FilesToTempMove(const QString& fileList);
// The first half of such a move, for a caller that must know whether a file
// went: its whole copy in the temp folder under the name the move would give
// it; "" when none could be made (nothing is left there then).
QString FileToTempCopy(const QString& path);

// Moves each file to the desktop trash; with keepCopy a copy goes into the
// temp folder first (replacing one of that name). Failures are ignored.
void FilesRecycle(const QString& fileList, bool keepCopy);
