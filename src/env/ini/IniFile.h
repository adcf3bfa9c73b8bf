#pragma once
// The profile-file engine under the INI layer: what the Windows profile
// functions did for the program, on Windows-1252 files of this system.
// Reading parses a file once and keeps it until the file changes, checked by
// its identity, size and times at most once a second per file (the steady
// clock of platform/Clock.h), so that a read costs no system call; writing
// edits the one line it concerns, leaves every other line, comment and line
// end as it was, and puts what it wrote into the cache at once.
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace inifile {

// The characters the INI layer keeps its stored forms in ("**" for a line
// break, the left curly quote for a double quote).
constexpr char16_t kStoredFormStar = u'*';
constexpr char16_t kStoredFormQuote = 0x201C;

// A value as the profile reader returns it (blanks and a pair of enclosing
// quotes removed); plain when it holds neither of those characters, found
// once when the file is parsed rather than at every read.
struct Value {
    QString text;
    bool plain = true;
};

// The value, or nullopt when the file, the section or the key is missing or
// the file cannot be read (it is then tried again at the next read). Section
// and key match ignoring case; the first section and the first key of that
// name count.
std::optional<Value> read(const QString& path, const QString& section, const QString& key,
                          bool* fileFound = nullptr);
// As read, but parses the file anew whatever the cache holds.
std::optional<Value> readFresh(const QString& path, const QString& section, const QString& key,
                               bool* fileFound = nullptr);

// Replaces the key's line where it stands, or adds the key after the last
// line of its section, or appends the section at the end of the file, or
// creates the file. A missing folder is not created. False when nothing could
// be written; the file is then as it was.
bool write(const QString& path, const QString& section, const QString& key, const QString& value);

// The same, for callers that already hold the file's lock.
bool writeUnlocked(const QString& path, const QString& section, const QString& key, const QString& value);

// As write, but a new value as long as the old one (a running position) is
// written over the old one in the file itself, under the file's lock: no new
// file and no sync to the disk, at a fraction of a rewrite's cost. The file
// holds its old or its new bytes whatever happens (the change stays within
// one sector of a file that keeps its length), but after the machine stops
// it may hold the old value until the file's next rewrite is on the disk.
// Any other change is a write. Held by a write-back scope as a write is.
bool writeInPlace(const QString& path, const QString& section, const QString& key, const QString& value);

using Entries = std::vector<std::pair<QString, QString>>;

// A read-modify-write under the file's lock (waiting for it at most
// lockTimeoutMs, then going on without it): the file is read, the writes a
// write-back scope holds for it are applied, `change` gets the key's value
// from that, never from the cache, and the keys of the section it returns
// are written in their order as one change, with the held writes. A change that leaves the file's bytes as
// they are takes no lock and writes nothing. False when the file could not be read or written; it is then as
// it was.
bool update(const QString& path, const QString& section, const QString& key,
            const std::function<Entries(const std::optional<Value>&)>& change, int lockTimeoutMs);

// While a section's syncDeferBegin calls outnumber its syncDeferEnd calls,
// an update() of a key of it that keeps every line's length (a count and a time stamp)
// is written over the old bytes in the file itself, as writeInPlace writes,
// without a new file and a sync to the disk: at once for every reader, and
// kept when this program is killed, but after the machine stops the file may
// hold the old values: while such updates come the file is synced about
// every two seconds. Any other change is rewritten and synced as before.
// The last syncDeferEnd of the section syncs the file to the disk; false
// when that failed.
void syncDeferBegin(const QString& path, const QString& section);
bool syncDeferEnd(const QString& path, const QString& section);

// Several keys of one section written in their order as one change of the
// file (a key given twice keeps the later value), after the writes a
// write-back scope holds for it, then `finish`, when given,
// applied to the whole text: the file is either as it was or holds all of it.
// False when the file could not be read or written; it is then as it was.
// `beforeCommit` as for IniWriteStoredKeys (IniWriteKeys.h).
bool writeKeys(const QString& path, const QString& section,
               const std::vector<std::pair<QString, QString>>& entries,
               const std::function<QString(const QString&)>& finish = {},
               const std::function<bool()>& beforeCommit = {});

// Forgets every parsed file: the next read of each parses it anew.
void cacheDrop();

// While one lives, write() holds its changes: every read sees them at once,
// and each file gets them in one rewrite under its lock when the outermost
// scope flushes or ends (also when a job is left by Escape or an error), in
// the order they were made, as one write after the other would have left the
// file. For jobs that write thousands of keys into one file, which would
// otherwise rewrite the whole file per key. Nested scopes join the outermost.
class WriteBackScope {
public:
    WriteBackScope();
    ~WriteBackScope();
    WriteBackScope(const WriteBackScope&) = delete;
    WriteBackScope& operator=(const WriteBackScope&) = delete;
    // Writes what is held (outermost scope only; an inner one returns true).
    // False when a file could not be written: that file is then as it was and
    // its held changes are dropped.
    bool flush();

private:
    bool m_outermost;
};

// The write-back of one file (IniWriteBack, env/IniWriteBack.h): while a
// path's count of holdBegin calls is above its holdEnd calls, write() holds
// that file's changes as a WriteBackScope holds every file's, and reads see
// them. holdBegin is true for the outermost scope of the path; `counters`
// (outermost only) holds the path's counter adds too.
bool holdBegin(const QString& path, bool counters);
// Writes what is held for the path now, in one rewrite under its lock (the
// lock update() takes). False when it could not be written: the file is then
// as it was and its held changes are dropped.
bool holdFlush(const QString& path);
// The last holdEnd of a path flushes it, unless a WriteBackScope is open,
// which then takes its changes over.
void holdEnd(const QString& path);

// A counter add held by a write-back of the path that holds counter adds:
// `sum` turns a stored value and an increment into the text to store and the
// sum to hand out; it is applied again at the flush, under the file's lock,
// to the value the file then holds, so that no add another program made
// meanwhile is lost. nullopt when the path's counter adds are not held (the
// caller then adds at once, under the lock: update()).
using CounterSum = std::function<std::pair<QString, double>(const std::optional<Value>&, double)>;
bool holdsCounterAdds(const QString& path);
std::optional<double> holdCounterAdd(const QString& path, const QString& section, const QString& key,
                                     double increment, const CounterSum& sum);

// The file's text with the writes held for it applied, as the flush would
// leave it; nullopt when nothing is held for it (the section readers).
std::optional<QString> heldText(const QString& path);

// Whether a file parsed at nowNs with these time stamps may change again
// without its time stamps showing it: it is then parsed again at its next
// check.
// Time stamps in whole seconds count as coarse (FAT, some network shares).
bool mayStillChange(qint64 mtimeNs, qint64 ctimeNs, qint64 nowNs);

// Section and key names compared as the profile functions compare them.
QString foldName(const QString& name);

} // namespace inifile
