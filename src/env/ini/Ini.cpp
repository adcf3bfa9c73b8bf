#include "env/ini/Ini.h"

#include "env/ini/IniFile.h"
#include "env/ini/IniHost.h"
#include "env/ini/IniPaths.h"
#include "env/ini/IniWriteKeys.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The reader's buffer holds 999 characters with its closing NUL.
constexpr int kReadLimit = 998;
// A counter waits this long for another program's add before adding unlocked.
constexpr int kCounterLockTimeoutMs = 10000;
// As long as a plain write waits for the file's lock.
constexpr int kWriteLockTimeoutMs = 3000;

const QString kCrLf = QStringLiteral("\r\n");
const QString kStoredBreak = QString(2, QChar(inifile::kStoredFormStar));
const QChar kStoredQuote = QChar(inifile::kStoredFormQuote);

// The names a call gives are passed on as they are, or their corrected form
// is kept in `own`: a read of a plain key and section copies no text.
const QString& keyOrNoKey(const QString& key, QString& own) {
    if (!key.isEmpty() && key.front() != u' ' && key.back() != u' ') return key;
    own = Trim(key);
    if (own.isEmpty()) own = QStringLiteral("NoKey");
    return own;
}

// A lone CR or LF would break the line in the file; it is stored as the pair.
QString encodeBreaks(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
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

QString decodeStored(QString stored) {
    const auto stands = [](QChar c) { return c == QChar(inifile::kStoredFormStar) || c == kStoredQuote; };
    if (std::none_of(stored.cbegin(), stored.cend(), stands)) return stored;
    stored.replace(kStoredBreak, kCrLf);
    stored.replace(kStoredQuote, u'"');
    return stored;
}

void reportSegmentation(const QString& message, const QString& file, const QString& section,
                        const QString& key, const QString& value) {
    QString context = message;
    for (const QString* arg : {&file, &section, &key, &value})
        context += kCrLf + u'|' + *arg + u'|';
    IniHostErrorShow(424, context);
}

// The path of a file argument; null when the layer has no file for it. ""
// only when resolution failed, which the callers report. It holds until the
// next resolution (IniPaths.h).
const QString* pathFor(const QString& file, bool* remembered = nullptr) {
    const IniTarget& target = IniResolve(file);
    if (remembered) *remembered = target.remembered;
    return target.kind == IniTarget::None ? nullptr : &target.path;
}

const QString& sectionOrProgram(const QString& section, QString& own) {
    if (!section.isEmpty()) return section;
    own = IniProgramSection();
    return own;
}

} // namespace

QString IniProgramSection() {
    return QCoreApplication::applicationName();
}

namespace {

// Fresh: the file is parsed anew instead of served from the cache.
QString settingRead(const QString& file, const QString& section, const QString& key,
                    const QString& defaultValue, bool fresh, qsizetype limit = kReadLimit) {
    IniHostFoldersEnsure();
    bool remembered = false;
    const QString* path = pathFor(file, &remembered);
    if (path && path->isEmpty()) {
        reportSegmentation(QStringLiteral("Segmentierungsfehler Level 1 beim Ini-Lesen"), file, section, key,
                           defaultValue);
        return {};
    }
    QString ownSection, ownKey;
    const QString& sec = sectionOrProgram(section, ownSection);
    if (sec.isEmpty()) {
        reportSegmentation(QStringLiteral("Segmentierungsfehler Level 2 beim Ini-Lesen"), file, section, key,
                           defaultValue);
        return {};
    }
    const QString& k = keyOrNoKey(key, ownKey);
    const auto lookup = [&](const QString& p, bool* found) {
        return fresh ? inifile::readFresh(p, sec, k, found) : inifile::read(p, sec, k, found);
    };
    std::optional<inifile::Value> stored;
    if (path) {
        bool found = false;
        stored = lookup(*path, &found);
        if (!found && remembered) {
            // Renamed or removed since: look for it by name again.
            IniResolveForget();
            path = pathFor(file);
            if (path && !path->isEmpty()) stored = lookup(*path, nullptr);
        }
    }
    // Nearly every value: nothing to cut or decode.
    if (stored && stored->plain && stored->text.size() <= limit) return std::move(stored->text);
    QString text = stored ? std::move(stored->text)
                   : defaultValue.contains(u'\r') || defaultValue.contains(u'\n')
                       ? encodeBreaks(RTrim(defaultValue))
                       : RTrim(defaultValue);
    if (text.size() > limit) text.truncate(limit);
    return decodeStored(std::move(text));
}

} // namespace

