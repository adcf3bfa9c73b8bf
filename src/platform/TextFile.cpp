#include "TextFile.h"

#include "Codec.h"
#include "VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace textfile {

namespace {

[[noreturn]] void raiseOpenError(const QFileDevice& f, const QString& path, bool forWrite = false) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).exists()) throw VbError(VbError::kPathNotFound, path);
    if (!forWrite && !QFileInfo::exists(path)) throw VbError(VbError::kFileNotFound, path);
    if (f.error() == QFileDevice::PermissionsError) throw VbError(VbError::kPermissionDenied, path);
    throw VbError(VbError::kPathFileAccess, path);
}

} // namespace

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raiseOpenError(f, path);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw VbError(VbError::kDeviceIoError, path);
    return cp1252::decode(bytes);
}

QStringList splitLines(const QString& text, QList<int>* endLengths) {
    // A line ends at CR LF, at a lone CR (as older Mac programs and some
    // exports write) or at a lone LF, as the runtime's line input reads it.
    QStringList lines;
    if (endLengths) endLengths->clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        const int endLength = c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n' ? 2 : 1;
        lines.append(text.mid(start, i - start));
        if (endLengths) endLengths->append(endLength);
        i += endLength - 1;
        start = i + 1;
    }
    if (start < n) {
        lines.append(text.mid(start));
        if (endLengths) endLengths->append(0);
    }
    return lines;
}

QStringList readLines(const QString& path) {
    return splitLines(readAll(path));
}

void writeAll(const QString& path, const QString& text) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) raiseOpenError(f, path, true);
    const QByteArray bytes = cp1252::encode(text);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        throw VbError(VbError::kDiskFull, path);
    }
    if (!f.commit()) throw VbError(VbError::kPathFileAccess, path);
}

void writeLines(const QString& path, const QStringList& lines) {
    QString text;
    qsizetype total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    for (const auto& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    writeAll(path, text);
}

void appendLine(const QString& path, const QString& line) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) raiseOpenError(f, path, true);
    const QByteArray bytes = cp1252::encode(line) + "\r\n";
    if (f.write(bytes) != bytes.size()) throw VbError(VbError::kDiskFull, path);
}

} // namespace textfile
