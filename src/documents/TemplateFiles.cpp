#include "documents/TemplateFiles.h"

#include "documents/DocumentFiles.h"

#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <sys/stat.h>

namespace {

QString extensionOf(const QString& name) {
    const int dot = int(name.lastIndexOf(u'.'));
    return dot > 0 ? name.mid(dot + 1) : QString();
}

bool renamePath(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString TemplateOfferedName(const QString& templateName) {
    const QString ext = extensionOf(templateName);
    return ext.isEmpty() ? templateName : templateName.left(templateName.size() - ext.size() - 1);
}

QString TemplateTargetName(const QString& answer, const QString& templateName) {
    const QString ext = extensionOf(templateName);
    return ext.isEmpty() ? answer : answer + u'.' + ext;
}

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool TemplateCopy(const QString& source, const QString& target) {
    try {
        DocumentCopy(source, target);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool TemplateRename(const QString& source, const QString& target) {
    if (!SameFile(source, target)) return renamePath(source, target);
    // One file under two names: a direct rename would do nothing (a hard
    // link) or might be refused (case only); a temporary name takes both.
    const QString temp = QFileInfo(source).absolutePath() + QStringLiteral("/.~") +
                         QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    if (!renamePath(source, temp)) return false;
    if (!renamePath(temp, target)) {
        renamePath(temp, source);
        return false;
    }
    // A hard link stays under its temporary name; the content lives on in
    // the target, so only that name goes.
    if (QFileInfo::exists(temp) && SameFile(temp, target)) QFile::remove(temp);
    return true;
}
