#include "templates/MaskApply.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <utility>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isFile(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

qint64 stamp(const timespec& t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
// A change this recent may not show in a time stamp yet.
constexpr qint64 kSettleNs = 2'000'000'000;

// The names of a folder, listed again only when the folder changed: masks are
// applied once per address of a whole file, and the program folder is asked
// first each time. A change within the last two seconds may not show in the
// folder's time stamps yet, so such a folder is listed at every call.
class FolderNames {
public:
    QString matching(const QString& folder, const QString& name) {
        struct stat st;
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return {};
        const qint64 changed = std::max(stamp(st.st_mtim), stamp(st.st_ctim));
        const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
        if (folder != m_folder || st.st_dev != m_dev || st.st_ino != m_ino || changed != m_changed ||
            now - changed < kSettleNs) {
            m_names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
            m_folder = folder;
            m_dev = st.st_dev;
            m_ino = st.st_ino;
            m_changed = changed;
        }
        for (const QString& entry : std::as_const(m_names))
            if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
        return {};
    }

private:
    QString m_folder;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    qint64 m_changed = 0;
    QStringList m_names;
};

// A file of that name in the folder ("" the current one), in any letter case.
QString fileIn(const QString& folder, const QString& name) {
    const QString exact = paths::join(folder, name);
    if (isFile(exact)) return exact;
    // One listing per folder: a lookup asks the current folder and then the
    // data folder, and a single shared listing would be made again at each.
    static QHash<QString, FolderNames> names;
    const QString where = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QString found = names[where].matching(where, name);
    if (found.isEmpty()) return {};
    const QString path = paths::join(folder, found);
    return isFile(path) ? path : QString();
}

// The bytes of the file up to a read that failed; `whole` tells whether the
// end was reached. Plain system calls: a mask is read once per address of a
// whole-file job.
QByteArray bytesRead(const QString& path, bool* whole) {
    *whole = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            *whole = got == 0;
            break;
        }
        bytes.append(buffer, qsizetype(got));
    }
    ::close(fd);
    return bytes;
}

// The joined text of a mask, read again only when the file changed: a whole-
// file job applies the same mask to every address. A file changed within the
// last two seconds may not show it in its time stamps yet and is read again.
class MaskTexts {
public:
    QString text(const QString& path) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) return MaskTextRead(path);
        const qint64 changed = std::max(stamp(st.st_mtim), stamp(st.st_ctim));
        const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
        if (path == m_path && st.st_dev == m_dev && st.st_ino == m_ino && st.st_size == m_size &&
            changed == m_changed && now - changed >= kSettleNs)
            return m_text;
        m_text = MaskTextRead(path);
        m_path = path;
        m_dev = st.st_dev;
        m_ino = st.st_ino;
        m_size = st.st_size;
        m_changed = changed;
        return m_text;
    }

private:
    QString m_path;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    off_t m_size = -1;
    qint64 m_changed = 0;
    QString m_text;
};

} // namespace

QString MaskFileFind(const QString& maskName) {
    QString name = maskName;
    if (LCase(Right(name, 4)) != QLatin1String(".msk")) name += QStringLiteral(".msk");
    if (name.contains(u'*') || name.contains(u'?')) return {};
    const QString local = LocalPath(name);
    if (!local.contains(u'/')) {
        const QString here = fileIn(QString(), local);
        return here.isEmpty() ? fileIn(DataFolder(), local) : here;
    }
    const QString asGiven = paths::resolveCaseInsensitive(local);
    if (isFile(asGiven)) return asGiven;
    const QString inData = paths::findCaseInsensitive(DataFolder(), local);
    return isFile(inData) ? inData : QString();
}

QString MaskTextRead(const QString& path) {
    bool whole = false;
    const QString text = cp1252::decode(bytesRead(path, &whole));
    QString joined;
    joined.reserve(text.size() + 2);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0) {
            // The last line without a break counts only when the file was read to its end.
            if (whole) {
                joined += QStringView(text).mid(start);
                joined += kCrLf;
            }
            break;
        }
        joined += QStringView(text).mid(start, cr - start);
        joined += kCrLf;
        start = cr + 1;
        if (start < text.size() && text.at(start) == u'\n') ++start;
    }
    return joined;
}

QString MaskSettingsPath() {
    return paths::join(DataFolder(), QStringLiteral("Masken.Ini"));
}

MaskFill::MaskFill(const QString& maskName) {
    const QString path = MaskFileFind(maskName);
    if (path.isEmpty()) return;
    static MaskTexts texts;
    m_found = true;
    m_text = texts.text(path);
    try {
        m_cleanUp = Val(IniReadInit(MaskSettingsPath(), QStringLiteral("MaskenFormatieren"),
                                    PathPart(maskName, 1), QStringLiteral("0"))) == 1;
    } catch (const VbError&) {
        // A settings file that cannot be read or written, or a number too
        // large to read, leaves the clean-up off.
    }
}

QString MaskFill::operator()(const QString& recordLine) const {
    if (!m_found) return {};
    const QString text = AddressPlaceholdersExpand(m_text, recordLine);
    return m_cleanUp ? ReplaceAll(text, QStringLiteral(" ,"), QStringLiteral(",")) : text;
}

QString MaskApply(const QString& maskName, const QString& recordLine) {
    return MaskFill(maskName)(recordLine);
}
