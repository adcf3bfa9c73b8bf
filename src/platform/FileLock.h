#pragma once
// Exclusive lock beside a shared file (reservation, counters) for one
// read-modify-write: QLockFile (works across hosts on a share, stale
// detection) plus flock as a same-host extra.
#include <QString>

#include <memory>

class FileLock {
public:
    // Lock file is `path` + ".lock".
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool lock(int timeoutMs = 5000);
    void unlock();
    bool isLocked() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
