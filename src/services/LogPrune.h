#pragma once
// Removing the marked entries from the log files: each log is copied to its
// backup in the temp folder, then rewritten without the lines whose trimmed
// text is a marked entry, through a temporary file in its own folder that
// replaces it only when complete. The log writer takes the same lock around
// its append, so no line falls between the reading and the replacing; a line
// another writer appended without the lock is carried over all the same.
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

struct LogPruneRun {
    QString folder;
    QStringList fileNames;
    QString tempFolder;
    QSet<QString> marked; // trimmed entry texts
    std::function<void(const QString&)> status;
    std::function<void()> yield; // called now and then during a long rewrite
    int lockWaitMs = 3000;       // how long another writer may hold a log
};

// Rewrites every file of the run; returns one German message (before
// MsgTextFormat) per file that was left as it was because a step failed.
QStringList LogEntriesDelete(const LogPruneRun& run);

// The new content of one log: its lines without the marked ones, CR LF after
// each; empty lines stay only when keepBlank is 1.
QByteArray LogLinesWithout(const QByteArray& bytes, const QSet<QByteArray>& marked, int keepBlank,
                           const std::function<void()>& yield = {});