QString IniRead(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue) {
    return settingRead(file, section, key, defaultValue, false);
}

QString IniReadFresh(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue) {
    return settingRead(file, section, key, defaultValue, true);
}

QString IniReadWhole(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue) {
    return settingRead(file, section, key, defaultValue, false, std::numeric_limits<qsizetype>::max());
}

QString IniRead(const QString&, const QString&, std::nullptr_t, const QString&) {
    return {};
}

namespace {

// Whether the text holds a line break or a quote, which are stored otherwise.
// Eight characters at a time: a job may store thousands of values at once.
bool holdsEncoded(QStringView v) {
    const char16_t* chars = v.utf16();
    const qsizetype n = v.size();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'), quote = _mm_set1_epi16(u'"');
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, cr), _mm_cmpeq_epi16(x, lf)),
                                         _mm_cmpeq_epi16(x, quote));
        if (_mm_movemask_epi8(hit)) return true;
    }
#endif
    return std::any_of(chars + i, chars + n,
                       [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'"'; });
}

QString encodeValue(const QString& value) {
    // Trimmed only where an end is blank: most values come trimmed already.
    const bool blankEnd = !value.isEmpty() && (value.front() == u' ' || value.back() == u' ');
    QString v = blankEnd ? Trim(value) : value;
    // Nearly every value holds nothing that is stored otherwise.
    if (!holdsEncoded(v)) return v;
    v = encodeBreaks(v);
    if (v.contains(u'"')) v.replace(u'"', kStoredQuote);
    return v;
}

} // namespace

namespace {

// The checks and the encoding both writes share; `store` puts the encoded
// value into the resolved file.
template <typename Store>
QString writeChecked(const QString& file, const QString& section, const QString& key, const QString& value,
                     Store store) {
    IniHostFoldersEnsure();
    const QString* path = pathFor(file);
    QString ownSection, ownKey;
    const QString& sec = sectionOrProgram(section, ownSection);
    if ((path && path->isEmpty()) || sec.isEmpty()) {
        reportSegmentation(QStringLiteral("Segmentierungsfehler beim Ini-Schreiben"), file, section, key,
                           value);
        return {};
    }
    const QString encoded = encodeValue(value);
    if (path) store(*path, sec, keyOrNoKey(key, ownKey), encoded);
    return encoded;
}

} // namespace

QString IniStoredForm(const QString& value) {
    return encodeValue(value);
}

QString IniWrite(const QString& file, const QString& section, const QString& key, const QString& value) {
    return writeChecked(file, section, key, value,
                        [](const QString& p, const QString& s, const QString& k, const QString& v) {
                            if (!inifile::write(p, s, k, v)) IniHostWriteFailed(p, s, k);
                        });
}

QString IniWriteInPlace(const QString& file, const QString& section, const QString& key,
                        const QString& value) {
    return writeChecked(file, section, key, value,
                        [](const QString& p, const QString& s, const QString& k, const QString& v) {
                            if (!inifile::writeInPlace(p, s, k, v)) IniHostWriteFailed(p, s, k);
                        });
}

namespace {

bool writeKeys(const QString& file, const QString& section,
               const std::vector<std::pair<QString, QString>>& entries, bool valuesStored,
               const std::function<QString(const QString&)>& finish,
               const std::function<bool()>& beforeCommit = {}) {
    IniHostFoldersEnsure();
    const QString* path = pathFor(file);
    QString ownSection;
    const QString& sec = sectionOrProgram(section, ownSection);
    if (!path || path->isEmpty() || sec.isEmpty()) return false;
    std::vector<std::pair<QString, QString>> stored;
    stored.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        QString ownKey;
        stored.emplace_back(keyOrNoKey(key, ownKey), valuesStored ? value : encodeValue(value));
    }
    return inifile::writeKeys(*path, sec, stored, finish, beforeCommit);
}

} // namespace

