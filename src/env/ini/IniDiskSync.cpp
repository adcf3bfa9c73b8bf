#include "env/ini/IniDiskSync.h"
#include "env/ini/IniInPlace.h"
#include "env/ini/IniLineEdit.h"
#include "env/ini/IniText.h"

#include "platform/Clock.h"
#include "platform/Codec.h"

#include <QFileInfo>

#include <unistd.h>

#include <cstring>

namespace inifile {

std::unordered_map<QString, DeferredSync>& syncDeferred() {
    static std::unordered_map<QString, DeferredSync> sections;
    return sections;
}

namespace {

// A deferred sync still happens this often while updates come, so that a
// machine that stops loses only the last moments' values.
constexpr qint64 kDeferredSyncIntervalMs = 2000;

} // namespace

QString deferredKey(const QString& path, const QString& sectionArg) {
    QString own;
    return path + u'\n' + foldName(nameArg(sectionArg, own));
}

void deferredLocksRelease(const QString& path) {
    for (auto& [key, deferred] : syncDeferred())
        if (deferred.lock && key.startsWith(path + u'\n')) deferred.unlock();
}

namespace {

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

} // namespace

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

} // namespace inifile
