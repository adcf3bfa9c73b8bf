#include "TextFile.h"

#include "Codec.h"
#include "VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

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

std::pair<qsizetype, int> lineEndAt(const QString& text, qsizetype start) {
    // A line ends at CR LF, at a lone CR (as older Mac programs and some
    // exports write) or at a lone LF, as the runtime's line input reads it.
    // Two vectorised searches are cheaper than looking at every character.
    qsizetype lf = text.indexOf(u'\n', start);
    if (lf < 0) lf = text.size();
    const qsizetype cr = QStringView(text).mid(start, lf - start).indexOf(u'\r');
    if (cr >= 0) {
        const qsizetype at = start + cr;
        // lf is the text's size when no LF follows: a CR at the very end is a lone CR.
        return {at, at + 1 == lf && lf < text.size() ? 2 : 1};
    }
    return {lf, lf < text.size() ? 1 : 0};
}

QStringList splitLines(const QString& text, QList<int>* endLengths) {
    QStringList lines;
    if (endLengths) endLengths->clear();
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [end, length] = lineEndAt(text, start);
        lines.append(text.mid(start, end - start));
        if (endLengths) endLengths->append(length);
        start = end + (length == 0 ? 1 : length);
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
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        throw VbError(VbError::kDiskFull, path);
    }
    if (!commitWhole(f)) throw VbError(VbError::kPathFileAccess, path);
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
    if (f.write(bytes) != bytes.size() || !f.flush()) throw VbError(VbError::kDiskFull, path);
}

bool commitWhole(QSaveFile& file) {
    if (!file.flush() || ::fdatasync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace textfile
