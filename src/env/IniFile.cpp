#include "env/IniFile.h"
#include "env/IniWriteFailure.h"

#include "env/IniNames.h"

#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/FileLock.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace inifile {

namespace {

// Short: a write waits for another program's write of one key at most.
constexpr int kWriteLockTimeoutMs = 3000;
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

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

// The profile functions drop the blanks around a section or key name they
// are given, as they drop them around the names in the file: " Name" finds
// and writes the section [Name].
// Nearly every name has no such blanks: it is used as given, uncopied.
const QString& nameArg(const QString& name, QString& own) {
    const QStringView t = trimBlanks(name);
    if (t.size() == name.size()) return name;
    own = t.toString();
    return own;
}

// A header line: "[" first (after blanks), the name up to the last "]", so
// that "[a]b]" is the section "a]b" for the readers that list the sections
// as well as for those that look one up.
bool headerName(QStringView line, QStringView* name) {
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t[0] != u'[') return false;
    qsizetype close = t.lastIndexOf(u']');
    if (close < 0) close = t.size();
    *name = trimBlanks(t.mid(1, close - 1));
    return true;
}

// An entry line: key before the first "=", trimmed. Comment lines are none.
bool entryKey(QStringView line, QStringView* key, QStringView* value) {
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t[0] == u';') return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return false;
    *key = trimBlanks(t.left(eq));
    if (value) *value = t.mid(eq + 1);
    return true;
}

Value readerValue(QStringView raw) {
    QStringView v = trimBlanks(raw);
    if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v.back() == v[0]) v = v.mid(1, v.size() - 2);
    const bool plain = std::none_of(v.begin(), v.end(), [](QChar c) {
        return c.unicode() == kStoredFormStar || c.unicode() == kStoredFormQuote;
    });
    return {v.toString(), plain};
}

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampFrom(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    Stamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

std::optional<Stamp> stampOf(const QByteArray& native) {
    struct stat st;
    if (::stat(native.constData(), &st) != 0) return std::nullopt;
    return stampFrom(st);
}

std::optional<Stamp> stampOfOpen(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return stampFrom(st);
}

// The time of day against which file time stamps count as recent: the
// program's clock, which tests move on instead of waiting.
qint64 wallNs() {
    return nowMsSinceEpoch() * 1'000'000;
}

using Section = ininames::Table<Value>;

bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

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

// Splits decoded text into lines; each keeps its own line end ("\r\n", "\n",
// "\r" or none for an unterminated last line), so rewriting leaves them alone.
struct Line {
    QString text;
    QString end;
};

// The line end of a split line; the common CR LF is one shared string rather
// than one copy per line.
QString lineEndText(const QString& text, qsizetype at, qsizetype length) {
    static const QString crlf = QStringLiteral("\r\n");
    if (length == 2) return crlf;
    return text.mid(at, length);
}

std::vector<Line> splitKeepingEnds(const QString& text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [end, length] = textfile::lineEndAt(text, start);
        lines.push_back({text.mid(start, end - start), lineEndText(text, end, length)});
        start = end + length;
        if (length == 0) break;
    }
    return lines;
}

void parseInto(const QString& text, Parsed& parsed) {
    parsed.clear();
    Section* current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [end, length] = textfile::lineEndAt(text, start);
        const QStringView line = QStringView(text).mid(start, end - start);
        start = end + (length == 0 ? 1 : length);
        QStringView name, value;
        if (headerName(line, &name)) {
            // A second section of the same name is never looked at.
            current = parsed.sections.insert(ininames::probe(name), Section{});
            continue;
        }
        if (current && entryKey(line, &name, &value))
            current->insert(ininames::probe(name), readerValue(value));
    }
}

std::optional<QString> readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return cp1252::decode(bytes);
}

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

Cache& cache() {
    static Cache c;
    return c;
}

// Whether a name in a file folds to the folded name wanted; ASCII names are
// compared in place, as nearly all are.
bool sameFoldedName(QStringView name, const QString& folded) {
    if (name.size() != folded.size()) {
        // Folding keeps the length of ASCII names; only others may differ.
        if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; })) return false;
        return foldName(name.toString()) == folded;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 128) return foldName(name.toString()) == folded;
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        if (lower != folded[i].unicode()) return false;
    }
    return true;
}

// The edited lines of the file: the key's line replaced, or the key added
// behind its section's last non-blank line, or the section appended.
// The line of the section's header (its name folded), -1 when there is none.
qsizetype sectionHeaderLine(const std::vector<Line>& lines, const QString& wantedSection) {
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name) && sameFoldedName(name, wantedSection)) return i;
    }
    return -1;
}

// A new section at the end of the file; answers the line of its header.
qsizetype sectionAppend(std::vector<Line>& lines, const QString& section, const QString& crlf) {
    if (!lines.empty() && lines.back().end.isEmpty()) lines.back().end = crlf;
    lines.push_back({u'[' + section + u']', crlf});
    return qsizetype(lines.size()) - 1;
}

// The first line of the key in the section whose header stands at `header`
// (up to the next header), with the key as the file spells it; -1 when the
// section has none.
qsizetype keyLineIn(const std::vector<Line>& lines, qsizetype header, const QString& wantedKey,
                    QStringView* stored) {
    for (qsizetype i = header + 1; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) break;
        if (entryKey(lines[i].text, stored, nullptr) && sameFoldedName(*stored, wantedKey)) return i;
    }
    return -1;
}

