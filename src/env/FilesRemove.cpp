#include "env/FilesRemove.h"

#include "common/FilePaths.h"
#include "env/Folders.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString freeTempName(const QString& path) {
    const QString name = PathPart(path, 3);
    QString target = paths::join(TempFolder(), name);
    if (!QFileInfo::exists(target)) return target;
    const QString base = PathPart(path, 1);
    const QString ext = PathPart(path, 2);
    for (int n = 1;; ++n) {
        target = paths::join(TempFolder(), base + QStringLiteral("(%1)").arg(n, 2, 10, QLatin1Char('0')) +
                                               (ext.isEmpty() ? QString() : u'.' + ext));
        if (!QFileInfo::exists(target)) return target;
    }
}

} // namespace

QStringList FileListEntries(const QString& fileList) {
    QStringList entries;
    for (const QString& entry : fileList.split(QChar(0)))
        if (!entry.isEmpty()) entries << entry;
    return entries;
}

void FilesToTempMove(const QString& fileList) {
    const QStringList entries = FileListEntries(fileList);
    if (entries.isEmpty()) return;
    FoldersEnsure();
    for (const QString& entry : entries) {
        const QString source = LocalPath(entry);
        if (!QFileInfo(source).isFile()) continue;
        const QString copy = FileToTempCopy(source);
        if (!copy.isEmpty() && !QFile::remove(source)) QFile::remove(copy);
    }
}

QString FileToTempCopy(const QString& path) {
    FoldersEnsure();
    const QString target = freeTempName(path);
    return FileCopyWhole(path, target) ? target : QString();
}

void FilesRecycle(const QString& fileList, bool keepCopy) {
    const QStringList entries = FileListEntries(fileList);
    if (entries.isEmpty()) return;
    FoldersEnsure();
    // Without the data home folder the desktop trash cannot be found, and the
    // files would land in a "files" folder of the current folder instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const QString& entry : entries) {
        const QString source = LocalPath(entry);
        if (keepCopy && QFileInfo(source).isFile()) {
            const QString copy = paths::join(TempFolder(), PathPart(source, 3));
            QFile::remove(copy);
            QFile::copy(source, copy);
        }
        QFile::moveToTrash(source);
    }
}
