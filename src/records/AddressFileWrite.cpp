#include "AddressFile.h"

#include "RecordLine.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

bool DataFileCutAtLimit = false;

namespace {

constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kDeviceIo = 57;

QByteArray encodeFile(const QString& titleLine, const QStringList& lines) {
    qsizetype size = titleLine.size() + 2;
    for (const QString& l : lines)
        size += l.size() + 2;
    QString text;
    text.reserve(size);
    text += titleLine;
    text += QLatin1String("\r\n");
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return cp1252::encode(text);
}

} // namespace

QString AddressFileLine(const QString& item) {
    QString line = RecordLineSafe(item);
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF)) {
            line = cp1252::decode(cp1252::encode(line));
            break;
        }
    }
    return line;
}

int AddressFileCompare(const QStringList& readBack, const QStringList& lines) {
    int result = 0;
    int counter = -2;
    for (const QString& line : readBack) {
        ++counter;
        if (counter >= 0 && (counter >= lines.size() || line != lines[counter]))
            result = 1;
    }
    if (counter != lines.size() - 1)
        result = 2;
    return result;
}

AddressFileWriteResult AddressFileWrite(const QString& path, const QString& titleLine, const QStringList& lines) {
    const QFileInfo target(path);
    const QByteArray bytes = encodeFile(titleLine, lines);

    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open())
        throw VbError(QFileInfo(target.absolutePath()).isWritable() ? kPathFileAccess : kPermissionDenied, path);
    if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        throw VbError(kDeviceIo, path);
    if (target.exists())
        temp.setPermissions(QFile(path).permissions());
    temp.close();

    // Read back what is on the disk, not what is in memory.
    QFile check(temp.fileName());
    if (!check.open(QIODevice::ReadOnly))
        throw VbError(kPathFileAccess, temp.fileName());
    const QByteArray readBack = check.readAll();
    check.close();

    AddressFileWriteResult result;
    if (readBack != bytes)
        result.comparison = AddressFileCompare(textfile::splitLines(cp1252::decode(readBack)), lines);
    if (result.comparison == 0 && readBack != bytes)
        result.comparison = 1; // equal lines but other bytes: the line ends are broken
    if (result.comparison != 0)
        return result;

    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw VbError(kPermissionDenied, path);
    temp.setAutoRemove(false);
    result.replaced = true;
    return result;
}
