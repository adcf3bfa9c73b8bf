#pragma once
// Inside the profile-file engine (IniFile.h): the parse kept per file while
// its identity, size and times stay the same, looked at once a second at
// most.
#include "env/ini/IniFile.h"
#include "env/ini/IniNames.h"
#include "env/ini/IniText.h"

#include "platform/Clock.h"

#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

namespace inifile {

// Files whose last change is this recent may still change within the same
// time stamp; they are parsed again on the next read.
constexpr qint64 kRacyWindowNs = 20'000'000;
// The same for file systems that keep whole seconds only (FAT keeps two).
constexpr qint64 kCoarseRacyWindowNs = 3'000'000'000;
// More files than a run ever reads: beyond it the cache starts afresh.
constexpr int kMaxCachedFiles = 128;
// Another program's change shows at the first read this long after it: the
// file system is asked at most this often per file, not at every read.
constexpr qint64 kCheckIntervalMs = 1000;

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampFrom(const struct stat& st);
std::optional<Stamp> stampOf(const QByteArray& native);
std::optional<Stamp> stampOfOpen(int fd);
// The time of day against which file time stamps count as recent: the
// program's clock, which tests move on instead of waiting.
qint64 wallNs();

using Section = ininames::Table<Value>;

// A parsed file, or what is known of a missing or unreadable one (no stamp),
// with the time of its last look at the file system.
struct Parsed {
    QByteArray native;
    std::optional<Stamp> stamp;
    bool racy = false;
    // There but not read (a read error): tried again at the next read.
    bool unreadable = false;
    qint64 checkedMs = 0;
    ininames::Table<Section> sections;
    // What this program wrote, parsed at the first read that needs it: a job
    // that writes a file and reads it no more pays no parse.
    std::optional<QString> unparsed;
    // The section of the last read as the caller spelt it, when short: the
    // reads of a whole-file job name one section many times in a row. Its
    // characters are kept, not the caller's string, which may be gone.
    std::array<QChar, 32> lastSectionName;
    qsizetype lastSectionSize = -1;
    const Section* lastSection = nullptr;

    void clear() {
        sections = {};
        lastSection = nullptr;
    }
    const Section* section(const QString& name) {
        const qsizetype n = name.size();
        if (lastSection && n == lastSectionSize &&
            std::memcmp(lastSectionName.data(), name.constData(), std::size_t(n) * sizeof(QChar)) == 0)
            return lastSection;
        const Section* s = sections.find(ininames::probe(name));
        if (s && n <= qsizetype(lastSectionName.size())) {
            std::copy_n(name.constData(), n, lastSectionName.data());
            lastSectionSize = n;
            lastSection = s;
        }
        return s;
    }
};

void parseInto(const QString& text, Parsed& parsed);

// The program's one thread reads and writes settings; the cache takes no
// lock, which at the read of a whole-file job per address would cost more
// than the look-up itself.
class Cache {
public:
    std::optional<Value> lookup(const QString& path, const QString& section, const QString& key, bool fresh,
                                bool* fileFound = nullptr) {
        if (fileFound) *fileFound = false;
        // Nearly every read names the file of the read before.
        Parsed* p = m_last && sameText(m_lastPath, path) ? m_last : nullptr;
        if (!p) {
            auto it = m_files.find(path);
            if (it == m_files.end()) {
                if (m_files.size() >= kMaxCachedFiles) m_files.clear();
                auto parsed = std::make_unique<Parsed>();
                parsed->native = QFile::encodeName(path);
                it = m_files.emplace(path, std::move(parsed)).first;
                fresh = true;
            }
            p = it->second.get();
            m_last = p;
            m_lastPath = it->first;
        }
        const qint64 t = steadyMs();
        // A clock set back (only a test's does) counts as a second gone by.
        if (fresh || p->unreadable || t - p->checkedMs >= kCheckIntervalMs || t < p->checkedMs)
            check(path, *p, fresh, t);
        if (!p->stamp) return std::nullopt;
        if (p->unparsed) {
            parseInto(*p->unparsed, *p);
            p->unparsed.reset();
        }
        if (fileFound) *fileFound = true;
        const Section* s = p->section(section);
        if (!s) return std::nullopt;
        const Value* value = s->find(ininames::probe(key));
        if (!value) return std::nullopt;
        return *value;
    }