void editLines(std::vector<Line>& lines, const QString& section, const QString& key, const QString& value) {
    const QString crlf = QStringLiteral("\r\n");
    const qsizetype header = sectionHeaderLine(lines, foldName(section));
    if (header < 0) {
        sectionAppend(lines, section, crlf);
        lines.push_back({key + u'=' + value, crlf});
        return;
    }
    QStringView stored;
    if (const qsizetype at = keyLineIn(lines, header, foldName(key), &stored); at >= 0) {
        // The stored spelling of the key stays.
        lines[at].text = stored.toString() + u'=' + value;
        return;
    }
    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) break;
        if (!trimBlanks(lines[i].text).isEmpty()) lastContent = i;
    }
    if (lines[lastContent].end.isEmpty()) lines[lastContent].end = crlf;
    lines.insert(lines.begin() + lastContent + 1, Line{key + u'=' + value, crlf});
}

// A line "key=value", made in one piece.
QString entryLine(const QString& key, const QString& value) {
    QString line(key.size() + 1 + value.size(), Qt::Uninitialized);
    QChar* at = std::copy(key.cbegin(), key.cend(), line.data());
    *at++ = u'=';
    std::copy(value.cbegin(), value.cend(), at);
    return line;
}

// A key that its new line "key=value" shows as it is: one without a "=" that
// does not make the line a comment.
bool plainNewKey(const QString& key) {
    return key.isEmpty() ||
           (key.front() != u';' && std::none_of(key.cbegin(), key.cend(), [](QChar c) { return c == u'='; }));
}

// A key that plainNewKey takes and that is its own fold: ASCII without
// capitals, "=" or a leading ";".
bool plainOwnFold(const QString& key) {
    if (!key.isEmpty() && key.front() == u';') return false;
    return std::all_of(key.cbegin(), key.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 128 && u != u'=' && !(u >= u'A' && u <= u'Z');
    });
}

// QString's order, character by character, in place: thousands of new keys
// are each compared with the one before.
bool comesBefore(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i].unicode() < b[i].unicode();
    return a.size() < b.size();
}

// Many keys of one section written with one pass: what editLines would do
// key by key, found through an index of the section's keys instead of a
// look through the section per key.
void editLinesAll(std::vector<Line>& lines, const QString& section,
                  const std::vector<std::pair<QString, QString>>& entries) {
    if (entries.empty()) return;
    const QString crlf = QStringLiteral("\r\n");
    qsizetype header = sectionHeaderLine(lines, foldName(section));
    if (header < 0) header = sectionAppend(lines, section, crlf);
    // The line of each key in the section by its fold, the first where a key
    // stands twice: a line of the file as it is (its index), or a new line
    // (-1 - its index among the new ones).
    QHash<QString, qsizetype> keys;
    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) break;
        if (!trimBlanks(lines[i].text).isEmpty()) lastContent = i;
        QStringView stored;
        if (!entryKey(lines[i].text, &stored, nullptr)) continue;
        const QString folded = foldName(stored.toString());
        if (!keys.contains(folded)) keys.insert(folded, i);
    }
    // New keys go behind the section's last line that is not blank, in their
    // order, and are found by later keys as the lines they are. A new line is
    // made only when a later key changes it; the rest are put together at the
    // end, as one piece of text, for a job that adds thousands.
    struct Added {
        const QString* key;
        const QString* value;
        QString text; // the line, once a later key changed it
    };
    std::vector<Added> added;
    added.reserve(entries.size());
    const auto addedLine = [](const Added& a) {
        return a.text.isNull() ? entryLine(*a.key, *a.value) : a.text;
    };
    // Plain new keys that come in ascending order cannot meet an earlier new
    // one, so they stay out of the index; the first key out of order or not
    // plain puts them in, and the index answers from then on.
    bool ordered = true;
    // The fold of the last new key while they come in order: the key itself
    // where it is its own fold, as nearly every key is.
    std::optional<QStringView> lastNew;
    QString lastNewFold;
    const auto indexAdded = [&] {
        ordered = false;
        for (qsizetype j = 0; j < qsizetype(added.size()); ++j) {
            const QString& key = *added[std::size_t(j)].key;
            if (plainNewKey(key)) keys.insert(foldName(key), -1 - j);
        }
    };
    for (const auto& [key, value] : entries) {
        // A plain key of ASCII without capitals, new and in order, needs
        // neither its fold made nor the index: one look at it instead.
        if (ordered && keys.isEmpty() && plainOwnFold(key) && (!lastNew || comesBefore(*lastNew, key))) {
            added.push_back({&key, &value, {}});
            lastNew = QStringView(key);
            continue;
        }
        const bool ownFold = plainOwnFold(key);
        const QString folded = ownFold ? key : foldName(key);
        const bool plain = ownFold || plainNewKey(key);
        if (ordered && !(plain && (!lastNew || comesBefore(*lastNew, folded)))) indexAdded();
        if (const auto k = keys.constFind(folded); k != keys.cend()) {
            QString current = *k >= 0 ? lines[std::size_t(*k)].text : addedLine(added[std::size_t(-1 - *k)]);
            QStringView stored;
            entryKey(current, &stored, nullptr);
            // The stored spelling of the key stays.
            QString changed = stored.toString() + u'=' + value;
            if (*k >= 0)
                lines[std::size_t(*k)].text = std::move(changed);
            else
                added[std::size_t(-1 - *k)].text = std::move(changed);
            continue;
        }
        added.push_back({&key, &value, {}});
        const qsizetype at = -qsizetype(added.size());
        if (plain) {
            if (ordered) {
                lastNewFold = folded;
                lastNew = QStringView(lastNewFold);
            } else {
                keys.insert(folded, at);
            }
            continue;
        }
        QStringView stored;
        const QString line = addedLine(added.back());
        if (!entryKey(line, &stored, nullptr)) continue;
        const QString shown = foldName(stored.toString());
        if (!keys.contains(shown)) keys.insert(shown, at);
    }
    if (added.empty()) return;
    if (lines[std::size_t(lastContent)].end.isEmpty()) lines[std::size_t(lastContent)].end = crlf;
    qsizetype size = 0;
    for (const Added& a : added)
        size += (a.text.isNull() ? a.key->size() + 1 + a.value->size() : a.text.size()) + crlf.size();
    QString text(size - crlf.size(), Qt::Uninitialized);
    QChar* at = text.data();
    for (const Added& a : added) {
        if (at != text.data()) at = std::copy(crlf.cbegin(), crlf.cend(), at);
        if (!a.text.isNull()) {
            at = std::copy(a.text.cbegin(), a.text.cend(), at);
            continue;
        }
        at = std::copy(a.key->cbegin(), a.key->cend(), at);
        *at++ = u'=';
        at = std::copy(a.value->cbegin(), a.value->cend(), at);
    }
    lines.insert(lines.begin() + lastContent + 1, Line{std::move(text), crlf});
}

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

