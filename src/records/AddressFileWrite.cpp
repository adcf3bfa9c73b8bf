#include "AddressFile.h"

#include "RecordLine.h"
#include "platform/Codec.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>
#include <utility>

bool DataFileCutAtLimit = false;
bool DataFileLoading = false;

namespace {

// Pieces of this size go to the disk while the next ones are encoded.
constexpr qsizetype kPartBytes = qsizetype(1) << 20;

// The file's bytes; an item that would not stand in the file as itself (a
// line break inside, a character the code page lacks) is made fit first and
// its index noted. `part` gets the bytes piece by piece as they are made, so
// that the disk writes the first while the rest are encoded.
QByteArray encodeFile(const QString& titleLine, QStringList& lines, QList<int>& fixed,
                      const std::function<bool(const char* data, qsizetype size)>& part) {
    // At most one byte per character in the code page: the lines are encoded
    // straight into one buffer of the file's size. They are read through the
    // const list, so that a list shared with the record list is not copied.
    const QStringList& items = std::as_const(lines);
    qsizetype size = titleLine.size() + 2;
    for (const QString& line : items)
        size += line.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype n = cp1252::encodeInto(titleLine, bytes.data());
    const auto lineEnd = [&] {
        bytes.data()[n++] = '\r';
        bytes.data()[n++] = '\n';
    };
    lineEnd();
    qsizetype handed = 0;
    for (int i = 0; i < items.size(); ++i) {
        char* const at = bytes.data() + n;
        bool lacking = false;
        qsizetype length = cp1252::encodeInto(items[i], at, &lacking);
        const bool breaks = std::memchr(at, '\r', size_t(length)) || std::memchr(at, '\n', size_t(length));
        if (breaks || lacking) {
            const qsizetype room = items[i].size();
            lines[i] = AddressFileLine(items[i]);
            // A line break becomes as many characters, a lacking character
            // one "?": the fitted item has room where the item had it.
            if (items[i].size() > room) {
                size += items[i].size() - room;
                bytes.resize(size);
            }
            length = cp1252::encodeInto(items[i], bytes.data() + n);
            fixed << i;
        }
        n += length;
        lineEnd();
        if (n - handed >= kPartBytes) {
            if (!part(bytes.constData() + handed, n - handed)) return {};
            handed = n;
        }
    }
    bytes.truncate(n);
    if (bytes.size() > handed && !part(bytes.constData() + handed, bytes.size() - handed)) return {};
    return bytes;
}

// What the file holds, read through its own descriptor while another thread
// syncs it to the disk. Throws when the sync fails or the file cannot be read.
QByteArray readBackWhileSyncing(int fd, qsizetype size, const QString& path) {
    int synced = -1;
    QByteArray back;
    bool read = true;
    {
        std::jthread sync([fd, &synced] { synced = ::fsync(fd); });
        // One byte more than was written: a longer file is seen as such.
        back.resize(size + 1);
        qsizetype got = 0;
        while (got < back.size()) {
            const ssize_t n = ::pread(fd, back.data() + got, size_t(back.size() - got), off_t(got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                read = false;
                break;
            }
            if (n == 0) break;
            got += n;
        }
        back.truncate(got);
    }
    if (synced != 0) throw VbError(VbError::kDeviceIoError, path);
    if (!read) throw VbError(VbError::kPathFileAccess, path);
    return back;
}

} // namespace

QString AddressFileLine(const QString& item) {
    // One branch-free pass to find out whether anything must change; most
    // items are fine. Suspects are line breaks and characters outside Latin-1's
    // printable range (most of them the code page still has).
    unsigned breaks = 0, suspect = 0;
    const char16_t* c = reinterpret_cast<const char16_t*>(item.constData());
    const qsizetype n = item.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i];
        breaks |= unsigned(u == u'\r') | unsigned(u == u'\n');
        suspect |= unsigned(u >= 0x80) & (unsigned(u < 0xA0) | unsigned(u > 0xFF));
    }
    if (!breaks && !suspect) return item;
    QString line = breaks ? RecordLineSafe(item) : item;
    if (suspect) {
        for (QChar ch : line) {
            const char16_t u = ch.unicode();
            if (u >= 0x80 && (u < 0xA0 || u > 0xFF) && cp1252::toByte(ch) == '?')
                return cp1252::decode(cp1252::encode(line));
        }
    }
    return line;
}

int AddressFileCompare(const QStringList& readBack, const QStringList& lines) {
    int result = 0;
    int counter = -2;
    for (const QString& line : readBack) {
        ++counter;
        if (counter >= 0 && (counter >= lines.size() || line != lines[counter])) result = 1;
    }
    if (counter != lines.size() - 1) result = 2;
    return result;
}

AddressFileWriteResult AddressFileWrite(const QString& path, const QString& titleLine, QStringList& lines) {
    const QFileInfo target(path);
    AddressFileWriteResult result;

    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open())
        throw VbError(QFileInfo(target.absolutePath()).isWritable() ? VbError::kPathFileAccess
                                                                    : VbError::kPermissionDenied,
                      path);
    // Each piece is handed to the disk at once (its write-back started, not
    // waited for), so that the sync at the end finds little left to write.
    qsizetype written = 0;
    const auto part = [&](const char* data, qsizetype size) {
        if (temp.write(data, size) != size || !temp.flush()) return false;
        ::sync_file_range(temp.handle(), written, size, SYNC_FILE_RANGE_WRITE);
        written += size;
        return true;
    };
    const QByteArray bytes = encodeFile(titleLine, lines, result.fixedLines, part);
    if (written != bytes.size() || bytes.isEmpty()) throw VbError(VbError::kDeviceIoError, path);
    // The disk takes the rest while the file is read back and compared: the
    // file replaces the old one only after both, so the sync costs the save
    // only what it takes beyond the read-back.
    const QByteArray readBack = readBackWhileSyncing(temp.handle(), bytes.size(), path);
    if (target.exists()) temp.setPermissions(QFile(path).permissions());
    temp.close();

    if (readBack != bytes)
        result.comparison = AddressFileCompare(textfile::splitLines(cp1252::decode(readBack)), lines);
    if (result.comparison == 0 && readBack != bytes)
        result.comparison = 1; // equal lines but other bytes: the line ends are broken
    if (result.comparison != 0) return result;

    // Freeing the old file's data (its blocks and cached pages) would cost the
    // rename as long as the reading back: it is let go on another thread.
    if (!FileReplace(temp.fileName(), path, true)) throw VbError(VbError::kPermissionDenied, path);
    temp.setAutoRemove(false);
    result.replaced = true;
    return result;
}
