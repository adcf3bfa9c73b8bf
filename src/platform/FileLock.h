#pragma once
// Exclusive lock beside a shared file (reservation, counters) for one
// read-modify-write: QLockFile (works across hosts on a share, records host
// and PID, stale detection) plus flock as a same-host extra.
//
// The lock file is `path` + ".lock". QLockFile holds flock (and an fcntl
// lock) on its own descriptor of it for as long as the lock is held, and
// removes a stale lock only when it can take that flock itself: a live holder
// on this host is never broken, however long it holds the lock. A lock left
// by a process of this host that is gone is removed at once; one from another
// host once it is older than the stale time (30 s).
#include <QString>

#include <memory>

class FileLock {
public:
    // Lock file is `path` + ".lock".
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False on time-out, and at once when the lock file cannot be created
    // (read-only share, missing folder): the caller falls back to read-only.
    bool lock(int timeoutMs = 5000);
    void unlock();
    bool isLocked() const;

    QString lockFilePath() const;
    static constexpr int kStaleLockTimeMs = 30000;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