HeldWrites& held() {
    static HeldWrites h;
    return h;
}

QString heldKey(const QString& section, const QString& key) {
    // A job holds thousands of keys of one section: its fold is kept.
    static QString lastSection, lastFolded;
    if (section != lastSection) {
        lastFolded = foldName(section);
        lastSection = section;
    }
    const QString foldedKey = foldName(key);
    QString k(lastFolded.size() + 1 + foldedKey.size(), Qt::Uninitialized);
    QChar* at = std::copy(lastFolded.cbegin(), lastFolded.cend(), k.data());
    *at++ = u'\n';
    std::copy(foldedKey.cbegin(), foldedKey.cend(), at);
    return k;
}

void hold(HeldFile& f, const QString& section, const QString& key, const QString& value) {
    const auto [it, added] = f.latest.try_emplace(heldKey(section, key), qsizetype(f.ops.size()));
    if (!added) {
        HeldFile::Op& op = f.ops[std::size_t(it->second)];
        op.value = value;
        // A plain write after an add: the value written counts, not the adds.
        op.adds.clear();
        op.sum = {};
        return;
    }
    f.ops.push_back({section, key, value, {}, {}});
}

std::optional<Value> heldValue(const QString& path, const QString& section, const QString& key) {
    HeldWrites& h = held();
    if (h.files.empty()) return std::nullopt;
    HeldFile* file = h.last(path);
    if (!file) {
        auto found = h.files.find(path);
        if (found == h.files.end()) return std::nullopt;
        file = &found->second;
        h.remember(path, *file);
    }
    auto it = file->latest.find(heldKey(section, key));
    if (it == file->latest.end()) return std::nullopt;
    return readerValue(file->ops[std::size_t(it->second)].value);
}

// The value a held write leaves: the value written, or the held adds applied
// one by one, as the adds one after the other would have, to the value the
// file holds now (`stored`, null when it holds none).
QString heldOpValue(const HeldFile::Op& op, QStringView stored) {
    if (op.adds.empty() || !op.sum) return op.value;
    std::optional<Value> current;
    if (!stored.isNull()) current = readerValue(stored);
    QString text;
    for (const double add : op.adds) {
        text = op.sum(current, add).first;
        current = readerValue(text);
    }
    return text;
}