    // What we wrote ourselves, under the file's lock: no need to read it back.
    // `known`, when given, is its stamp as taken from the file kept open.
    void store(const QString& path, const QString& text, const std::optional<Stamp>& known = std::nullopt) {
        auto p = std::make_unique<Parsed>();
        p->native = QFile::encodeName(path);
        const std::optional<Stamp> stamp = known ? known : stampOf(p->native);
        if (!stamp) {
            forget(path);
            return;
        }
        p->stamp = *stamp;
        // Just written: another program's write within the same time stamp
        // would not show in it, so the next look parses the file again.
        p->racy = mayStillChange(stamp->mtimeNs, stamp->ctimeNs, wallNs());
        p->checkedMs = steadyMs();
        p->unparsed = text;
        m_last = nullptr;
        m_files[path] = std::move(p);
    }

    // Values this program put over their old bytes under the file's lock,
    // into the parse of the file as it stood before (its stamp `was`): a
    // label run reads the file again after every such write. False when the
    // cache does not hold that parse; the caller stores the whole text then.
    bool patch(const QString& path, const Stamp& was, const QString& section, const Entries& entries,
               const Stamp& stamp) {
        const auto it = m_files.find(path);
        if (it == m_files.end()) return false;
        Parsed& p = *it->second;
        if (!p.stamp || !(*p.stamp == was) || p.unparsed || p.unreadable) return false;
        Section* s = p.sections.find(ininames::probe(section));
        if (!s) return false;
        std::vector<Value*> targets;
        for (const auto& entry : entries) {
            QString own;
            Value* value = s->find(ininames::probe(nameArg(entry.first, own)));
            if (!value) return false;
            targets.push_back(value);
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
            *targets[i] = readerValue(entries[i].second);
        p.stamp = stamp;
        p.racy = mayStillChange(stamp.mtimeNs, stamp.ctimeNs, wallNs());
        p.checkedMs = steadyMs();
        return true;
    }

    void drop(const QString& path) { forget(path); }

    void dropAll() {
        m_last = nullptr;
        m_files.clear();
    }

private:
    // Looks at the file system: parses the file again when its stamp changed,
    // when the last parse may have missed a change, or when asked to.
    static void check(const QString& path, Parsed& p, bool fresh, qint64 t) {
        p.checkedMs = t;
        const std::optional<Stamp> stamp = stampOf(p.native);
        if (stamp && !fresh && !p.racy && p.stamp == stamp) return;
        p.unparsed.reset();
        p.clear();
        p.stamp.reset();
        p.racy = false;
        p.unreadable = false;
        if (!stamp) return;
        const qint64 parsedAt = wallNs();
        const std::optional<QString> text = readText(path);
        // Taken again after reading: a change during the read shows.
        const std::optional<Stamp> after = stampOf(p.native);
        p.unreadable = !text && after;
        if (!text || !after) return;
        parseInto(*text, p);
        p.stamp = *after;
        p.racy = !(*after == *stamp) || mayStillChange(after->mtimeNs, after->ctimeNs, parsedAt);
    }

    void forget(const QString& path) {
        m_last = nullptr;
        m_files.erase(path);
    }

    std::unordered_map<QString, std::unique_ptr<Parsed>> m_files;
    // The entry of the last read, found again without hashing its path.
    Parsed* m_last = nullptr;
    QString m_lastPath;
};

inline Cache& cache() {
    static Cache c;
    return c;
}

// The key's value in a file's text, as a read that parses the file gives it.
std::optional<Value> valueInText(const QString& text, const QString& section, const QString& key);

} // namespace inifile
