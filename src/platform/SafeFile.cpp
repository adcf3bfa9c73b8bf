#include "platform/SafeFile.h"

#include "platform/WriteAccess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// The mode a new file gets from the process's umask, as a plain open gives it.
QFileDevice::Permissions newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

} // namespace

struct SafeFile::Impl {
    QString target;
    bool fallback = false;
    std::optional<QFileDevice::Permissions> permissions;
    std::unique_ptr<QTemporaryFile> temp;
    std::unique_ptr<QFile> direct;
    bool failed = false;
    QFileDevice::FileError openError = QFileDevice::NoError;

    QFileDevice* device() const {
        if (temp) return temp.get();
        return direct.get();
    }
};

SafeFile::SafeFile(const QString& path) : d(std::make_unique<Impl>()) {
    const QFileInfo info(path);
    d->target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

SafeFile::~SafeFile() {
    cancelWriting();
}

QFileDevice::FileError SafeFile::openError() const {
    return d->openError;
}

void SafeFile::setDirectWriteFallback(bool enabled) {
    d->fallback = enabled;
}

bool SafeFile::open() {
    cancelWriting();
    d->failed = false;
    d->openError = QFileDevice::OpenError;
    const QFileInfo target(d->target);
    if (target.isDir()) return false;
    auto temp = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                                 target.fileName() + QStringLiteral(".XXXXXX"));
    temp->setAutoRemove(true);
    if (temp->open()) {
        d->temp = std::move(temp);
        d->openError = QFileDevice::NoError;
        return true;
    }
    // A folder that takes no new file refuses for want of permission.
    const QFileInfo folder(target.absolutePath());
    d->openError = folder.isDir() && !folder.isWritable() ? QFileDevice::PermissionsError : temp->error();
    if (!d->fallback || !target.exists() || !target.isWritable() ||
        QFileInfo(target.absolutePath()).isWritable())
        return false;
    auto direct = std::make_unique<QFile>(d->target);
    if (!direct->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        d->openError = direct->error();
        return false;
    }
    d->direct = std::move(direct);
    d->openError = QFileDevice::NoError;
    return true;
}

qint64 SafeFile::write(const QByteArray& bytes) {
    QFileDevice* device = d->device();
    if (!device) return -1;
    const qint64 written = device->write(bytes);
    if (written != bytes.size()) d->failed = true;
    return written;
}

bool SafeFile::flush() {
    QFileDevice* device = d->device();
    if (!device || !device->flush()) d->failed = true;
    return !d->failed;
}

bool SafeFile::flushAndStartSync() {
    if (!flush()) return false;
    // Only a start: whether the data reached the disk is commit()'s to find.
    ::sync_file_range(d->device()->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

void SafeFile::setPermissions(QFileDevice::Permissions permissions) {
    d->permissions = permissions;
}

bool SafeFile::commit() {
    QFileDevice* device = d->device();
    if (!device) return false;
    bool ok = !d->failed && device->flush() && ::fdatasync(device->handle()) == 0;
    if (d->direct) {
        d->direct->close();
        ok = ok && d->direct->error() == QFileDevice::NoError;
        d->direct.reset();
        return ok;
    }
    if (ok) {
        const QFileInfo target(d->target);
        const QFileDevice::Permissions mode = d->permissions    ? *d->permissions
                                              : target.exists() ? QFile(d->target).permissions()
                                                                : newFileMode();
        ok = d->temp->setPermissions(mode);
    }
    d->temp->close();
    ok = ok && d->temp->error() == QFileDevice::NoError;
    if (ok) ok = FileReplace(d->temp->fileName(), d->target);
    if (ok) d->temp->setAutoRemove(false);
    d->temp.reset();
    return ok;
}

QString FileCopyWholeProbe(const QString& to) {
    for (const QString& name : {to, to + QStringLiteral(".part")})
        if (QFileInfo(name).isDir())
            return QStringLiteral("Ein Ordner namens »") + name + QStringLiteral("« ist im Weg.");
    return FolderCreateProbe(QFileInfo(to).absolutePath());
}

bool FileCopyWhole(const QString& from, const QString& to, QString* error, const FileCopyChecks& checks) {
    const QString partial = to + checks.partialSuffix;
    QFile::remove(partial);
    QFile source(from);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        QFile::remove(partial);
        return false;
    };
    if (!source.copy(partial)) return fail(source.errorString());
    QString why;
    if (checks.good && !checks.good(partial, why)) return fail(why);
    if (!checks.good && QFileInfo(partial).size() != QFileInfo(from).size())
        return fail(QStringLiteral("Die Kopie ist unvollständig."));
    if (checks.sourceTime) {
        QFile copy(partial);
        if (copy.open(QIODevice::ReadWrite)) {
            copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
            copy.close();
        }
    }
    if (!FileReplace(partial, to))
        return fail(checks.notPlaced.isEmpty() ? QString::fromLocal8Bit(std::strerror(errno))
                                               : checks.notPlaced);
    return true;
}

bool FileReplace(const QString& finished, const QString& target, bool releaseOldAside) {
    const QByteArray finishedName = QFile::encodeName(finished);
    const QByteArray targetName = QFile::encodeName(target);
    if (!releaseOldAside) return std::rename(finishedName.constData(), targetName.constData()) == 0;
    int old = ::open(targetName.constData(), O_RDONLY | O_CLOEXEC);
    bool renamed = std::rename(finishedName.constData(), targetName.constData()) == 0;
    if (!renamed && old >= 0) {
        const int why = errno;
        ::close(old);
        old = -1;
        errno = why;
        renamed = std::rename(finishedName.constData(), targetName.constData()) == 0;
    }
    if (old >= 0) {
        // Without a thread to spare the old file is let go here: the file is
        // replaced either way.
        try {
            std::thread([old] { ::close(old); }).detach();
        } catch (const std::system_error&) {
            ::close(old);
        }
    }
    return renamed;
}

void SafeFile::cancelWriting() {
    // The temporary file removes itself; a file written in place stays as
    // far as it got, which the fallback accepts.
    d->temp.reset();
    d->direct.reset();
}
