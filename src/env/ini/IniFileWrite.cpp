#include "env/ini/IniFileWrite.h"
#include "env/ini/IniCache.h"
#include "env/ini/IniDiskSync.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniHeldWrites.h"
#include "env/ini/IniInPlace.h"
#include "env/ini/IniLineEdit.h"

#include "platform/Codec.h"
#include "platform/FileLock.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace inifile {

bool rewrite(const QString& path, const std::function<void(const QString&, std::vector<Line>&)>& edit,
             const std::function<QString(const QString&)>& finish,
             const std::function<bool()>& beforeCommit) {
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

bool writeUnlocked(const QString& path, const QString& sectionArg, const QString& keyArg,
                   const QString& value) {
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    return rewrite(
        path, [&](const QString&, std::vector<Line>& lines) { editLines(lines, section, key, value); }, {});
}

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
                if (!d.lock->lock(lockTimeoutMs)) d.lock.reset();
                d.lockedAtMs = steadyMs();
            }
            if (d.lock && updateInPlace(path, section, key, change, d)) return true;
        }
    }
    deferredLocksRelease(path);
    FileLock lock(path);
    // The value is read and changed under the lock or not at all: an add
    // made beside another program's would lose one of them, and a running
    // number would be handed out twice.
    if (!lock.lock(lockTimeoutMs)) return false;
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

} // namespace inifile
