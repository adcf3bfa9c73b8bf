#include "env/FileBackup.h"

#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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
    // The old copy is replaced in one step: there is always one whole copy.
    QString why;
    if (!FileCopyWhole(local, backup, &why)) {
        DebugLog(QStringLiteral(" File_Bak: Copy failed '") + backup + QStringLiteral("' ") + why);
        return false;
    }
    return true;
}
