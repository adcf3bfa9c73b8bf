#include "maintenance/SyncFiles.h"

#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "env/multiuser/NetWatch.h"
#include "env/multiuser/NetWatchReservation.h"
#include "maintenance/FieldNumber.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/FileLock.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "platform/WriteAccess.h"
#include "records/AddressFields.h"
#include "records/AddressFile.h"
#include "records/RecordLine.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <vector>

namespace {

const QChar kLetters[2] = {u'A', u'B'};

// Field 16 and field 23 of a line as they are stored, found in one pass:
// every line of both files is looked at, so no line is split for them.
struct DateAndIndex {
    QStringView changed;
    QStringView index;
};
DateAndIndex dateAndIndex(const QString& line) {
    DateAndIndex out;
    const QChar* p = line.constData();
    const qsizetype n = line.size();
    qsizetype start = 0;
    int field = 0;
    for (qsizetype i = 0; i < n && field <= FieldIndex; ++i) {
        if (p[i] != u'\t') continue;
        if (field == FieldChanged) out.changed = QStringView(p + start, i - start);
        if (field == FieldIndex) out.index = QStringView(p + start, i - start);
        ++field;
        start = i + 1;
    }
    if (field == FieldChanged) out.changed = QStringView(p + start, n - start);
    if (field == FieldIndex) out.index = QStringView(p + start, n - start);
    return out;
}

QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

// The changed date and index of every line of a file, read once, and the
// first line of each index in file order: the matching takes the first. The
// views point into the loaded lines.
struct FileKeys {
    std::vector<DateAndIndex> lines;
    QHash<QStringView, int> first;
};
FileKeys keysOf(const QStringList& lines) {
    FileKeys keys;
    keys.lines.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        keys.lines.push_back(dateAndIndex(line));
    keys.first.reserve(lines.size());
    // From the end, so that an earlier line of an index is the one kept.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        keys.first.insert(keys.lines[size_t(i)].index, int(i));
    return keys;
}

QString nameOf(const RecordFieldArray& f) {
    return (f[FieldFirstName] + u' ' + f[FieldLastName]).trimmed();
}

// An index too large for a number is shown as it stands.
QString indexText(const QString& index) {
    const std::optional<double> n = FieldNumber(index);
    return n ? Format(*n, QStringLiteral("00000")) : index;
}

// A or B newer (0 or 1), -1 when neither counts as newer, -2 for a pair with
// a date that is none.
int newerOf(const QString& dateA, const QString& dateB) {
    if (dateA == dateB) return -1;
    if (!IsDate(dateA) || !IsDate(dateB)) return -2;
    const QDate a = DateValue(dateA);
    const QDate b = DateValue(dateB);
    // One day written two ways is one day: a tie never overwrites a file.
    if (a == b) return -1;
    return b < a ? 0 : 1;
}

} // namespace

SyncPair SyncFilesLoad(const QString& pathA, const QString& pathB) {
    SyncPair pair;
    const std::array<QString, 2> paths = {pathA, pathB};
    for (int x = 0; x < 2; ++x) {
        SyncFile& file = pair.files[size_t(x)];
        file.path = paths[size_t(x)];
        if (file.path.isEmpty() || !QFileInfo(file.path).isFile()) {
            pair.valid = false;
            continue;
        }
        try {
            file.bytes = textfile::readBytes(file.path);
            file.lines = textfile::splitLines(cp1252::decode(file.bytes));
        } catch (const VbError&) {
            pair.valid = false;
            file.lines.clear();
            file.bytes.clear();
            pair.problem =
                QStringLiteral("Die Datei ´") + file.path + QStringLiteral("´ kann nicht gelesen werden.");
            continue;
        }
        if (!file.lines.isEmpty() && file.lines.front().startsWith(QStringLiteral(".."))) {
            file.title = file.lines.takeFirst();
        }
    }
    if (pair.valid && canonical(pathA) == canonical(pathB)) pair.valid = false;
    if (!pair.valid && pathA.compare(pathB, Qt::CaseInsensitive) != 0 && !pathA.isEmpty() &&
        canonical(pathA) == canonical(pathB))
        pair.problem = QStringLiteral("Datei A und Datei B sind dieselbe Datei.");
    return pair;
}

