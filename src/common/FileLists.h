#pragma once
// Files of a folder by Windows masks ("*.txt", "*.*", "a?.dat"), matched
// ignoring case, in the order of their names. Folders are never listed.
#include <QString>
#include <QStringList>

// True when the file name matches the mask ignoring case: "*" any run, "?" one
// character; "*.*" matches every name and "x.*" a name without extension too.
bool FileMaskMatches(const QString& fileName, const QString& mask);

// Names (no folder) of the files in `folder` that match `mask`, sorted by name
// ignoring case. Hidden files are included unless `normalOnly`. A missing
// folder gives none; one that cannot be read throws VbError::kPathFileAccess.
QStringList FolderFileNames(const QString& folder, const QString& mask, bool normalOnly = false);

// Masks separated by ";" (empty: "*.*"). With a separator: every matching name
// followed by it ("a.txt;b.txt;"); a file matching two masks comes twice. With
// an empty separator: the number of names, as text.
QString FileListGet(const QString& folder, const QString& maskList, const QString& separator);

// Mode 0 the number of matching files, 1 their total size in bytes, any other 0.
double FolderFilesCount(const QString& folder, const QString& mask, int mode);
