#include "Registry.h"

#include "Codec.h"
#include "FileLock.h"
#include "Paths.h"
#include "TextFile.h"
#include "VbError.h"

#include <QFileInfo>

#include <optional>

namespace registry {

namespace {

// Lock waits are short: the file is a few lines.
constexpr int kLockTimeoutMs = 5000;

bool isSection(const QString& line, QString* name = nullptr) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']')) return false;
    if (name) *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key's section starts (its header line) and ends (one past its last
// line); nullopt when the key is not there.
struct Range {
    qsizetype header;
    qsizetype end;
};

std::optional<Range> findSection(const QStringList& lines, const QString& key) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (!isSection(lines[i], &name) || !sameName(name, key)) continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !isSection(lines[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

// The line of `valueName` within a section, -1 when there is none.
qsizetype findValue(const QStringList& lines, const Range& section, const QString& valueName,
                    QString* storedName) {
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq < 0) continue;
        const QString name = lines[i].left(eq).trimmed();
        if (sameName(name, valueName)) {
            if (storedName) *storedName = name;
            return i;
        }
    }
    return -1;
}

bool hasLineBreak(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

bool validKey(const QString& key) {
    return !key.trimmed().isEmpty() && !key.contains(u']') && !hasLineBreak(key);
}

bool validName(const QString& name) {
    const QString t = name.trimmed();
    return !t.isEmpty() && !name.contains(u'=') && !hasLineBreak(name) && !t.startsWith(u'[') &&
           !t.startsWith(u';');
}

std::optional<QStringList> loadLines(const QString& path) {
    if (!QFileInfo::exists(path)) return QStringList();
    try {
        return textfile::readLines(path);
    } catch (const VbError&) {
        return std::nullopt; // unreadable: never replace what we cannot see
    }
}

std::optional<QString> lookup(const QStringList& lines, const QString& key, const QString& valueName) {
    const auto section = findSection(lines, key);
    if (!section) return std::nullopt;
    const qsizetype at = findValue(lines, *section, valueName, nullptr);
    if (at < 0) return std::nullopt;
    return lines[at].mid(lines[at].indexOf(u'=') + 1);
}

// One locked read-modify-write of the file; `change` edits the lines and says
// whether anything is to be written.
template <typename Change> bool update(Change change) {
    const QString path = filePath();
    FileLock lock(path);
    if (!lock.lock(kLockTimeoutMs)) return false;
    auto lines = loadLines(path);
    if (!lines) return false;
    if (!change(*lines)) return true;
    try {
        textfile::writeLines(path, *lines);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

} // namespace

QString filePath() {
    return paths::findCaseInsensitive(paths::configRoot(), QStringLiteral("Registry.ini"));
}

QString read(const QString& key, const QString& valueName, const QString& defaultValue) {
    const auto lines = loadLines(filePath());
    if (!lines) return defaultValue;
    return lookup(*lines, key.trimmed(), valueName.trimmed()).value_or(defaultValue);
}

bool keyExists(const QString& key) {
    const auto lines = loadLines(filePath());
    return lines && findSection(*lines, key.trimmed()).has_value();
}

bool createKey(const QString& key) {
    if (!validKey(key)) return false;
    return update([&](QStringList& lines) {
        if (findSection(lines, key.trimmed())) return false;
        lines << u'[' + key.trimmed() + u']';
        return true;
    });
}

bool write(const QString& key, const QString& valueName, const QString& value) {
    if (!validKey(key) || !validName(valueName) || hasLineBreak(value)) return false;
    if (cp1252::decode(cp1252::encode(value)) != value)
        return false; // stored, it would read back as something else
    const QString k = key.trimmed();
    const QString name = valueName.trimmed();
    const bool written = update([&](QStringList& lines) {
        auto section = findSection(lines, k);
        if (!section) {
            lines << u'[' + k + u']';
            section = Range{lines.size() - 1, lines.size()};
        }
        QString storedName;
        const qsizetype at = findValue(lines, *section, name, &storedName);
        if (at >= 0) {
            lines[at] = storedName + u'=' + value;
        } else {
            // After the section's last entry, before any blank lines that
            // separate it from the next one.
            qsizetype insertAt = section->end;
            while (insertAt > section->header + 1 && lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, name + u'=' + value);
        }
        return true;
    });
    if (!written) return false;
    // Confirm from the file itself, as with every shared file.
    const auto lines = loadLines(filePath());
    const auto stored = lines ? lookup(*lines, k, name) : std::nullopt;
    return stored && *stored == value;
}

} // namespace registry