bool IniWriteKeys(const QString& file, const QString& section,
                  const std::vector<std::pair<QString, QString>>& entries,
                  const std::function<QString(const QString&)>& finish) {
    return writeKeys(file, section, entries, false, finish);
}

bool IniWriteStoredKeys(const QString& file, const QString& section,
                        const std::vector<std::pair<QString, QString>>& entries,
                        const std::function<bool()>& beforeCommit) {
    return writeKeys(file, section, entries, true, {}, beforeCommit);
}

bool IniWriteKeysInPlace(const QString& file, const QString& section,
                         const std::vector<std::pair<QString, QString>>& entries) {
    if (entries.empty()) return true;
    IniHostFoldersEnsure();
    const QString* path = pathFor(file);
    QString ownSection;
    const QString& sec = sectionOrProgram(section, ownSection);
    if (!path || path->isEmpty() || sec.isEmpty()) return false;
    inifile::Entries stored;
    stored.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        QString ownKey;
        stored.emplace_back(keyOrNoKey(key, ownKey), encodeValue(value));
    }
    return inifile::update(
        *path, sec, stored.front().first, [&](const std::optional<inifile::Value>&) { return stored; },
        kWriteLockTimeoutMs);
}

QString IniReadInit(const QString& file, const QString& section, const QString& key,
                    const QString& defaultValue) {
    const QString value = IniRead(file, section, key, QString());
    if (!value.isEmpty()) return value;
    return IniWrite(file, section, key, defaultValue);
}

namespace {

// The stored count plus the increment; what cannot be read as a number counts 0.
double counterSum(const std::optional<inifile::Value>& read, double increment) {
    const QString before = decodeStored(read ? read->text : QStringLiteral("0"));
    double total = 0;
    try {
        total = before.trimmed().isEmpty() ? 0 : CDbl(before);
    } catch (const VbError&) {
        total = 0;
    }
    if (std::isfinite(increment)) total += increment;
    return total;
}

} // namespace

double IniCounterAdd(const QString& file, const QString& section, const QString& key, double increment) {
    return IniCounterAddWithKeys(file, section, key, increment, {});
}

double IniCounterAddWithKeys(const QString& file, const QString& section, const QString& key,
                             double increment, const std::vector<std::pair<QString, QString>>& alongside) {
    IniHostFoldersEnsure();
    const QString* path = pathFor(file);
    QString ownSection, ownKey;
    const QString& sec = sectionOrProgram(section, ownSection);
    if (!path || path->isEmpty() || sec.isEmpty()) return increment;
    const QString& k = keyOrNoKey(key, ownKey);
    if (inifile::holdsCounterAdds(*path)) {
        // A count under a write-back that holds its adds: stored at its flush.
        const auto sum = [](const std::optional<inifile::Value>& read, double add) {
            const double total = counterSum(read, add);
            return std::make_pair(encodeValue(Format(total, QStringLiteral("0"))), total);
        };
        if (const std::optional<double> total = inifile::holdCounterAdd(*path, sec, k, increment, sum)) {
            for (const auto& [name, value] : alongside) {
                QString own;
                inifile::write(*path, sec, keyOrNoKey(name, own), encodeValue(value));
            }
            return *total;
        }
    }
    // Document numbers come from here: one add at a time across programs and
    // users, and the value read under the lock, never from the cache.
    double total = 0;
    const auto change = [&](const std::optional<inifile::Value>& read) {
        total = counterSum(read, increment);
        inifile::Entries entries{{k, encodeValue(Format(total, QStringLiteral("0")))}};
        for (const auto& [name, value] : alongside) {
            QString own;
            entries.emplace_back(keyOrNoKey(name, own), encodeValue(value));
        }
        return entries;
    };
    // A sum the file does not hold would be handed out again by the next add.
    if (!inifile::update(*path, sec, k, change, kCounterLockTimeoutMs))
        throw VbError(VbError::kPathFileAccess, *path);
    return total;
}