// All held writes of one file applied to its lines with one pass: what
// editLines would do key by key, found through an index of the sections.
void applyHeld(std::vector<Line>& lines, const HeldFile& file) {
    const QString crlf = QStringLiteral("\r\n");
    struct SectionAt {
        qsizetype lastContent;
        std::unordered_map<QString, qsizetype> keys;
    };
    std::unordered_map<QString, SectionAt> sections;
    SectionAt* current = nullptr;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) {
            // Only the first section of a name is ever written to.
            auto [it, added] = sections.try_emplace(foldName(name.toString()), SectionAt{i, {}});
            current = added ? &it->second : nullptr;
            continue;
        }
        if (!current) continue;
        if (!trimBlanks(lines[i].text).isEmpty()) current->lastContent = i;
        QStringView stored;
        if (entryKey(lines[i].text, &stored, nullptr))
            current->keys.try_emplace(foldName(stored.toString()), i);
    }
    std::unordered_map<qsizetype, std::vector<Line>> insertAfter;
    std::vector<QString> newOrder;
    std::unordered_map<QString, std::pair<QString, std::vector<Line>>> newSections;
    // A job writes thousands of keys of one section: its fold and place are
    // looked up once for a run of them.
    const QString* lastSpelling = nullptr;
    SectionAt* known = nullptr;
    std::vector<Line>* added = nullptr;
    for (const HeldFile::Op& op : file.ops) {
        if (!lastSpelling || !sameText(*lastSpelling, op.section)) {
            lastSpelling = &op.section;
            const QString folded = foldName(op.section);
            auto s = sections.find(folded);
            known = s != sections.end() ? &s->second : nullptr;
            added = nullptr;
            if (!known) {
                auto n = newSections.find(folded);
                if (n == newSections.end()) {
                    newOrder.push_back(folded);
                    n = newSections.emplace(folded, std::make_pair(op.section, std::vector<Line>{})).first;
                }
                added = &n->second.second;
            }
        }
        if (known) {
            auto k = known->keys.find(foldName(op.key));
            if (k != known->keys.end()) {
                QStringView stored, value;
                entryKey(lines[std::size_t(k->second)].text, &stored, &value);
                lines[std::size_t(k->second)].text = stored.toString() + u'=' + heldOpValue(op, value);
            } else {
                insertAfter[known->lastContent].push_back({entryLine(op.key, heldOpValue(op, {})), crlf});
            }
            continue;
        }
        added->push_back({entryLine(op.key, heldOpValue(op, {})), crlf});
    }
    std::vector<Line> out;
    out.reserve(lines.size() + file.ops.size() + newOrder.size());
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        out.push_back(std::move(lines[std::size_t(i)]));
        auto ins = insertAfter.find(i);
        if (ins == insertAfter.end()) continue;
        if (out.back().end.isEmpty()) out.back().end = crlf;
        for (Line& l : ins->second)
            out.push_back(std::move(l));
    }
    for (const QString& section : newOrder) {
        if (!out.empty() && out.back().end.isEmpty()) out.back().end = crlf;
        auto& [spelling, entries] = newSections[section];
        out.push_back({u'[' + spelling + u']', crlf});
        for (Line& l : entries)
            out.push_back(std::move(l));
    }
    lines = std::move(out);
}

} // namespace

bool mayStillChange(qint64 mtimeNs, qint64 ctimeNs, qint64 nowNs) {
    // Whole seconds: the file system keeps no finer time stamps.
    const qint64 window = mtimeNs % 1'000'000'000 == 0 ? kCoarseRacyWindowNs : kRacyWindowNs;
    return nowNs - mtimeNs < window || nowNs - ctimeNs < window;
}

QString foldName(const QString& name) {
    bool upper = false;
    for (QChar c : name) {
        if (c.unicode() >= 128) return LCase(name);
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    // ASCII: only A to Z change, and a name without them is its own fold.
    if (!upper) return name;
    QString folded = name;
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return folded;
}

std::optional<Value> read(const QString& path, const QString& sectionArg, const QString& keyArg,
                          bool* fileFound) {
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    if (std::optional<Value> v = heldValue(path, section, key)) {
        if (fileFound) *fileFound = true;
        return v;
    }
    return cache().lookup(path, section, key, false, fileFound);
}

std::optional<Value> readFresh(const QString& path, const QString& sectionArg, const QString& keyArg,
                               bool* fileFound) {
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    if (std::optional<Value> v = heldValue(path, section, key)) {
        if (fileFound) *fileFound = true;
        return v;
    }
    return cache().lookup(path, section, key, true, fileFound);
}

namespace {

// The file's text from its lines, each with its own line end.
QString joined(const std::vector<Line>& lines) {
    qsizetype size = 0;
    for (const Line& l : lines)
        size += l.text.size() + l.end.size();
    QString text;
    text.reserve(size);
    for (const Line& l : lines) {
        text += l.text;
        text += l.end;
    }
    return text;
}

// Reads the file's lines, lets `edit` change them and puts the whole result
// in place at once; the file is as it was when any of it fails. `edit` also
// gets the text it edits, for a change that depends on it. `beforeCommit`
// runs while the new bytes go to the disk, before they are put in place.
bool rewrite(const QString& path, const std::function<void(const QString&, std::vector<Line>&)>& edit,
             const std::function<QString(const QString&)>& finish,
             const std::function<bool()>& beforeCommit = {}) {
    const QFileInfo info(path);
    if (!info.dir().exists()) return false;
    std::vector<Line> lines;
    QString old;
    if (info.exists()) {
        std::optional<QString> text = readText(path);
        if (!text) return false;
        old = std::move(*text);
        lines = splitKeepingEnds(old);
    }
    edit(old, lines);
    QString text = joined(lines);
    if (finish) text = finish(text);
    SafeFile out(path);
    // A writable file in a folder we may not add to is still written in place.
    out.setDirectWriteFallback(true);
    bool ok = out.open();
    if (ok) {
        const QByteArray bytes = cp1252::encode(text);
        ok = out.write(bytes) == bytes.size();
        if (ok && beforeCommit) ok = out.flushAndStartSync() && beforeCommit();
        ok = ok && out.commit();
    }
    if (!ok) {
        out.cancelWriting();
        cache().drop(path);
        return false;
    }
    cache().store(path, text);
    return true;
}

// The key's value in a file's text, as a read that parses the file gives it.
std::optional<Value> valueInText(const QString& text, const QString& section, const QString& key) {
    Parsed parsed;
    parseInto(text, parsed);
    const Section* s = parsed.section(section);
    const Value* value = s ? s->find(ininames::probe(key)) : nullptr;
    if (!value) return std::nullopt;
    return *value;
}

} // namespace

bool writeUnlocked(const QString& path, const QString& sectionArg, const QString& keyArg,
                   const QString& value) {
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    return rewrite(
        path, [&](const QString&, std::vector<Line>& lines) { editLines(lines, section, key, value); }, {});
}

namespace {

// A disk writes whole sectors of this size at least: a change within one is
// never found half made.
constexpr qint64 kSectorSize = 512;
// A write within one page of the system's cache is never found half made by
// a reader, nor left half made by the writer being killed.
constexpr qint64 kPageSize = 4096;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Whether the new bytes may be put over the old ones in place: the file keeps
// its length and its line ends where they are, what differs lies within one
// page and what differs in each line within one sector, so that the change
// is found whole or not at all while the machine runs, and each value old or
// new after it stopped. `first`/`last` get the span to write.
bool changeFitsInPlace(const QByteArray& before, const QByteArray& after, qsizetype& first, qsizetype& last) {
    if (before.size() != after.size() || before == after) return false;
    first = -1;
    qsizetype lineFirst = -1, lineLast = -1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const bool differs = before[i] != after[i];
        if (differs && (isLineEnd(before[i]) || isLineEnd(after[i]))) return false;
        if (isLineEnd(before[i])) {
            lineFirst = -1;
            continue;
        }
        if (!differs) continue;
        if (lineFirst < 0) lineFirst = i;
        lineLast = i;
        if (lineFirst / kSectorSize != lineLast / kSectorSize) return false;
        if (first < 0) first = i;
        last = i;
    }
    return first >= 0 && first / kPageSize == last / kPageSize;
}

// The new bytes put over the old ones in the file itself, when
// changeFitsInPlace allows it. False when it does not or the write failed;
// the file then holds its old bytes (a failed write of a few bytes within a
// sector writes none of them). `kept`, when given, keeps the file open from
// one call to the next (a label run writes it some thousand times a second):
// it is opened at the first.
bool overwriteInPlace(const QString& path, const QByteArray& before, const QByteArray& after,
                      std::unique_ptr<QFile>* kept = nullptr) {
    qsizetype first = 0, last = 0;
    if (!changeFitsInPlace(before, after, first, last)) return false;
    std::unique_ptr<QFile> own;
    std::unique_ptr<QFile>& file = kept ? *kept : own;
    if (!file) {
        auto f = std::make_unique<QFile>(path);
        if (!f->open(QIODevice::ReadWrite | QIODevice::Unbuffered) || f->size() != before.size())
            return false;
        file = std::move(f);
    }
    const qint64 n = last - first + 1;
    return ::pwrite(file->handle(), after.constData() + first, std::size_t(n), off_t(first)) == n;
}

} // namespace

