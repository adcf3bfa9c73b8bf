#pragma once
// Whether a file may be written, asked before a job writes it, so that a job
// that writes several files can refuse before the first.
#include <QString>

// A file or folder nobody may write to (no write permission for anybody, the
// counterpart of the read-only attribute, which binds root too) or that this
// user may not write. False for one that does not exist.
bool FileWriteProtected(const QString& path);

// Whether the file can be replaced as the safe writers do it: opened for
// writing as it stands, and a new file made in its folder (for the lock and
// the copy renamed over it). Changes neither the file nor the folder's
// content. "" when it can, else the system's reason.
QString FileReplaceProbe(const QString& path);

// Whether a new file can be made in the folder: a real file is made there and
// removed again, which alone tells a read-only mount, a folder of another
// owner, a file standing where the folder should be or (for root, whom the
// permission bits do not bind) any of these. "" when it can, else the reason.
QString FolderCreateProbe(const QString& folder);
