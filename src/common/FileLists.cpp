#include "common/FileLists.h"

#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString folderWithoutSeparator(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(u'\\') || f.endsWith(u'/')))
        f.chop(1);
    return LocalPath(f);
}

QRegularExpression maskExpression(const QString& mask) {
    QString pattern;
    for (const QChar c : mask) {
        if (c == u'*')
            pattern += QLatin1String(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

bool FileMaskMatches(const QString& fileName, const QString& mask) {
    const QString m = Trim(mask);
    if (m.isEmpty()) return false;
    if (m == QLatin1String("*.*") || m == QLatin1String("*")) return true;
    if (maskExpression(m).match(fileName).hasMatch()) return true;
    // As on Windows, "name.*" also finds "name" without an extension.
    return m.endsWith(QLatin1String(".*")) && !fileName.contains(u'.') &&
           maskExpression(m.left(m.size() - 2)).match(fileName).hasMatch();
}

QStringList FolderFileNames(const QString& folder, const QString& mask, bool normalOnly) {
    const QString path = folderWithoutSeparator(folder);
    const QFileInfo info(path);
    if (!info.isDir()) return {};
    if (!info.isReadable() || !info.isExecutable()) throw VbError(VbError::kPathFileAccess, path);
    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
    if (!normalOnly) filters |= QDir::Hidden | QDir::System;
    QStringList names;
    const QStringList entries = QDir(path).entryList(filters, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : entries)
        if (FileMaskMatches(name, mask)) names << name;
    return names;
}

QString FileListGet(const QString& folder, const QString& maskList, const QString& separator) {
    const QString masks = maskList.isEmpty() ? QStringLiteral("*.*") : maskList;
    QString joined;
    int count = 0;
    for (const QString& mask : masks.split(u';')) {
        if (mask.isEmpty()) continue;
        for (const QString& name : FolderFileNames(folder, mask)) {
            joined += name + separator;
            ++count;
        }
    }
    return separator.isEmpty() ? QString::number(count) : joined;
}

double FolderFilesCount(const QString& folder, const QString& mask, int mode) {
    WaitCursor hourglass;
    QCoreApplication::processEvents();
    double total = 0;
    try {
        const QString path = folderWithoutSeparator(folder);
        const QStringList names = FolderFileNames(folder, mask.isEmpty() ? QStringLiteral("*.*") : mask);
        for (const QString& name : names) {
            if (mode == 0)
                total += 1;
            else if (mode == 1)
                total += double(QFileInfo(QDir(path).filePath(name)).size());
        }
    } catch (const VbError&) {
        // A folder that cannot be read counts what was reached: nothing.
    }
    return total;
}