namespace {
// Lets go of the lock a deferred-sync section holds on the file, before this
// program takes the file's lock anew for another write.
void deferredLocksRelease(const QString& path);
} // namespace

bool writeInPlace(const QString& path, const QString& sectionArg, const QString& keyArg,
                  const QString& value) {
    if (held().holds(path)) return write(path, sectionArg, keyArg, value);
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    deferredLocksRelease(path);
    FileLock lock(path);
    lock.lock(kWriteLockTimeoutMs);
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
        QFile in(path);
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray before = in.readAll();
            in.close();
            const QString old = cp1252::decode(before);
            std::vector<Line> lines = splitKeepingEnds(old);
            editLines(lines, section, key, value);
            const QString text = joined(lines);
            if (text == old) return true;
            if (overwriteInPlace(path, before, cp1252::encode(text))) {
                cache().store(path, text);
                return true;
            }
        }
    }
    return writeUnlocked(path, section, key, value);
}

namespace {

// The writes held for a file applied to its lines, ahead of a change made
// under the file's lock: the file gets them and the change in one rewrite,
// in the order they were made. False when nothing is held for it.
bool applyHeldOf(const QString& path, std::vector<Line>& lines) {
    HeldWrites& h = held();
    const auto file = h.files.find(path);
    if (file == h.files.end()) return false;
    applyHeld(lines, file->second);
    return true;
}

// What the file holds now is in it: the held writes are written.
void heldWritten(const QString& path) {
    held().forgetLast();
    held().files.erase(path);
}

// The file's text, or "" for a missing one; nullopt when it cannot be read.
std::optional<QString> textOrEmpty(const QString& path) {
    if (!QFileInfo::exists(path)) return QString();
    return readText(path);
}

} // namespace

