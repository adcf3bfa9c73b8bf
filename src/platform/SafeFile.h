#pragma once
// A whole new file written beside the old one and put in its place at once:
// the old file is either untouched or wholly replaced. It is flushed to the
// disk once, and every step is checked, so that a short or unsynced file
// never takes the old one's place. (Qt's save file flushes twice, and its
// own flush ignores a failure.)
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

class QByteArray;

class SafeFile {
public:
    explicit SafeFile(const QString& path);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // A file that may be written but whose folder takes no new file is then
    // written in place, not atomically, rather than not at all.
    void setDirectWriteFallback(bool enabled);

    // Creates the new file beside the old one (a link is followed to its
    // target). False when it cannot be made.
    bool open();
    // Why open failed, as the file device tells it.
    QFileDevice::FileError openError() const;
    qint64 write(const QByteArray& bytes);
    // Hands what is buffered to the system: false when it did not take all
    // of it (a full disk).
    bool flush();
    // flush(), and the system starts writing the file to the disk without
    // waiting for it: work done before commit() then overlaps the disk's.
    bool flushAndStartSync();
    // The mode the file gets when it is put in place; without it, the old
    // file's mode, or the usual mode of a new file.
    void setPermissions(QFileDevice::Permissions permissions);

    // Writes out what is buffered, syncs it and puts it in place. False, with
    // the old file as it was, when any of it failed.
    bool commit();
    // Drops the new file; the old one stays.
    void cancelWriting();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The one way a file is replaced: `finished`, a whole file beside `target`,
// is renamed over it, so that `target` is the old file or the new one and
// never part of either. `releaseOldAside`: the old file is held open through
// the rename and let go on another thread, which then frees its blocks and
// cached pages (a large file's cost the rename would otherwise carry); where
// the file system refuses to replace a file that is open, the rename is made
// once more without it. False, with errno set, when the rename failed;
// `finished` is then still there.
bool FileReplace(const QString& finished, const QString& target, bool releaseOldAside = false);

// What a whole copy is checked by before it replaces an older one, and what
// it keeps of the source.
struct FileCopyChecks {
    // The temporary name beside the target: the target's name and this.
    QString partialSuffix = QStringLiteral(".part");
    // Whether the copy under its temporary name is good, with the reason when
    // not; without it, the copy must have the source's size.
    std::function<bool(const QString& partial, QString& why)> good;
    // The copy gets the source's modification time.
    bool sourceTime = false;
    // The reason given when the copy cannot be put in place; empty: the
    // system's.
    QString notPlaced;
};

// A copy of a file that is whole or not there: made under a temporary name
// beside the target and renamed over an older copy only once complete and
// checked. False, with an older copy as it was and the reason in `error`
// when given, when it could not be made.
bool FileCopyWhole(const QString& from, const QString& to, QString* error = nullptr,
                   const FileCopyChecks& checks = {});
// Why FileCopyWhole could not make `to` ("" when nothing stands in its way):
// a folder under its name or its temporary name, or a folder in which no
// file can be made. Leaves nothing behind.
QString FileCopyWholeProbe(const QString& to);
