// Inside the profile-file engine (IniFile.h): the writes a write-back scope
// holds, written in one rewrite per file when it flushes or ends.
#include "env/ini/IniCache.h"
#include "env/ini/IniDiskSync.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniFileWrite.h"
#include "env/ini/IniHeldWrites.h"
#include "env/ini/IniHost.h"

#include "platform/FileLock.h"

#include <QFileInfo>

#include <unordered_map>
#include <utility>

namespace inifile {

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
    if (!ok && tell) IniHostWriteFailed(path, QString(), QString());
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