namespace {

// A section whose updates skip the sync to the disk: its scopes, and when
// its file was last synced.
struct DeferredSync {
    int scopes = 0;
    qint64 syncedAtMs = 0;
    // The file's lock, kept across the section's in-place updates for at
    // most the sync interval: taking it anew for every item of a run costs
    // more than the update itself. Other writers wait less than their time-out.
    std::unique_ptr<FileLock> lock;
    qint64 lockedAtMs = 0;
    // The file's bytes as this program last wrote them, while it holds the
    // lock: nobody else writes the file meanwhile, so it is not read again.
    std::optional<QByteArray> lockedBytes;
    // The file open for the in-place writes while the lock is kept.
    std::unique_ptr<QFile> file;
    // Where the values of the last in-place update stand in lockedBytes, by
    // key as the writer named it: a run writing the same keys again with
    // values of the same lengths puts them over their bytes without taking
    // the file apart. Empty when not known.
    struct ValueSpan {
        QString key;
        qsizetype at = 0;
        qsizetype size = 0;
    };
    std::vector<ValueSpan> spans;
    // The stamp the cache got with lockedBytes.
    std::optional<Stamp> cachedStamp;
    // What was known of the file's bytes, and the file kept open for them.
    void forgetBytes() {
        spans.clear();
        cachedStamp.reset();
        file.reset();
        lockedBytes.reset();
    }
    void unlock() {
        forgetBytes();
        lock.reset();
    }
};

// The sections (path + "\n" + folded section) whose sync is deferred.
std::unordered_map<QString, DeferredSync>& syncDeferred() {
    static std::unordered_map<QString, DeferredSync> sections;
    return sections;
}

// A deferred sync still happens this often while updates come, so that a
// machine that stops loses only the last moments' values.
constexpr qint64 kDeferredSyncIntervalMs = 2000;

QString deferredKey(const QString& path, const QString& sectionArg) {
    QString own;
    return path + u'\n' + foldName(nameArg(sectionArg, own));
}

void deferredLocksRelease(const QString& path) {
    for (auto& [key, deferred] : syncDeferred())
        if (deferred.lock && key.startsWith(path + u'\n')) deferred.unlock();
}

bool syncToDisk(const QString& path) {
    QFile f(path);
    if (!f.exists()) return true;
    return f.open(QIODevice::ReadOnly) && ::fsync(f.handle()) == 0;
}

// Where each written key's value stands in the new text, as editLines put
// it ("key=value", the first such line of the section's first header): for
// the next update of the same keys. Empty when a key is not found or the
// text's characters are not one byte each.
std::vector<DeferredSync::ValueSpan> valueSpans(const std::vector<Line>& lines, const QString& section,
                                                const Entries& entries, qsizetype encodedSize) {
    std::vector<DeferredSync::ValueSpan> spans;
    const qsizetype header = sectionHeaderLine(lines, foldName(section));
    if (header < 0) return {};
    std::vector<qsizetype> starts(lines.size() + 1, 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
        starts[i + 1] = starts[i] + lines[i].text.size() + lines[i].end.size();
    if (starts.back() != encodedSize) return {};
    for (const auto& [keyArg, value] : entries) {
        QString own;
        const QString& key = nameArg(keyArg, own);
        QStringView stored;
        const qsizetype found = keyLineIn(lines, header, foldName(key), &stored);
        if (found < 0 || !lines[found].text.endsWith(value)) return {};
        spans.push_back({keyArg, starts[found] + lines[found].text.size() - value.size(), value.size()});
    }
    return spans;
}

// The change put over the bytes of the values of the last update, when it
// writes the same keys with values of the same lengths. False when it does
// not: the caller takes the file apart.
bool patchedInPlace(const QByteArray& before, const QString& key,
                    const std::function<Entries(const std::optional<Value>&)>& change,
                    const DeferredSync& deferred, QByteArray& after, Entries& written) {
    const auto spanOf = [&](const QString& k) -> const DeferredSync::ValueSpan* {
        for (const auto& span : deferred.spans)
            if (span.key == k) return &span;
        return nullptr;
    };
    const DeferredSync::ValueSpan* current = spanOf(key);
    if (!current || current->at + current->size > before.size()) return false;
    written = change(readerValue(cp1252::decode(before.mid(current->at, current->size))));
    after = before;
    for (const auto& [k, value] : written) {
        const DeferredSync::ValueSpan* span = spanOf(k);
        const QByteArray bytes = cp1252::encode(value);
        if (!span || bytes.size() != span->size || span->at + span->size > before.size()) return false;
        std::memcpy(after.data() + span->at, bytes.constData(), std::size_t(bytes.size()));
    }
    return true;
}

// An update of a file whose sync is deferred, under its lock: written over
// the old bytes when the change keeps every line's length. False when it
// cannot be: the caller rewrites the file.
bool updateInPlace(const QString& path, const QString& section, const QString& key,
                   const std::function<Entries(const std::optional<Value>&)>& change,
                   DeferredSync& deferred) {
    QByteArray before;
    if (deferred.lock && deferred.lockedBytes) {
        before = *deferred.lockedBytes;
    } else {
        const QFileInfo info(path);
        if (!info.isFile() || info.isSymLink()) return false;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return false;
        before = in.readAll();
        in.close();
    }
    const bool holding = deferred.lock && deferred.lock->isLocked();
    QByteArray after;
    Entries written;
    std::optional<QString> text;
    if (!(holding && deferred.lockedBytes && patchedInPlace(before, key, change, deferred, after, written))) {
        const QString old = cp1252::decode(before);
        std::vector<Line> lines = splitKeepingEnds(old);
        written = change(valueInText(old, section, key));
        for (const auto& [k, value] : written) {
            QString ownName;
            editLines(lines, section, nameArg(k, ownName), value);
        }
        text = joined(lines);
        if (*text == old) return true;
        after = cp1252::encode(*text);
        deferred.spans =
            holding ? valueSpans(lines, section, written, after.size()) : decltype(deferred.spans){};
    }
    if (after == before) return true;
    if (!overwriteInPlace(path, before, after, holding ? &deferred.file : nullptr)) {
        deferred.forgetBytes();
        return false;
    }
    if (holding) deferred.lockedBytes = after;
    const int fd = deferred.file ? deferred.file->handle() : -1;
    const std::optional<Stamp> stamp = fd >= 0 ? stampOfOpen(fd) : std::nullopt;
    if (text || !stamp || !deferred.cachedStamp ||
        !cache().patch(path, *deferred.cachedStamp, section, written, *stamp))
        cache().store(path, text ? *text : cp1252::decode(after), stamp);
    deferred.cachedStamp = stamp;
    if (steadyMs() - deferred.syncedAtMs >= kDeferredSyncIntervalMs) {
        if (deferred.file)
            ::fsync(deferred.file->handle());
        else
            syncToDisk(path);
        deferred.syncedAtMs = steadyMs();
    }
    // Another program gets its turn at the file.
    if (deferred.lock && steadyMs() - deferred.lockedAtMs >= kDeferredSyncIntervalMs) deferred.unlock();
    return true;
}

} // namespace

void syncDeferBegin(const QString& path, const QString& section) {
    DeferredSync& deferred = syncDeferred()[deferredKey(path, section)];
    if (deferred.scopes++ == 0) deferred.syncedAtMs = steadyMs();
}

bool syncDeferEnd(const QString& path, const QString& section) {
    auto& sections = syncDeferred();
    const auto it = sections.find(deferredKey(path, section));
    if (it == sections.end() || --it->second.scopes > 0) return true;
    it->second.unlock();
    sections.erase(it);
    return syncToDisk(path);
}

bool update(const QString& path, const QString& sectionArg, const QString& keyArg,
            const std::function<Entries(const std::optional<Value>&)>& change, int lockTimeoutMs) {
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    bool tookHeld = false;
    const auto edit = [&](const QString& text, std::vector<Line>& lines) {
        // The held writes go first: the change sees them, as every read does.
        tookHeld = applyHeldOf(path, lines);
        const std::optional<Value> current = valueInText(tookHeld ? joined(lines) : text, section, key);
        for (const auto& [k, value] : change(current)) {
            QString ownName;
            editLines(lines, section, nameArg(k, ownName), value);
        }
    };
    // A section whose sync is deferred holds the file's lock already; its
    // in-place update finds an unchanged file by itself.
    const bool deferredHolding = [&] {
        if (syncDeferred().empty() || held().files.count(path) != 0) return false;
        const auto d = syncDeferred().find(deferredKey(path, section));
        return d != syncDeferred().end() && d->second.lock;
    }();
    // A change that would leave every byte as it is (a counter read with an
    // add of 0) needs neither the lock nor a rewrite synced to the disk: the
    // file, replaced whole by every writer, is read as one or the other.
    // Held writes then stay held.
    if (!deferredHolding && QFileInfo::exists(path)) {
        if (const std::optional<QString> text = readText(path)) {
            std::vector<Line> lines = splitKeepingEnds(*text);
            const bool withHeld = applyHeldOf(path, lines);
            const QString before = withHeld ? joined(lines) : *text;
            std::vector<Line> changed = splitKeepingEnds(before);
            const std::optional<Value> current = valueInText(before, section, key);
            for (const auto& [k, value] : change(current)) {
                QString ownName;
                editLines(changed, section, nameArg(k, ownName), value);
            }
            if (joined(changed) == before) return true;
        }
    }
    // Held writes go in with a rewrite, as everywhere else.
    if (!syncDeferred().empty() && held().files.count(path) == 0) {
        const auto deferred = syncDeferred().find(deferredKey(path, section));
        if (deferred != syncDeferred().end()) {
            DeferredSync& d = deferred->second;
            if (!d.lock) {
                deferredLocksRelease(path);
                d.lock = std::make_unique<FileLock>(path);
                d.lock->lock(lockTimeoutMs);
                d.lockedAtMs = steadyMs();
            }
            if (updateInPlace(path, section, key, change, d)) return true;
        }
    }
    deferredLocksRelease(path);
    FileLock lock(path);
    lock.lock(lockTimeoutMs);
    const bool ok = rewrite(path, edit, {});
    if (ok && tookHeld) heldWritten(path);
    return ok;
}

bool writeKeys(const QString& path, const QString& sectionArg,
               const std::vector<std::pair<QString, QString>>& entries,
               const std::function<QString(const QString&)>& finish,
               const std::function<bool()>& beforeCommit) {
    QString ownSection;
    const QString& section = nameArg(sectionArg, ownSection);
    deferredLocksRelease(path);
    FileLock lock(path);
    lock.lock(kWriteLockTimeoutMs);
    bool tookHeld = false;
    const bool ok = rewrite(
        path,
        [&](const QString&, std::vector<Line>& lines) {
            // Held writes of the file were made first: they go in first.
            tookHeld = applyHeldOf(path, lines);
            // Keys come trimmed nearly always: no copy of them then.
            if (std::all_of(entries.cbegin(), entries.cend(),
                            [](const auto& e) { return trimBlanks(e.first).size() == e.first.size(); })) {
                editLinesAll(lines, section, entries);
                return;
            }
            std::vector<std::pair<QString, QString>> named;
            named.reserve(entries.size());
            for (const auto& [key, value] : entries) {
                QString ownKey;
                named.emplace_back(nameArg(key, ownKey), value);
            }
            editLinesAll(lines, section, named);
        },
        finish, beforeCommit);
    if (ok && tookHeld) heldWritten(path);
    return ok;
}

bool write(const QString& path, const QString& section, const QString& key, const QString& value) {
    HeldWrites& h = held();
    HeldFile* heldFile = h.last(path);
    if (!heldFile && h.holds(path)) {
        // A missing folder is not created, held or not; a file that holds
        // writes already had its folder looked at (the flush finds one that
        // went away since).
        auto file = h.files.find(path);
        if (file == h.files.end()) {
            if (!QFileInfo(path).dir().exists()) return false;
            file = h.files.try_emplace(path).first;
        }
        heldFile = &file->second;
        h.remember(path, *heldFile);
    }
    if (heldFile) {
        QString ownSection, ownKey;
        hold(*heldFile, nameArg(section, ownSection), nameArg(key, ownKey), value);
        return true;
    }
    // The profile functions serialised writers of one file; a whole-file
    // rewrite needs the lock to keep another program's key.
    deferredLocksRelease(path);
    FileLock lock(path);
    lock.lock(kWriteLockTimeoutMs);
    return writeUnlocked(path, section, key, value);
}

void cacheDrop() {
    cache().dropAll();
}

namespace {

// One file's held writes in one rewrite under its lock; they are dropped
// when it fails, and the file is then as it was.
// `tell`: nobody gets the result (a scope's end), so a failure is told as a
// setting not stored.
bool flushFile(const QString& path, const HeldFile& file, bool tell) {
    deferredLocksRelease(path);
    FileLock lock(path);
    lock.lock(kWriteLockTimeoutMs);
    const bool ok =
        rewrite(path, [&](const QString&, std::vector<Line>& lines) { applyHeld(lines, file); }, {});
    if (!ok && tell) IniWriteFailed(path, QString(), QString());
    return ok;
}

bool flushAll(bool tell) {
    HeldWrites& h = held();
    bool ok = true;
    // Taken out first: what a rewrite below does is not held again.
    std::unordered_map<QString, HeldFile> files;
    h.forgetLast();
    files.swap(h.files);
    for (const auto& [path, file] : files)
        ok = flushFile(path, file, tell) && ok;
    return ok;
}

bool flushHeld(const QString& path, bool tell) {
    HeldWrites& h = held();
    const auto file = h.files.find(path);
    if (file == h.files.end()) return true;
    const HeldFile taken = std::move(file->second);
    h.forgetLast();
    h.files.erase(file);
    return flushFile(path, taken, tell);
}

} // namespace

WriteBackScope::WriteBackScope() : m_outermost(held().depth == 0) {
    ++held().depth;
}

WriteBackScope::~WriteBackScope() {
    if (m_outermost) flushAll(true);
    held().forgetLast();
    --held().depth;
}

bool WriteBackScope::flush() {
    return !m_outermost || flushAll(false);
}

bool holdBegin(const QString& path, bool counters) {
    FileScope& scope = held().scopes[path];
    const bool outermost = scope.count == 0;
    if (outermost) scope.counters = counters;
    ++scope.count;
    return outermost;
}

bool holdFlush(const QString& path) {
    return flushHeld(path, false);
}

void holdEnd(const QString& path) {
    HeldWrites& h = held();
    const auto scope = h.scopes.find(path);
    if (scope == h.scopes.end()) return;
    if (--scope->second.count > 0) return;
    h.forgetLast();
    h.scopes.erase(scope);
    // An enclosing scope for every file takes the file's writes over.
    if (h.depth == 0) flushHeld(path, true);
}

bool holdsCounterAdds(const QString& path) {
    const HeldWrites& h = held();
    if (h.scopes.empty()) return false;
    const auto scope = h.scopes.find(path);
    return scope != h.scopes.end() && scope->second.counters;
}

std::optional<double> holdCounterAdd(const QString& path, const QString& sectionArg, const QString& keyArg,
                                     double increment, const CounterSum& sum) {
    if (!holdsCounterAdds(path)) return std::nullopt;
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    HeldWrites& h = held();
    auto file = h.files.find(path);
    if (file == h.files.end()) {
        if (!QFileInfo(path).dir().exists()) return std::nullopt;
        file = h.files.try_emplace(path).first;
    }
    HeldFile& f = file->second;
    const auto [it, added] = f.latest.try_emplace(heldKey(section, key), qsizetype(f.ops.size()));
    if (added) {
        // The sum for the caller from what the file holds now; the flush adds
        // to what it holds then, so another program's add is kept.
        const std::optional<Value> current = cache().lookup(path, section, key, true);
        const auto [text, total] = sum(current, increment);
        f.ops.push_back({section, key, text, {increment}, sum});
        return total;
    }
    HeldFile::Op& op = f.ops[std::size_t(it->second)];
    const auto [text, total] = sum(readerValue(op.value), increment);
    op.value = text;
    // An add to a value written in the scope counts from that value.
    if (!op.adds.empty()) op.adds.push_back(increment);
    return total;
}

std::optional<QString> heldText(const QString& path) {
    const HeldWrites& h = held();
    if (h.files.empty()) return std::nullopt;
    const auto file = h.files.find(path);
    if (file == h.files.end()) return std::nullopt;
    const std::optional<QString> text = textOrEmpty(path);
    std::vector<Line> lines = splitKeepingEnds(text.value_or(QString()));
    applyHeld(lines, file->second);
    return joined(lines);
}

} // namespace inifile
