#pragma once
// The unique index of an address (field 23): the last one handed out is kept
// as "AdressIndex" in [Allgemein] of the program INI (shared by the users of
// the data folder) and in the program section of the family INI.
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class FileLock;

// The largest index of the open file's addresses, 0 when none has one.
qint64 AddressIndexLargestInFile();

// Raises the larger of the stored index and the largest index the open file
// carries (each read as a leading number: "12abc" counts as 12) by `step`, writes it to both places and
// returns it; step 0 only makes both agree. Above 2147483600 it starts again
// at the lowest number the file does not carry. The read, raise and write happen under a lock beside the
// program INI, so two programs never hand out one index twice. Errors: 13 for a stored value that is no
// number, 70 when the lock cannot be had, 75 when the value read back differs.
qint32 AddressIndexNext(qint32 step);

// AddressIndexNext(1) for an address made now: when the index cannot be
// stored (errors 70 and 75) none is handed out, since the next run could hand
// it out again; the failure is told as a setting not stored, once per run
// (IniWriteFailure.h), and the address stays without an index until the data
// maintenance gives it one. Error 13 passes to the caller.
std::optional<qint32> AddressIndexForNewAddress();
// The same for a batch of new addresses: the lock is taken and both values
// read at the first next(), every next() hands out what AddressIndexNext
// would have, and store() writes the last one to both places once (one synced
// rewrite of each file instead of one per address) and frees the lock. Other
// programs wait for the lock meanwhile, so a batch is for work of seconds.
// The errors are AddressIndexNext's: 13 and 70 from the first next(), 75
// from store(). Dropped without store(), nothing is written.
class AddressIndexBatch {
public:
    AddressIndexBatch();
    ~AddressIndexBatch();
    AddressIndexBatch(const AddressIndexBatch&) = delete;
    AddressIndexBatch& operator=(const AddressIndexBatch&) = delete;

    qint32 next(qint32 step = 1);
    // Nothing to write when no index was handed out.
    void store();
    // The program INI, for a report of a failed store.
    static QString programIniPath();

private:
    void open();
    std::unique_ptr<FileLock> m_lock;
    QString m_programText;
    QString m_familyText;
    qint64 m_last = 0;
    qint64 m_inFile = 0;
    QSet<qint64> m_used; // only once the counter started again at 1
    bool m_wrapped = false;
    bool m_open = false;
};

// Says once that the index counter could not be read or stored, and what
// became of the `added` addresses of the batch (they stay in the list).
void AddressIndexFailureSay(int added, const QString& error, const QString& title);
