/*
 * Removes marked lines from log files, one file after the other: lock, read, back up, filter, add
 * what was appended meanwhile, replace. The work is done on the raw bytes, so the marked texts are
 * encoded once and the lines are never decoded. A file that fails adds a message to the result and
 * the run goes on with the next; an empty result means that no file failed.
 */
#include "journal/LogPrune.h"

#include "env/Ini.h"
#include "platform/Codec.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kLinesPerYield = 2000;

// Takes off spaces only; TABs stay. The result points into the caller's bytes and is valid no
// longer than they are.
QByteArrayView trimmedBlanks(QByteArrayView line) {
    qsizetype a = 0;
    qsizetype b = line.size();
    while (a < b && line[a] == ' ')
        ++a;
    while (b > a && line[b - 1] == ' ')
        --b;
    return line.sliced(a, b - a);
}

// Finds the section name anywhere in the bytes, in any case, not just at the start of a line.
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
    const double v =
        Val(IniReadFresh(backup, QStringLiteral("Setup"), QStringLiteral("Leerzeilen"), QStringLiteral("0")));
    return std::isfinite(v) && std::fabs(v) < 2e9 ? int(std::fabs(v)) : 0;
}

// The log is synced before it replaces the old one.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    SafeFile f(path);
    // Cleared so that a number left by an earlier call is not reported as the reason.
    errno = 0;
    const bool ok = f.open() && f.write(bytes) == bytes.size() && f.commit();
    if (!ok)
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                            : QStringLiteral("Die Datei konnte nicht geschrieben werden.");
    return ok;
}

QString failed(const QString& path, const QString& why) {
    return QStringLiteral("Das Logbuch ´") + path +
           QStringLiteral("´ konnte nicht aktualisiert werden; es ist unverändert geblieben.~") + why;
}

} // namespace

QByteArray LogLinesWithout(const QByteArray& bytes, const QSet<QByteArray>& marked, int keepBlank,
                           const std::function<void()>& yield) {
    QByteArray out;
    // Leaves room for the CR LF that a last line without a line end receives.
    out.reserve(bytes.size() + 2);
    qsizetype start = 0;
    int lines = 0;
    while (start < bytes.size()) {
        const auto [end, length] = textfile::lineEndAt(QByteArrayView(bytes), start);
        QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        const QByteArrayView trimmed = trimmedBlanks(line);
        // A view into the file's bytes: no copy per line for the look-up.
        if (!marked.isEmpty() && marked.contains(QByteArray::fromRawData(trimmed.data(), trimmed.size())))
            line = {};
        // A marked line has been emptied and is now treated like a blank one. From "A", an empty
        // line and a marked "B", keepBlank 0 leaves "A" alone, while 1 leaves "A" and two empty
        // lines. Kept lines are written with their outer spaces.
        if (keepBlank == 1 || !line.isEmpty()) {
            out += line;
            out += "\r\n";
        }
        // Length 0 means that no line end was found; the extra 1 moves past the end and stops the
        // loop.
        start = end + (length == 0 ? 1 : length);
        if (yield && ++lines % kLinesPerYield == 0) yield();
    }
    return out;
}

QStringList LogEntriesDelete(const LogPruneRun& run) {
    QSet<QByteArray> marked;
    marked.reserve(run.marked.size());
    // The look-up uses trimmed lines, so these texts must come without outer spaces to match.
    for (const QString& text : run.marked)
        marked.insert(cp1252::encode(text));
    QStringList failures;
    for (const QString& name : run.fileNames) {
        const QString path = paths::join(run.folder, name);
        const QString backup = paths::join(run.tempFolder, name + QStringLiteral(".bak"));
        if (run.status) run.status(QStringLiteral("Aktualisiere gerade ") + path + QStringLiteral("..."));
        // Held to the end of this pass, through the replacement, and released on each `continue`
        // too.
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
        if (!FileCopyWhole(path, backup, &error)) {
            failures << failed(path, QStringLiteral("Die Sicherungskopie ´") + backup +
                                         QStringLiteral("´ ließ sich nicht anlegen: ") + error);
            continue;
        }
        // The setting is read from the backup, so the copy has to be made first.
        QByteArray rewritten = LogLinesWithout(bytes, marked, keepBlankOf(backup, bytes), run.yield);
        // A writer that does not take the lock may have appended meanwhile.
        if (in.open(QIODevice::ReadOnly)) {
            // With 1000 bytes read and 1040 there now, the last 40 are added unfiltered.
            if (in.size() > bytes.size() && in.seek(bytes.size())) rewritten += in.readAll();
            in.close();
        }
        if (!writeWhole(path, rewritten, &error)) failures << failed(path, error);
    }
    return failures;
}
