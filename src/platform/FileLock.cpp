#include "FileLock.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

struct FileLock::Impl {
    explicit Impl(const QString& path) : lockPath(path + QStringLiteral(".lock")), file(lockPath) {
        file.setStaleLockTime(kStaleLockTimeMs);
    }

    // A lock of this host whose process is gone is taken over at once,
    // without waiting for the stale time.
    void removeIfHolderGone() {
        qint64 pid = 0;
        QString host, app;
        if (!file.getLockInfo(&pid, &host, &app)) return;
        if (host != QSysInfo::machineHostName() || pid <= 0) return;
        if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH) file.removeStaleLockFile();
    }

    QString lockPath;
    QLockFile file;
    bool locked = false;
};

FileLock::FileLock(const QString& path) : d(std::make_unique<Impl>(path)) {}

FileLock::~FileLock() {
    unlock();
}

bool FileLock::lock(int timeoutMs) {
    if (d->locked) return true;
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    // QLockFile's own waiting sleeps 100 ms and more between attempts; read-
    // modify-writes take a few milliseconds, so poll briefly instead.
    int pauseMs = 1;
    for (;;) {
        if (d->file.tryLock(0)) {
            d->locked = true;
            return true;
        }
        const QLockFile::LockError error = d->file.error();
        if (error == QLockFile::PermissionError || error == QLockFile::UnknownError) return false;
        d->removeIfHolderGone();
        if (deadline.hasExpired()) return false;
        const int jitter = int(QRandomGenerator::global()->bounded(pauseMs + 1));
        qint64 pause = pauseMs + jitter;
        if (!deadline.isForever()) pause = qBound<qint64>(1, deadline.remainingTime(), pause);
        QThread::msleep(pause);
        pauseMs = qMin(pauseMs * 2, 20);
    }
}

void FileLock::unlock() {
    if (!d->locked) return;
    d->file.unlock();
    d->locked = false;
}

bool FileLock::isLocked() const {
    return d->locked;
}

QString FileLock::lockFilePath() const {
    return d->lockPath;
}
