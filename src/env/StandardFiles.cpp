#include "env/StandardFiles.h"

#include "env/Folders.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString StandardFilesFolder() {
    return paths::findCaseInsensitive(ProgramFolder(), QStringLiteral("datafolder"));
}

int StandardFilesPut(const QString& dataFolder, const QString& fromFolder) {
    if (dataFolder.isEmpty() || fromFolder.isEmpty() || !QFileInfo(dataFolder).isDir()) return 0;
    const QDir source(fromFolder);
    const QStringList names = source.entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    int put = 0;
    for (const QString& name : names) {
        // "Anschrift.Msk" of the user's is the same mask as our "Anschrift.msk".
        if (QFileInfo::exists(paths::findCaseInsensitive(dataFolder, name))) continue;
        // QFile::copy refuses an existing target, so a file that appears
        // meanwhile is kept too.
        const QString target = paths::join(dataFolder, name);
        if (!QFile::copy(source.filePath(name), target)) continue;
        // An installed program folder is read-only; the user's copy is not.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
        ++put;
    }
    return put;
}
