#pragma once
// Bringing two address files A and B into line: addresses that only one holds
// (matched by their index, field 23) copied into the other, and of an address
// both hold with different changed-on dates (field 16) the newer version
// copied over the older one. The comparison works on the files as loaded;
// the preview lists exactly what a real run with the same options writes.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

struct SyncFile {
    QString path;
    QString title; // the title line as it stands, "" without one
    QStringList lines;
    // The file's bytes as loaded: at writing, a file still holding them
    // needs no second decoding.
    QByteArray bytes;
};

struct SyncPair {
    std::array<SyncFile, 2> files;
    bool valid = true;
    // Why the pair is not valid, for the user ("" when one file is simply missing).
    QString problem;
};

// Loads both files: a missing or unreadable file, or two paths naming one
// file, make the pair invalid.
SyncPair SyncFilesLoad(const QString& pathA, const QString& pathB);

// Option numbers 0..3: none, A to B, B to A, both ways.
struct SyncOptions {
    int missing = 3;
    int changed = 3;
};

// What a run writes into one file: lines appended, then lines replaced
// (every line equal to `first` becomes `second`), in this order.
struct SyncWrites {
    QStringList appended;
    std::vector<std::pair<QString, QString>> replaced;
    bool any() const { return !appended.isEmpty() || !replaced.empty(); }
};

struct SyncPlan {
    QStringList log; // the result list's lines, without the closing line
    std::array<SyncWrites, 2> writes;
    bool empty = false; // a loaded list held no line: "Keine Daten geladen!"
};

SyncPlan SyncPlanMake(const SyncPair& pair, const SyncOptions& options);

// A file's lines as it is now on disk with the writes applied.
QStringList SyncLinesApplied(const QStringList& current, const SyncWrites& writes);

// The backup copy's path beside a file: "$DS-Synchro yyyy-mm-dd hh-nn A name".
QString SyncBackupPath(const QString& path, int file, const QDateTime& at);

// The reason a real run may not write the file ("" when it may): read-only
// use, a file that is write-protected or cannot be replaced, or a
// reservation of another user that has not lapsed.
QString SyncWriteRefusal(const QString& path);

// Writes one loaded file: re-read under a lock beside it, the writes applied,
// saved through the safe address-file writer. Throws VbError on failure.
void SyncFileWrite(const SyncFile& loaded, const SyncWrites& writes);
