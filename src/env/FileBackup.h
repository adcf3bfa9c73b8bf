#pragma once
// One safety copy of a file in the temp folder, kept while the file is being
// rewritten: mode 1 before the write makes it, mode 0 after the written file
// was read back and found correct removes it. Files below 150 bytes get none.
//
// The copy's name comes from the file's full path (base name and a hash of
// the path), so files of one name in two folders keep a copy each. A new copy
// is written under a temporary name and only renamed over the old one once
// complete. False when a copy was needed and could not be made: the caller
// must not go on writing without it.
#include <QString>

bool FileBackup(const QString& path, int mode);
// Where FileBackup keeps the copy of that file.
QString FileBackupPath(const QString& path);
