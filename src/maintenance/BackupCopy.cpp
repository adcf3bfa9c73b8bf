#include "maintenance/BackupCopy.h"

#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/VbRuntime.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString clean(const QString& path) {
    return QDir::cleanPath(paths::fromStored(path));
}

bool inside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}

// The two files hold the same bytes.
bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(kChunk);
        if (x != fb.read(kChunk)) return false;
        if (x.isEmpty()) break;
    }
    return true;
}

// A copy made beside the target under a temporary name, checked, given the
// source's time and only then renamed over an older copy: the target is
// always the old copy or the new one.
bool copyChecked(const QString& from, const QString& to, QString& why) {
    FileCopyChecks checks;
    checks.partialSuffix = QStringLiteral(".ds-part");
    checks.good = [&from](const QString& partial, QString& reason) {
        if (sameBytes(from, partial)) return true;
        reason = QStringLiteral("Die Kopie stimmt nicht mit dem Original überein.");
        return false;
    };
    checks.sourceTime = true;
    checks.notPlaced = QStringLiteral("Die Kopie konnte nicht an ihren Platz gebracht werden.");
    return FileCopyWhole(from, to, &why, checks);
}

struct Walk {
    const BackupEntry& entry;
    QString backup;
    BackupTally& tally;
    const std::function<void(const QString&)>& progress;
    const std::atomic<bool>& stop;

    void folder(const QString& from, const QString& to) {
        if (stop) return;
        // The backup folder may lie inside a source: it is not copied into itself.
        if (inside(from, backup)) return;
        if (!QDir().mkpath(to)) {
            ++tally.failed;
            tally.failures << to + QStringLiteral(": Der Ordner konnte nicht angelegt werden.");
            return;
        }
        const QFileInfoList items =
            QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                     QDir::Name | QDir::DirsLast);
        for (const QFileInfo& item : items) {
            if (stop) return;
            const QString target = to + u'/' + item.fileName();
            if (item.isDir() && !item.isSymLink()) {
                folder(item.filePath(), target);
            } else if (!item.isDir() && QDir::match(entry.pattern, item.fileName())) {
                file(item, target);
            }
        }
    }

    void file(const QFileInfo& item, const QString& target) {
        progress(item.filePath());
        const QFileInfo existing(target);
        if (existing.exists() && item.exists() && existing.lastModified() >= item.lastModified()) {
            ++tally.unchanged;
            return;
        }
        QString why;
        if (copyChecked(item.filePath(), target, why)) {
            ++tally.copied;
        } else {
            ++tally.failed;
            tally.failures << item.filePath() + QStringLiteral(": ") + why;
        }
    }
};

} // namespace

QString BackupEntry::shown() const {
    return pattern == QLatin1String("*") ? folder + QStringLiteral("/*.*") : folder + u'/' + pattern;
}

QString BackupEntry::destination(const QString& backupFolder) const {
    return clean(backupFolder + u'/' + folder);
}

std::optional<BackupEntry> BackupEntryOf(const QString& source) {
    QString text = paths::fromStored(Trim(source));
    const bool whole = text.endsWith(u'/');
    while (text.endsWith(u'/'))
        text.chop(1);
    if (text.isEmpty()) return std::nullopt;
    const QFileInfo info(text);
    if (whole || info.isDir()) return BackupEntry{clean(info.absoluteFilePath()), QStringLiteral("*")};
    return BackupEntry{clean(info.absolutePath()), info.fileName()};
}

void BackupEntryCopy(const BackupEntry& entry, const QString& backupFolder, BackupTally& tally,
                     const std::function<void(const QString&)>& progress, const std::atomic<bool>& stop) {
    const QString backup = clean(QFileInfo(backupFolder).absoluteFilePath());
    Walk walk{entry, backup, tally, progress, stop};
    if (!QFileInfo(entry.folder).isDir()) {
        ++tally.failed;
        tally.failures << entry.folder + QStringLiteral(": Der Ordner wurde nicht gefunden.");
        return;
    }
    walk.folder(entry.folder, entry.destination(backup));
}

QString BackupReportText(const BackupTally& tally, const QString& backupFolder, bool stopped) {
    QString text = stopped ? QStringLiteral("Die Datensicherung wurde abgebrochen.\n\n")
                           : QStringLiteral("Die Datensicherung ist abgeschlossen.\n\n");
    text += QStringLiteral("Ziel: ") + backupFolder + QStringLiteral("\n\n");
    text += Format(double(tally.copied), QStringLiteral("#,##0")) + QStringLiteral(" Dateien kopiert\n");
    text += Format(double(tally.unchanged), QStringLiteral("#,##0")) +
            QStringLiteral(" Dateien unverändert (die Kopie ist nicht älter)\n");
    text += Format(double(tally.failed), QStringLiteral("#,##0")) + QStringLiteral(" Fehler");
    if (!tally.failures.isEmpty()) {
        text += QStringLiteral(":\n");
        const int shown = int(qMin<qsizetype>(tally.failures.size(), 20));
        for (int i = 0; i < shown; ++i)
            text += tally.failures[i] + u'\n';
        if (tally.failures.size() > shown) text += QStringLiteral("...\n");
    }
    text += QStringLiteral("\nÜberprüfen Sie unbedingt, ob die Daten kopiert wurden!");
    return text;
}
