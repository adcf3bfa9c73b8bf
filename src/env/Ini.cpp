#include "env/Ini.h"

#include "env/Folders.h"
#include "env/IniFile.h"
#include "env/IniPaths.h"
#include "env/IniWriteKeys.h"

#include "env/ErrorShow.h"
#include "platform/FileLock.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The reader's buffer holds 999 characters with its closing NUL.
constexpr int kReadLimit = 998;
// A counter waits this long for another program's add before adding unlocked.
constexpr int kCounterLockTimeoutMs = 10000;

const QString kCrLf = QStringLiteral("\r\n");
const QString kStoredBreak = QStringLiteral("**");
const QChar kStoredQuote = QChar(0x201C);

QString keyOrNoKey(const QString& key) {
    if (!key.isEmpty() && key.front() != u' ' && key.back() != u' ') return key;
    const QString k = Trim(key);
    return k.isEmpty() ? QStringLiteral("NoKey") : k;
}

// A lone CR or LF would break the line in the file; it is stored as the pair.
QString encodeBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += kStoredBreak;
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeStored(const QString& stored) {
    if (!stored.contains(u'*') && !stored.contains(kStoredQuote)) return stored;
    QString v = stored;
    v.replace(kStoredBreak, kCrLf);
    v.replace(kStoredQuote, u'"');
    return v;
}

void reportSegmentation(const QString& message, const QString& file, const QString& section,
                        const QString& key, const QString& value) {
    QString context = message;
    for (const QString* arg : {&file, &section, &key, &value})
        context += kCrLf + u'|' + *arg + u'|';
    ErrorShow(424, context);
}

// The path of a file argument; nullopt when the layer has no file for it.
// "" only when resolution failed, which the callers report.
std::optional<QString> pathFor(const QString& file, bool* remembered = nullptr) {
    const IniTarget target = IniResolve(file);
    if (remembered) *remembered = target.remembered;
    if (target.kind == IniTarget::None) return std::nullopt;
    return target.path;
}

QString sectionOrProgram(const QString& section) {
    return section.isEmpty() ? IniProgramSection() : section;
}

} // namespace

QString IniProgramSection() {
    return QCoreApplication::applicationName();
}

QString IniRead(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue) {
    FoldersEnsure();
    bool remembered = false;
    std::optional<QString> path = pathFor(file, &remembered);
    if (path && path->isEmpty()) {
        reportSegmentation(QStringLiteral("Segmentierungsfehler Level 1 beim Ini-Lesen"), file, section, key,
                           defaultValue);
        return {};
    }
    const QString sec = sectionOrProgram(section);
    if (sec.isEmpty()) {
        reportSegmentation(QStringLiteral("Segmentierungsfehler Level 2 beim Ini-Lesen"), file, section, key,
                           defaultValue);
        return {};
    }
    std::optional<QString> stored;
    if (path) {
        bool found = false;
        stored = inifile::read(*path, sec, keyOrNoKey(key), &found);
        if (!found && remembered) {
            // Renamed or removed since: look for it by name again.
            IniResolveForget();
            path = pathFor(file);
            if (path && !path->isEmpty()) stored = inifile::read(*path, sec, keyOrNoKey(key));
        }
    }
    if (!stored)
        stored = defaultValue.contains(u'\r') || defaultValue.contains(u'\n')
                     ? encodeBreaks(RTrim(defaultValue))
                     : RTrim(defaultValue);
    return decodeStored(stored->left(kReadLimit));
}

QString IniRead(const QString&, const QString&, std::nullptr_t, const QString&) {
    return {};
}

namespace {

QString encodeValue(const QString& value) {
    QString v = encodeBreaks(Trim(value));
    v.replace(u'"', kStoredQuote);
    return v;
}

} // namespace

QString IniWrite(const QString& file, const QString& section, const QString& key, const QString& value) {
    FoldersEnsure();
    const std::optional<QString> path = pathFor(file);
    const QString sec = sectionOrProgram(section);
    if ((path && path->isEmpty()) || sec.isEmpty()) {
        reportSegmentation(QStringLiteral("Segmentierungsfehler beim Ini-Schreiben"), file, section, key,
                           value);
        return {};
    }
    const QString encoded = encodeValue(value);
    if (path) inifile::write(*path, sec, keyOrNoKey(key), encoded);
    return encoded;
}

bool IniWriteKeys(const QString& file, const QString& section,
                  const std::vector<std::pair<QString, QString>>& entries,
                  const std::function<QString(const QString&)>& finish) {
    FoldersEnsure();
    const std::optional<QString> path = pathFor(file);
    const QString sec = sectionOrProgram(section);
    if (!path || path->isEmpty() || sec.isEmpty()) return false;
    std::vector<std::pair<QString, QString>> stored;
    stored.reserve(entries.size());
    for (const auto& [key, value] : entries)
        stored.emplace_back(keyOrNoKey(key), encodeValue(value));
    return inifile::writeKeys(*path, sec, stored, finish);
}

QString IniReadInit(const QString& file, const QString& section, const QString& key,
                    const QString& defaultValue) {
    const QString value = IniRead(file, section, key, QString());
    if (!value.isEmpty()) return value;
    return IniWrite(file, section, key, defaultValue);
}

double IniCounterAdd(const QString& file, const QString& section, const QString& key, double increment) {
    FoldersEnsure();
    const std::optional<QString> path = pathFor(file);
    const QString sec = sectionOrProgram(section);
    if (!path || path->isEmpty() || sec.isEmpty()) return increment;
    const QString k = keyOrNoKey(key);
    // Document numbers come from here: one add at a time across programs and
    // users, and the value read under the lock, never from the cache.
    FileLock lock(*path);
    lock.lock(kCounterLockTimeoutMs);
    const QString before = decodeStored(inifile::readFresh(*path, sec, k).value_or(QStringLiteral("0")));
    double total = 0;
    try {
        total = before.trimmed().isEmpty() ? 0 : CDbl(before);
    } catch (const VbError&) {
        total = 0;
    }
    if (std::isfinite(increment)) total += increment;
    // A sum the file does not hold would be handed out again by the next add.
    if (!inifile::writeUnlocked(*path, sec, k, encodeValue(Format(total, QStringLiteral("0")))))
        throw VbError(VbError::kPathFileAccess, *path);
    return total;
}
