#pragma once
// Inside the profile-file engine (IniFile.h): the writes a write-back scope
// holds, seen by every read meanwhile.
#include "env/ini/IniFile.h"
#include "env/ini/IniText.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <unordered_map>
#include <vector>

namespace inifile {

// The writes a write-back scope holds, per file in the order made; the
// latest value of each key for the reads meanwhile. A held counter add keeps
// its increments, applied at the flush to the value the file then holds.
struct HeldFile {
    struct Op {
        QString section, key, value;
        std::vector<double> adds;
        CounterSum sum;
    };
    std::vector<Op> ops;
    std::unordered_map<QString, qsizetype> latest; // folded section + "\n" + folded key -> op
};

// A file held by IniWriteBack scopes of its own: how many, and whether they
// hold its counter adds too.
struct FileScope {
    int count = 0;
    bool counters = false;
};

struct HeldWrites {
    int depth = 0;
    std::unordered_map<QString, HeldFile> files;
    std::unordered_map<QString, FileScope> scopes;
    // The held file of the last write or read, found again without hashing
    // its path: a job writes one file thousands of times. Forgotten whenever
    // a file's writes, a scope or the depth go, so that it always names a
    // file that is held.
    QString lastPath;
    HeldFile* lastFile = nullptr;
    bool holds(const QString& path) const { return depth > 0 || (!scopes.empty() && scopes.count(path) > 0); }
    HeldFile* last(const QString& path) const {
        return lastFile && sameText(lastPath, path) ? lastFile : nullptr;
    }
    void remember(const QString& path, HeldFile& file) {
        lastPath = path;
        lastFile = &file;
    }
    void forgetLast() { lastFile = nullptr; }
};

// Inline: every read asks it first.
inline HeldWrites& held() {
    static HeldWrites h;
    return h;
}

QString heldKey(const QString& section, const QString& key);
void hold(HeldFile& f, const QString& section, const QString& key, const QString& value);
std::optional<Value> heldValue(const QString& path, const QString& section, const QString& key);
QString heldOpValue(const HeldFile::Op& op, QStringView stored);
void applyHeld(std::vector<Line>& lines, const HeldFile& file);
// The writes held for a file applied to its lines, ahead of a change made
// under the file's lock: the file gets them and the change in one rewrite,
// in the order they were made. False when nothing is held for it.
bool applyHeldOf(const QString& path, std::vector<Line>& lines);
void heldWritten(const QString& path);
std::optional<QString> textOrEmpty(const QString& path);

} // namespace inifile
