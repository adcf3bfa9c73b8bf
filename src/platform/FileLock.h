#pragma once
// Exclusive lock beside a shared file (reservation, counters) for one
// read-modify-write.
//
// The lock file is `path` + ".lock", made with O_EXCL (which serialises
// holders across hosts on a share) and holding the holder's PID, program and
// host, one per line. The holder keeps an flock on it for as long as it holds
// the lock, and a stale lock is removed only by one who can take that flock:
// a live holder on this host is never broken, however long it holds the
// lock. A lock left by a process of this host that is gone is removed at
// once; any other once it is older than the stale time (30 s). The lock file
// is not synced to the disk: it matters only while its holder runs, and
// taking a lock costs no disk flush.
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
