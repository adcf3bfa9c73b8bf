/*
 * Turns path texts into paths of this system and finds or makes the folders the program works in.
 * fromStored rewrites a stored path purely as text; resolveCaseInsensitive and findCaseInsensitive
 * then go to the disk to pick up the case in which each name really exists. The XDG folders are
 * worked out anew on each call and not created. tempRoot does create its folder and remembers it
 * under a mutex, and uniqueTempFile builds on it.
 */
#include "Paths.h"

#include "VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace paths {

namespace {

bool isDriveLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Components below a root, where ".." stops at the root as it does on a drive.
QString belowRoot(const QString& root, const QString& rest) {
    // Works as a stack: for "/a/../../b" the "a" is pushed and popped, the second ".." finds
    // nothing to pop, and "b" ends directly below the root.
    QStringList kept;
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") continue;
        if (part == u"..") {
            if (!kept.isEmpty()) kept.removeLast();
            continue;
        }
        kept << part;
    }
    // With nothing left the root itself is meant. "C:\" gives "/mnt/" for the root "/mnt", but
    // plain "/" for the root "/", which would otherwise become "//".
    if (kept.isEmpty()) return rest.endsWith(u'/') && root != u"/" ? root + u'/' : root;
    QString path = join(root, kept.join(u'/'));
    if (rest.endsWith(u'/')) path += u'/';
    return path;
}

// The name of the entry of `folder` matching `name`, "" when there is none.
QString matchingEntry(const QString& folder, const QString& name) {
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QFileInfo exact(join(dir, name));
    // exists() follows links, so a link whose target is gone needs the second test to count as an
    // entry.
    if (exact.exists() || exact.isSymLink()) return name;
    // Read straight from the folder: the listing is made only to find a name
    // missing in its own case, which a new file in an empty folder is too.
    // Of several that match, the first in name order, the same every time.
    DIR* listing = ::opendir(QFile::encodeName(dir).constData());
    if (!listing) return {};
    QString found;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const QString candidate = QFile::decodeName(entry->d_name);
        if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (found.isNull() || candidate < found) found = candidate;
    }
    ::closedir(listing);
    return found;
}

// Walks `relative` component by component from `start`.
QString resolveFrom(const QString& start, const QString& relative) {
    QString current = start;
    // Set at the first component without a match; from there on names are appended as given, with
    // no further folder listing.
    bool missing = false;
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        QString name = part;
        if (!missing && part != u"." && part != u"..") {
            const QString found = matchingEntry(current, part);
            if (found.isEmpty())
                missing = true;
            else
                name = found;
        }
        current = current.isEmpty() ? name : join(current, name);
    }
    // The split drops a trailing separator, so it is put back, except where the path is just "/"
    // and already ends with it.
    if (relative.endsWith(u'/') && !current.endsWith(u'/')) current += u'/';
    return current;
}

QString xdgFolder(const char* variable, const QString& fallbackBelowHome) {
    const QString value = qEnvironmentVariable(variable);
    // Relative values are invalid by the XDG rules and are ignored.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return join(QDir::homePath(), fallbackBelowHome);
}

QString userTag() {
    return QStringLiteral("verzalen-%1").arg(::getuid());
}

// lstat does not follow links, so a link to a private folder fails the S_ISDIR test. The mask
// takes in the setuid, setgid and sticky bits too: mode 01700 is refused just like 0755.
bool isPrivateFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 07777) == 0700;
}

// A "/" would make the file name point into a subfolder: "a/b" becomes "a_b".
QString safeName(QString part) {
    part.replace(u'/', u'_');
    return part;
}

} // namespace

QString driveRoot() {
    QString root = qEnvironmentVariable("VERZALEN_DRIVE_ROOT");
    if (root.isEmpty()) return QStringLiteral("/");
    // "/mnt/c//" becomes "/mnt/c"; the size test keeps a root of "/" from shrinking to nothing.
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    return root;
}

