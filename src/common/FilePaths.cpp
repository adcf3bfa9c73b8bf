#include "common/FilePaths.h"

#include "platform/Paths.h"
#include "platform/VbRuntime.h"

#include <QDir>

#include <QFileInfo>
#include <algorithm>

QString FileNameBadChars;

namespace {

bool isStoredWindowsPath(const QString& text) {
    return text.contains(u'\\') || (text.size() >= 2 && text.at(1) == u':' && text.at(0).isLetter());
}

struct PathPieces {
    QString drive, folder, base, extension, name;
    QChar separator;
};

PathPieces split(const QString& path) {
    PathPieces p;
    QString rest = Trim(path);
    const bool windows = isStoredWindowsPath(rest);
    p.separator = windows ? u'\\' : u'/';
    if (windows) {
        const qsizetype cut = rest.indexOf(u'/');
        if (cut >= 0) rest.truncate(cut);
        if (rest.indexOf(u':') == 1) {
            p.drive = rest.left(2);
            rest = rest.mid(2);
        }
        if (rest.startsWith(QLatin1String("\\\\"))) {
            const qsizetype server = rest.indexOf(u'\\', 3);
            const qsizetype share = server >= 0 ? rest.indexOf(u'\\', server + 1) : -1;
            if (share >= 0) {
                p.drive = rest.left(share);
                rest = rest.mid(share);
            } else {
                p.drive = rest;
                rest.clear();
            }
        }
    } else {
        const qsizetype cut = rest.indexOf(QLatin1String(" /"));
        if (cut >= 0) rest.truncate(cut + 1);
    }
    const qsizetype last = rest.lastIndexOf(p.separator);
    p.folder = rest.left(last + 1);
    p.name = rest.mid(last + 1);
    const qsizetype dot = p.name.lastIndexOf(u'.');
    p.base = dot < 0 ? p.name : p.name.left(dot);
    p.extension = dot < 0 ? QString() : p.name.mid(dot + 1);
    return p;
}

} // namespace

QString LocalPath(const QString& path) {
    return paths::fromStored(path);
}

bool FileExists(const QString& path) {
    if (path.isEmpty() || path.contains(u'*') || path.contains(u'?')) return false;
    return QFileInfo(LocalPath(path)).isFile();
}

QString PathPart(const QString& path, int selector) {
    const PathPieces p = split(path);
    switch (selector) {
    case -2:
        return p.drive;
    case -1: {
        QString folder = p.drive + p.folder;
        if (folder.endsWith(p.separator) && folder.size() > 1) folder.chop(1);
        return folder;
    }
    case 0:
        return p.drive + p.folder;
    case 1:
        return p.base;
    case 2:
        return p.extension;
    case 3:
        return p.name;
    default:
        return {};
    }
}

QString FileNameClean(const QString& text, const QString& badChars) {
    QString s = text;
    s.replace(u'?', u' ');
    s.replace(u'*', u' ');
    s.replace(u':', u' ');
    s.replace(QStringLiteral("\""), QStringLiteral("''"));
    s.replace(u'\\', u' ');
    s.replace(u'/', u'-');
    s.replace(u'|', u'-');
    s.replace(u'<', u'-');
    s.replace(u'>', u'-');
    for (const QChar c : badChars)
        s.replace(c, u'-');
    return Trim(s);
}

QString FileNameClean(const QString& text) {
    return FileNameClean(text, FileNameBadChars);
}

void FolderPathCreate(const QString& folderPath) {
    QString text = folderPath;
    if (!text.endsWith(u'\\') && !text.endsWith(u'/')) text += isStoredWindowsPath(text) ? u'\\' : u'/';
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\\' && text.at(i) != u'/') continue;
        if (i > 4) {
            const QString folder = LocalPath(text.left(i));
            if (!QFileInfo(folder).isDir()) QDir().mkdir(folder);
        }
    }
}

QString PathWithFileNameAs(const QString& path, const std::function<QString(const QString&)>& caseRule) {
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    return path.left(cut) + caseRule(path.mid(cut));
}
