/*
 * Fills the FolderState that folders() returns and creates its four folders, so that code reading
 * it later finds them there.
 */
#pragma once
// Points the run's folders at test folders, without the folder set-up.
#include "env/Folders.h"

#include <QDir>

namespace shelltest {

inline void useFolders(const QString& root, const QString& dataFolder = {}) {
    FolderState& f = folders();
    f.ProgramFolder = root + QStringLiteral("/prg");
    f.ConfigFolder = root + QStringLiteral("/cfg");
    // A given data folder may lie outside root; the copy and the log path below are taken from it,
    // so it is set first.
    f.DataFolder = dataFolder.isEmpty() ? root + QStringLiteral("/dat") : dataFolder;
    f.TempFolder = root + QStringLiteral("/tmp");
    f.DataFolderCopy = f.DataFolder;
    f.DebugLogPath = f.DataFolder + QStringLiteral("/Debug.txt");
    f.DataFolderParameter.clear();
    f.initialised = true;
    for (const QString& d : {f.ProgramFolder, f.ConfigFolder, f.DataFolder, f.TempFolder})
        QDir().mkpath(d);
}

} // namespace shelltest
