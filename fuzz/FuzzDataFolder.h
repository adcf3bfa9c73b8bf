#pragma once
// A data folder of the run's own, with its "Kataloge" folder, for targets
// that read and write the files of a data folder (in memory where it can be).
#include "env/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace fuzz {

inline const QString& dataFolder() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/verzalen-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/verzalen-fuzz-XXXXXX"));
    static const QString path = [] {
        FolderState& f = folders();
        f.DataFolder = dir.path();
        f.ConfigFolder = dir.path();
        f.ProgramFolder = dir.path();
        f.TempFolder = dir.path();
        f.initialised = true;
        QDir().mkpath(dir.path() + QStringLiteral("/Kataloge"));
        return dir.path();
    }();
    return path;
}

} // namespace fuzz
