#include "env/ini/IniPaths.h"

#include "env/ini/IniHost.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>
#include <QHash>

#include <cstdlib>

namespace {

// A name not found on disk is looked for again after this long, so that a
// file another program creates is found as its changes are (IniFile.h).
constexpr qint64 kMissingRecheckMs = 1000;

// Names found on disk, so that a read of a known file costs no look-up.
QHash<QString, QString> g_found;

IniTarget mapped(const QString& path) {
    const QString p = paths::fromStored(path);
    const auto it = g_found.constFind(p);
    if (it != g_found.cend()) return {IniTarget::File, *it, true};
    QString found;
    if (QFileInfo::exists(p))
        found = p;
    else if (const QString ci = paths::resolveCaseInsensitive(p); ci != p && QFileInfo::exists(ci))
        found = ci;
    if (found.isEmpty()) return {IniTarget::File, p, false};
    if (g_found.size() > 256) g_found.clear();
    g_found.insert(p, found);
    return {IniTarget::File, found, true};
}

} // namespace

namespace {

// File arguments already resolved, with the configuration folder they were
// resolved against and when.
struct Resolved {
    QString configFolder;
    IniTarget target;
    qint64 lookedMs = 0;
};
QHash<QString, Resolved> g_byArgument;
// The argument resolved last: a run of reads of one file hashes nothing.
QString g_lastArgument;
Resolved g_last;
bool g_lastValid = false;

bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

IniTarget resolveAnew(const QString& file) {
    QString name = Trim(file);
    if (name.isEmpty()) name = IniHostConfigFolder() + QStringLiteral("/Korvin.ini");
    const bool extension = name.size() >= 4 ? name[name.size() - 4] == u'.' : name[0] == u'.';
    if (!extension) name += QStringLiteral(".ini");
    const QString lower = LCase(name);
    if (lower == QLatin1String("korvin.ini") || lower == QLatin1String("korv_prn.ini"))
        return mapped(IniHostConfigFolder() + u'/' + name);
    if (!name.contains(u'/') && !name.contains(u'\\')) {
        const QString windows = IniHostWindowsFolder();
        if (windows.isEmpty()) return {IniTarget::None, {}};
        return mapped(windows + u'/' + name);
    }
    return mapped(name);
}

// A name found on disk holds until a read misses the file; one that was not
// found is looked for again after a while.
bool stillValid(const Resolved& r) {
    return r.target.remembered || r.target.kind == IniTarget::None ||
           std::abs(steadyMs() - r.lookedMs) < kMissingRecheckMs;
}

} // namespace

const IniTarget& IniResolve(const QString& file) {
    const QString& config = IniHostConfigFolder();
    // Reads name one file again and again: the argument of the last call
    // costs two comparisons.
    if (g_lastValid && sameText(g_lastArgument, file) && sameText(g_last.configFolder, config) &&
        stillValid(g_last))
        return g_last.target;
    auto it = g_byArgument.constFind(file);
    if (it == g_byArgument.cend() || !sameText(it->configFolder, config) || !stillValid(*it)) {
        if (g_byArgument.size() > 256) g_byArgument.clear();
        it = g_byArgument.insert(file, {config, resolveAnew(file), steadyMs()});
    }
    g_lastArgument = file;
    g_last = *it;
    g_lastValid = true;
    return g_last.target;
}

QString IniResolveUnchanged(const QString& file) {
    const QString name = Trim(file);
    return name.isEmpty() ? QString() : mapped(name).path;
}

void IniResolveForget() {
    g_found.clear();
    g_byArgument.clear();
    g_lastValid = false;
}