SyncPlan SyncPlanMake(const SyncPair& pair, const SyncOptions& options) {
    SyncPlan plan;
    const QStringList& a = pair.files[0].lines;
    const QStringList& b = pair.files[1].lines;
    if (a.isEmpty() || b.isEmpty()) {
        plan.log << QStringLiteral("Keine Daten geladen!");
        plan.empty = true;
        return plan;
    }
    const std::array<FileKeys, 2> keys = {keysOf(a), keysOf(b)};
    // Missing addresses: A's in B first, then B's in A.
    for (int source = 0; source < 2; ++source) {
        const int target = 1 - source;
        const bool wanted = options.missing == 3 || options.missing == source + 1;
        if (!wanted) continue;
        const QStringList& lines = pair.files[size_t(source)].lines;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Only the index decides; the name is read for a listed address alone.
            const QStringView index = keys[size_t(source)].lines[size_t(i)].index;
            if (keys[size_t(target)].first.contains(index)) continue;
            plan.log << QStringLiteral("Datensatz fehlt in Datei ") + kLetters[target] +
                            QStringLiteral(" #") + indexText(index.toString()) + u' ' +
                            nameOf(RecordLineSplit(lines[i]));
            plan.writes[size_t(target)].appended << lines[i];
        }
    }
    if (!plan.log.isEmpty()) plan.log << QString();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& lineA = a[i];
        const DateAndIndex& keysA = keys[0].lines[size_t(i)];
        // An address without an index has no identity to match by.
        if (keysA.index.isEmpty()) continue;
        const auto hit = keys[1].first.constFind(keysA.index);
        if (hit == keys[1].first.constEnd()) continue;
        const QString& lineB = b[hit.value()];
        const DateAndIndex& keysB = keys[1].lines[size_t(hit.value())];
        if (keysA.changed == keysB.changed) continue;
        const int newer = newerOf(keysA.changed.toString(), keysB.changed.toString());
        if (newer == -1) continue;
        if (newer == -2) {
            plan.log << QStringLiteral("Fehler: Ungültiges Datum gefunden.");
            continue;
        }
        if (!(options.changed == 3 || options.changed == newer + 1)) continue;
        plan.log << QStringLiteral("Datensatz aktueller in Datei ") + kLetters[newer] + QStringLiteral(" #") +
                        indexText(keysA.index.toString()) + u' ' +
                        nameOf(RecordLineSplit(newer == 0 ? lineA : lineB));
        if (newer == 0)
            plan.writes[1].replaced.emplace_back(lineB, lineA);
        else
            plan.writes[0].replaced.emplace_back(lineA, lineB);
    }
    if (!plan.log.isEmpty()) plan.log << QString();
    return plan;
}

QStringList SyncLinesApplied(const QStringList& current, const SyncWrites& writes) {
    QStringList lines = current;
    lines += writes.appended;
    if (writes.replaced.empty()) return lines;
    // The replacements one after another, as if each went over the whole
    // file: a line follows the chain of later replacements of its new text.
    QHash<QString, std::vector<size_t>> byOld;
    for (size_t r = 0; r < writes.replaced.size(); ++r)
        byOld[writes.replaced[r].first].push_back(r);
    for (QString& line : lines) {
        size_t after = 0;
        for (;;) {
            const auto it = byOld.constFind(line);
            if (it == byOld.constEnd()) break;
            const auto next = std::lower_bound(it->begin(), it->end(), after);
            if (next == it->end()) break;
            line = writes.replaced[*next].second;
            after = *next + 1;
        }
    }
    return lines;
}

QString SyncBackupPath(const QString& path, int file, const QDateTime& at) {
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/$DS-Synchro ") +
           Format(at, QStringLiteral("yyyy-mm-dd hh-nn")) + u' ' + kLetters[file] + u' ' + info.fileName();
}

QString SyncWriteRefusal(const QString& path) {
    if (ReadOnlyMode != 0)
        return QStringLiteral(
            "Die Adressdateien werden nur gelesen: die Synchronisation schreibt keine Datei.");
    // Both files are asked before the first write: a run that stopped after
    // one of them would leave the pair half synchronised.
    if (FileWriteProtected(path))
        return QStringLiteral("Die Datei ´") + path +
               QStringLiteral("´ ist schreibgeschützt: die Synchronisation schreibt sie nicht.~~Es wurde "
                              "keine Datei geändert.");
    const QString reason = FileReplaceProbe(path);
    if (!reason.isEmpty())
        return QStringLiteral("Die Datei ´") + path +
               QStringLiteral("´ kann nicht geschrieben werden: die Synchronisation schreibt sie nicht.~~Es "
                              "wurde keine Datei geändert.~~") +
               reason;
    const QFileInfo info(path);
    QStringList watchFiles{netWatchIniPath()};
    const QString beside = info.absolutePath() + QStringLiteral("/NetWatch.ini");
    if (canonical(info.absolutePath()) != canonical(DataFolder())) watchFiles << beside;
    const QString section = QStringLiteral("UserJetzt_") + NameCapitalizeKeepCase(info.fileName());
    const ReservationIdentity me = currentReservationIdentity();
    for (const QString& ini : watchFiles) {
        if (!QFileInfo::exists(ini)) continue;
        const ReservationRecord record = reservationRead(ini, section);
        if (record.user.isEmpty() || reservationIsOwn(record, me) || reservationIsStale(record, now()))
            continue;
        return QStringLiteral("Die Datei ´") + path + QStringLiteral("´ wird gerade von ´") + record.user +
               QStringLiteral("´ benutzt: die Synchronisation schreibt sie nicht.");
    }
    return {};
}

void SyncFileWrite(const SyncFile& loaded, const SyncWrites& writes) {
    FileLock lock(loaded.path);
    if (!lock.lock()) throw VbError(VbError::kPermissionDenied, loaded.path);
    // The file as it is now: whatever changed since loading stays.
    const QByteArray bytes = textfile::readBytes(loaded.path);
    QStringList lines;
    QString title;
    if (bytes == loaded.bytes) {
        lines = loaded.lines;
        title = loaded.title;
    } else {
        lines = textfile::splitLines(cp1252::decode(bytes));
        if (!lines.isEmpty() && lines.front().startsWith(QStringLiteral(".."))) title = lines.takeFirst();
    }
    lines = SyncLinesApplied(lines, writes);
    // A file without a title line keeps its first line first.
    if (title.isEmpty() && !lines.isEmpty()) title = lines.takeFirst();
    const AddressFileWriteResult result = AddressFileWrite(loaded.path, title, lines);
    if (!result.replaced) throw VbError(60000 + result.comparison, loaded.path);
}
