#include "env/FileBackup.h"

#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {
constexpr qint64 kSmallestBackedUp = 150;
}

QString FileBackupPath(const QString& path) {
    const QString local = QFileInfo(LocalPath(path)).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(local.toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
    const QString base = PathPart(local, 1);
    FoldersEnsure();
    return paths::join(TempFolder(), (base.isEmpty() ? QString() : base + u'_') + QString::fromLatin1(hash) +
                                         QStringLiteral(".bak"));
}

bool FileBackup(const QString& path, int mode) {
    DebugLog(QStringLiteral(" File_Bak: Init '") + path + QStringLiteral("' ") + QString::number(mode));
    WaitCursor hourglass;
    const QString local = LocalPath(path);
    const QFileInfo info(local);
    if (!info.isFile() || info.size() < kSmallestBackedUp) return true;
    const QString backup = FileBackupPath(path);
    DebugLog(QStringLiteral(" File_Bak: New Bak '") + backup + QStringLiteral("' "));
    if (mode != 1) {
        if (QFileInfo::exists(backup)) {
            DebugLog(QStringLiteral(" File_Bak: Kill old '") + backup + QStringLiteral("' "));
            QFile::remove(backup);
        }
        return true;
    }
    DebugLog(QStringLiteral(" File_Bak: Copy '") + path + QStringLiteral("' -> '") + backup + u'\'');
    const QString partial = backup + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(local, partial) || QFileInfo(partial).size() != info.size()) {
        QFile::remove(partial);
        DebugLog(QStringLiteral(" File_Bak: Copy failed '") + backup + u'\'');
        return false;
    }
    // rename(2) replaces the old copy in one step: there is always one whole copy.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(backup).constData()) != 0) {
        QFile::remove(partial);
        DebugLog(QStringLiteral(" File_Bak: Rename failed '") + backup + u'\'');
        return false;
    }
    return true;
}
