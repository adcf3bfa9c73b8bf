#include "FileLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a holder writes into the lock file: its PID, its program and its host,
// one per line.
QByteArray holderRecord() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

QByteArray readSome(int fd) {
    QByteArray bytes(4096, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    bytes.truncate(n > 0 ? n : 0);
    return bytes;
}

// Failed: the lock file was made but its record could not be written (a
// disk that failed a moment); Impossible: it cannot be made at all.
enum class Attempt { Taken, Held, Failed, Impossible };
// How often a lock file whose record failed is made again before the lock
// counts as impossible: a disk that fails for good must not keep every
// writer waiting for its whole timeout.
constexpr int kFailedAttempts = 3;

} // namespace

struct FileLock::Impl {
    explicit Impl(const QString& path)
        : lockPath(path + QStringLiteral(".lock")), encoded(QFile::encodeName(lockPath)) {}

    // The lock file made with O_EXCL, which serialises holders across hosts
    // on a share, and flocked for as long as it is held, so that no process
    // of this host takes it for stale. It is not synced to the disk: it only
    // matters while its holder runs, and a writer under it syncs what it
    // writes itself. The flock waits: a process looking at the file for
    // staleness holds it for a moment.
    Attempt tryCreate() {
        const int created = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0) return errno == EEXIST ? Attempt::Held : Attempt::Impossible;
        if (::flock(created, LOCK_EX) != 0 || !writeAll(created, holderRecord())) {
            ::unlink(encoded.constData());
            ::close(created);
            return Attempt::Failed;
        }
        fd = created;
        return Attempt::Taken;
    }

    // Removes a lock file whose holder is gone: one of this host whose
    // process no longer runs, or any once it is older than the stale time.
    // A holder of this host keeps its flock, so it is never taken for stale.
    void removeIfStale() {
        const int other = ::open(encoded.constData(), O_RDWR | O_CLOEXEC);
        if (other < 0) return;
        if (::flock(other, LOCK_EX | LOCK_NB) == 0) {
            const QList<QByteArray> lines = readSome(other).split('\n');
            const qint64 pid = lines.value(0).toLongLong();
            const QString host = QString::fromUtf8(lines.value(2));
            struct stat opened {};
            struct stat named {};
            const bool same = ::fstat(other, &opened) == 0 && ::stat(encoded.constData(), &named) == 0 &&
                              opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
            const bool holderGone = host == QSysInfo::machineHostName() && pid > 0 &&
                                    ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
            const bool old = qint64(::time(nullptr)) - qint64(opened.st_mtime) > kStaleLockTimeMs / 1000;
            // Only the file looked at goes: not one a new holder made since.
            if (same && (holderGone || old)) ::unlink(encoded.constData());
        }
        ::close(other);
    }

    QString lockPath;
    QByteArray encoded;
    int fd = -1;
};

FileLock::FileLock(const QString& path) : d(std::make_unique<Impl>(path)) {}

FileLock::~FileLock() {
    unlock();
}

bool FileLock::lock(int timeoutMs) {
    if (d->fd >= 0) return true;
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    // Read-modify-writes take a few milliseconds, so poll briefly.
    int pauseMs = 1;
    int failed = 0;
    for (;;) {
        switch (d->tryCreate()) {
        case Attempt::Taken:
            return true;
        case Attempt::Impossible:
            return false;
        case Attempt::Failed:
            if (++failed >= kFailedAttempts) return false;
            continue;
        case Attempt::Held:
            break;
        }
        d->removeIfStale();
        if (d->tryCreate() == Attempt::Taken) return true;
        if (deadline.hasExpired()) return false;
        const int jitter = int(QRandomGenerator::global()->bounded(pauseMs + 1));
        qint64 pause = pauseMs + jitter;
        if (!deadline.isForever()) pause = qBound<qint64>(1, deadline.remainingTime(), pause);
        QThread::msleep(pause);
        pauseMs = qMin(pauseMs * 2, 20);
    }
}

void FileLock::unlock() {
    if (d->fd < 0) return;
    // Removed while the flock is still held, so no one takes it for stale
    // in between.
    ::unlink(d->encoded.constData());
    ::close(d->fd);
    d->fd = -1;
}

bool FileLock::isLocked() const {
    return d->fd >= 0;
}

QString FileLock::lockFilePath() const {
    return d->lockPath;
}
