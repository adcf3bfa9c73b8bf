#pragma once
// The copying of the data backup: each source (a whole folder or a file
// pattern) into the backup folder below its own absolute path, subfolders
// with the empty ones, carrying on past a file that fails, overwriting only
// what is older than the source, each copy checked against its source before
// it takes the place of an older one. Runs on any thread; it touches no
// window and no setting.
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

struct BackupEntry {
    QString folder;  // absolute, "/" separators, no trailing "/"
    QString pattern; // file names to take ("*" for a whole folder)
    // The entry as the confirmation names it: "<folder>/*.*" for a whole folder.
    QString shown() const;
    // Where its files go: the backup folder followed by the folder's path.
    QString destination(const QString& backupFolder) const;
};

// The entry for one source text: one ending in "/" or "\" is a whole folder,
// so is an existing folder; anything else is a folder and a file pattern. A
// source of nothing but separators (or empty) gives none.
std::optional<BackupEntry> BackupEntryOf(const QString& source);

struct BackupTally {
    int copied = 0;
    int unchanged = 0;
    int failed = 0;
    QStringList failures; // "<file>: <reason>"
};

// Copies the entry's files. `progress` hears each file before it is copied;
// `stop` ends the copy after the current file. The backup folder itself is
// never copied into itself.
void BackupEntryCopy(const BackupEntry& entry, const QString& backupFolder, BackupTally& tally,
                     const std::function<void(const QString& file)>& progress, const std::atomic<bool>& stop);

// The end report, lines ended by "\n" (paths may hold any character).
QString BackupReportText(const BackupTally& tally, const QString& backupFolder, bool stopped);
