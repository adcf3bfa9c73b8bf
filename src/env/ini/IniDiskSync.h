#pragma once
// Inside the profile-file engine (IniFile.h): the sections whose updates are
// written in place and synced to the disk every two seconds (syncDeferBegin).
#include "env/ini/IniCache.h"
#include "env/ini/IniFile.h"

#include "platform/FileLock.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace inifile {

// A section whose updates skip the sync to the disk: its scopes, and when
// its file was last synced.
struct DeferredSync {
    int scopes = 0;
    qint64 syncedAtMs = 0;
    // The file's lock, kept across the section's in-place updates for at
    // most the sync interval: taking it anew for every item of a run costs
    // more than the update itself. Other writers wait less than their time-out.
    std::unique_ptr<FileLock> lock;
    qint64 lockedAtMs = 0;
    // The file's bytes as this program last wrote them, while it holds the
    // lock: nobody else writes the file meanwhile, so it is not read again.
    std::optional<QByteArray> lockedBytes;
    // The file open for the in-place writes while the lock is kept.
    std::unique_ptr<QFile> file;
    // Where the values of the last in-place update stand in lockedBytes, by
    // key as the writer named it: a run writing the same keys again with
    // values of the same lengths puts them over their bytes without taking
    // the file apart. Empty when not known.
    struct ValueSpan {
        QString key;
        qsizetype at = 0;
        qsizetype size = 0;
    };
    std::vector<ValueSpan> spans;
    // The stamp the cache got with lockedBytes.
    std::optional<Stamp> cachedStamp;
    // What was known of the file's bytes, and the file kept open for them.
    void forgetBytes() {
        spans.clear();
        cachedStamp.reset();
        file.reset();
        lockedBytes.reset();
    }
    void unlock() {
        forgetBytes();
        lock.reset();
    }
};

// The sections (path + "\n" + folded section) whose sync is deferred.
std::unordered_map<QString, DeferredSync>& syncDeferred();

QString deferredKey(const QString& path, const QString& sectionArg);
// Lets go of the lock a deferred-sync section holds on the file, before this
// program takes the file's lock anew for another write.
void deferredLocksRelease(const QString& path);
// An update of a file whose sync is deferred, under its lock: written over
// the old bytes when the change keeps every line's length. False when it
// cannot be: the caller rewrites the file.
bool updateInPlace(const QString& path, const QString& section, const QString& key,
                   const std::function<Entries(const std::optional<Value>&)>& change, DeferredSync& deferred);

} // namespace inifile
