#include "platform/WriteAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool FileWriteProtected(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return false;
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & anyWrite) || !info.isWritable();
}

QString FileReplaceProbe(const QString& path) {
    QFile file(path);
    // Appending nothing leaves the bytes and the times as they are.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return file.errorString();
    file.close();
    return FolderCreateProbe(QFileInfo(path).absolutePath());
}

QString FolderCreateProbe(const QString& folder) {
    // Removed again when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.probe.XXXXXX"));
    if (!probe.open()) return probe.errorString();
    return {};
}