QString fromStored(const QString& stored) {
    QString path = stored;
    // Done first, so that the tests below need to know one separator only.
    path.replace(u'\\', u'/');
    if (path.size() >= 2 && isDriveLetter(path.at(0)) && path.at(1) == u':')
        return belowRoot(driveRoot(), path.mid(2));
    if (path.startsWith(QLatin1String("//"))) return belowRoot(driveRoot(), path.mid(2));
    return path;
}

QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (name.isEmpty()) return folder;
    QString head = folder;
    // Separators are trimmed on both sides of the seam, so a name with a leading "/" still lands
    // below the folder: "/a/" and "/b" give "/a/b".
    while (head.size() > 1 && head.endsWith(u'/'))
        head.chop(1);
    qsizetype skip = 0;
    while (skip < name.size() && name.at(skip) == u'/')
        ++skip;
    if (head == u"/") return head + name.mid(skip);
    return head + u'/' + name.mid(skip);
}

QString findCaseInsensitive(const QString& folder, const QString& name) {
    if (name.isEmpty()) return folder;
    // A name with separators is walked component by component, since a folder listing can match a
    // single name only.
    if (name.contains(u'/')) return resolveFrom(folder, name);
    const QString found = matchingEntry(folder, name);
    return join(folder, found.isEmpty() ? name : found);
}

QString resolveCaseInsensitive(const QString& path) {
    if (path.startsWith(u'/')) return resolveFrom(QStringLiteral("/"), path);
    return resolveFrom(QString(), path);
}

QString programFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without an application object the folder comes from the link to the running executable,
    // which canonicalPath resolves.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString configRoot() {
    return join(xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")), QStringLiteral("Zadaziz-Ezovaduda"));
}

QString defaultDataFolder() {
    return join(xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")),
                QStringLiteral("Zadaziz-Ezovaduda/Verzalen"));
}

QString tempRootBelow(const QString& base) {
    if (base.isEmpty()) return {};
    const QString folder = join(QDir::cleanPath(base), userTag());
    const QByteArray native = QFile::encodeName(folder);
    // mkdir tests and creates in one step, so no other process can slip in between a check and the
    // creation.
    if (::mkdir(native.constData(), 0700) == 0) {
        // The umask can only take bits away; make sure it is exactly 0700.
        ::chmod(native.constData(), 0700);
        return folder;
    }
    // errno still stems from mkdir here: the chmod above runs only on the path that returns.
    if (errno == EEXIST && isPrivateFolder(folder)) return folder;
    // Someone else's folder, a link or a folder others can enter: do not use
    // it, and do not touch it either.
    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("-XXXXXX"));
    // mkdtemp writes the chosen name over the X's in the buffer, so afterwards the pattern holds
    // the real path.
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return QFile::decodeName(pattern);
}

QString tempRoot() {
    static QMutex mutex;
    static QString cached;
    QMutexLocker locker(&mutex);
    // The remembered folder is checked on each call: if it was deleted or its mode changed during
    // the run, a new one is made.
    if (!cached.isEmpty() && isPrivateFolder(cached)) return cached;
    QString base = qEnvironmentVariable("TMPDIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QStringLiteral("/tmp");
    cached = tempRootBelow(base);
    // An unusable $TMPDIR is no failure yet; /tmp gets a try before the error, which names the
    // folder wanted first.
    if (cached.isEmpty() && base != u"/tmp") cached = tempRootBelow(QStringLiteral("/tmp"));
    if (cached.isEmpty()) throw VbError(VbError::kPathFileAccess, join(base, userTag()));
    return cached;
}

QString uniqueTempFile(const QString& prefix, const QString& suffix) {
    const QString root = tempRoot();
    const QString head = safeName(prefix);
    const QString tail = safeName(suffix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The shift leaves 48 random bits, at most ten characters in base 36.
        const QString name =
            head + QString::number(QRandomGenerator::global()->generate64() >> 16, 36) + tail;
        const QString path = join(root, name);
        QFile file(path);
        // NewOnly lets the open fail when the name exists, so two callers cannot get the same
        // file. It is closed on return and stays on disk; removing it is up to the caller.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return path;
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            break; // not a name clash: trying other names will not help
    }
    throw VbError(VbError::kPathFileAccess, root);
}

} // namespace paths
