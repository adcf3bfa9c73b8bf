#include "services/LogPrune.h"

#include "common/NumberFormat.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLinesPerYield = 2000;

QByteArrayView trimmedBlanks(QByteArrayView line) {
    qsizetype a = 0;
    qsizetype b = line.size();
    while (a < b && line[a] == ' ')
        ++a;
    while (b > a && line[b - 1] == ' ')
        --b;
    return line.sliced(a, b - a);
}

bool hasSetupSection(const QByteArray& bytes) {
    qsizetype at = 0;
    while ((at = bytes.indexOf('[', at)) >= 0) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(at);
        if (rest.size() >= 7 && QByteArrayView(rest.first(7)).compare("[setup]", Qt::CaseInsensitive) == 0)
            return true;
        ++at;
    }
    return false;
}

int keepBlankOf(const QString& backup, const QByteArray& bytes) {
    if (!hasSetupSection(bytes)) return 0;
    const double v = ValOr(
        IniReadFresh(backup, QStringLiteral("Setup"), QStringLiteral("Leerzeilen"), QStringLiteral("0")), 0);
    return std::isfinite(v) && std::fabs(v) < 2e9 ? int(std::fabs(v)) : 0;
}

// The log is synced before it replaces the old one.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    SafeFile f(path);
    errno = 0;
    const bool ok = f.open() && f.write(bytes) == bytes.size() && f.commit();
    if (!ok)
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                            : QStringLiteral("Die Datei konnte nicht geschrieben werden.");
    return ok;
}

// The backup of a log about to be replaced: the rewrite puts a new file in
// the log's place, so the log's own file, linked under the backup's name,
// is the backup as it stands, at the cost of no copy. A copy where no link
// can be made (the temp folder on another file system). `linked` tells
// which: a linked backup of a log that then stays must become a copy, or
// the log's next lines would reach it too.
bool backupMade(const QString& path, const QString& backup, bool* linked, QString* error) {
    *linked = false;
    const QString partial = backup + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    ::unlink(partialName.constData());
    if (::linkat(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD, partialName.constData(),
                 AT_SYMLINK_FOLLOW) == 0) {
        if (FileReplace(partial, backup)) {
            *linked = true;
            return true;
        }
        ::unlink(partialName.constData());
    }
    return FileCopyWhole(path, backup, error);
}

QString failed(const QString& path, const QString& why) {
    return QStringLiteral("Das Logbuch ´") + path +
           QStringLiteral("´ konnte nicht aktualisiert werden; es ist unverändert geblieben.~") + why;
}

} // namespace

namespace {

quint64 load8(const char* p, qsizetype n) {
    quint64 v = 0;
    std::memcpy(&v, p, std::size_t(std::min<qsizetype>(n, 8)));
    return v;
}

// A cheap mix of a text's length and a few of its bytes (the start, the
// time of an entry, the middle and the end), for a sieve in front of the
// set: most lines of a log are no marked entry and are never hashed whole.
quint64 fingerprint(QByteArrayView t) {
    const qsizetype n = t.size();
    const char* d = t.data();
    quint64 h = (quint64(n) + 1) * 0x9E3779B97F4A7C15ull;
    h = (h ^ load8(d, n)) * 0xff51afd7ed558ccdull;
    if (n > 8) h = (h ^ load8(d + n - 8, 8)) * 0xc4ceb9fe1a85ec53ull;
    if (n >= 19) h = (h ^ load8(d + 11, 8)) * 0xff51afd7ed558ccdull;
    if (n > 16) h = (h ^ load8(d + n / 2 - 4, 8)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 29);
}

class MarkedSieve {
public:
    explicit MarkedSieve(const QSet<QByteArray>& marked) : m_bits(kBits / 64, 0) {
        for (const QByteArray& text : marked) {
            const quint64 f = fingerprint(text);
            m_bits[(f % kBits) / 64] |= quint64(1) << (f % 64);
        }
    }
    bool mayHold(QByteArrayView text) const {
        const quint64 f = fingerprint(text);
        return (m_bits[(f % kBits) / 64] >> (f % 64)) & 1;
    }

private:
    static constexpr quint64 kBits = quint64(1) << 18;
    std::vector<quint64> m_bits;
};

} // namespace

QByteArray LogLinesWithout(const QByteArray& bytes, const QSet<QByteArray>& marked, int keepBlank,
                           const std::function<void()>& yield) {
    QByteArray out;
    out.reserve(bytes.size() + 2);
    const MarkedSieve sieve(marked);
    const QByteArrayView all(bytes);
    const char* data = bytes.constData();
    // Kept lines that end in CR LF stand in the output as they stand in the
    // file: they are copied in runs, from `run` up to the line at hand.
    qsizetype run = 0;
    qsizetype start = 0;
    int lines = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        // A line ends at CR LF, a lone CR or a lone LF, as textfile::lineEndAt
        // says; the C library's search is called directly, twice per line.
        const void* lfAt = std::memchr(data + start, '\n', size_t(size - start));
        const qsizetype lf = lfAt ? static_cast<const char*>(lfAt) - data : size;
        const void* crAt = std::memchr(data + start, '\r', size_t(lf - start));
        qsizetype end = lf;
        int length = lf < size ? 1 : 0;
        if (crAt) {
            end = static_cast<const char*>(crAt) - data;
            length = end + 1 == lf && lf < size ? 2 : 1;
        }
        const QByteArrayView line = all.sliced(start, end - start);
        const qsizetype next = std::min(end + (length == 0 ? 1 : length), size);
        bool drop = false;
        if (!marked.isEmpty()) {
            const QByteArrayView trimmed = trimmedBlanks(line);
            // A view into the file's bytes: no copy per line for the look-up.
            drop = sieve.mayHold(trimmed) &&
                   marked.contains(QByteArray::fromRawData(trimmed.data(), trimmed.size()));
        }
        const bool keep = keepBlank == 1 || !(drop || line.isEmpty());
        if (!(keep && !drop && length == 2)) {
            out.append(data + run, start - run);
            if (keep) {
                if (!drop) out += line;
                out += "\r\n";
            }
            run = next;
        }
        start = next;
        if (yield && ++lines % kLinesPerYield == 0) yield();
    }
    out.append(data + run, size - run);
    return out;
}

QStringList LogEntriesDelete(const LogPruneRun& run) {
    // The marked texts' bytes stand one after the other in one buffer, and the
    // set holds views into it: thousands of entries are not each a block of
    // their own to make and free.
    QByteArray pool;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    spans.reserve(size_t(run.marked.size()));
    for (const QString& text : run.marked) {
        const qsizetype at = pool.size();
        pool += cp1252::encode(text);
        spans.emplace_back(at, pool.size() - at);
    }
    QSet<QByteArray> marked;
    marked.reserve(run.marked.size());
    for (const auto& [at, length] : spans)
        marked.insert(QByteArray::fromRawData(pool.constData() + at, length));
    QStringList failures;
    for (const QString& name : run.fileNames) {
        const QString path = paths::join(run.folder, name);
        const QString backup = paths::join(run.tempFolder, name + QStringLiteral(".bak"));
        if (run.status) run.status(QStringLiteral("Aktualisiere gerade ") + path + QStringLiteral("..."));
        FileLock lock(path);
        if (!lock.lock(run.lockWaitMs)) {
            failures << failed(
                path, QStringLiteral("Die Datei ist gerade gesperrt oder ihr Ordner nicht beschreibbar."));
            continue;
        }
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            failures << failed(path, QStringLiteral("Die Datei lässt sich nicht lesen: ") + in.errorString());
            continue;
        }
        const QByteArray bytes = in.readAll();
        in.close();
        QString error;
        // The backup is the log as it is on disk (it is locked), in place of the
        // older backup only once whole.
        bool linked = false;
        if (!backupMade(path, backup, &linked, &error)) {
            failures << failed(path, QStringLiteral("Die Sicherungskopie ´") + backup +
                                         QStringLiteral("´ ließ sich nicht anlegen: ") + error);
            continue;
        }
        QByteArray rewritten = LogLinesWithout(bytes, marked, keepBlankOf(backup, bytes), run.yield);
        // A writer that does not take the lock may have appended meanwhile.
        if (in.open(QIODevice::ReadOnly)) {
            if (in.size() > bytes.size() && in.seek(bytes.size())) rewritten += in.readAll();
            in.close();
        }
        if (!writeWhole(path, rewritten, &error)) {
            failures << failed(path, error);
            if (linked) FileCopyWhole(path, backup);
        }
    }
    return failures;
}
