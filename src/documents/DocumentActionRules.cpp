#include "documents/DocumentActionRules.h"

#include "documents/DocumentSearch.h"

#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "env/ini/Ini.h"
#include "templates/AddressTemplates.h"
#include "templates/TemplatesIni.h"

#include <QFileInfo>

QString AttachmentCopyName(const QString& fileName) {
    const int dot = int(fileName.lastIndexOf(u'.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString ext = dot > 0 ? fileName.mid(dot + 1) : QString();
    return CharsKeep(base, QStringLiteral("#abc-")) + u'.' + ext;
}

std::pair<QString, QString> MailPartsOf(const QString& filled) {
    const QString text = filled.trimmed();
    if (!text.startsWith(u'-')) return {QStringLiteral("-"), filled};
    int lineEnd = int(text.indexOf(u'\n'));
    if (lineEnd < 0) return {text.mid(1), QString()};
    const QString subject = text.mid(1, lineEnd - 1);
    return {subject.endsWith(u'\r') ? subject.chopped(1) : subject, text.mid(lineEnd + 1)};
}

QString RenameTarget(const QString& oldPath, const QString& answer) {
    const QString name = CharsRemove(answer, FileNameBadChars + QStringLiteral("/"));
    if (name.isEmpty()) return {};
    const QFileInfo old(oldPath);
    const QString ext = old.suffix();
    const QString target = old.path() + u'/' + name + (ext.isEmpty() ? QString() : u'.' + ext);
    return target.compare(oldPath, Qt::CaseInsensitive) == 0 ? QString() : target;
}

QString DeleteQuestion(const QStringList& fileNames) {
    QString text = fileNames.size() == 1
                       ? QStringLiteral("Soll die folgenden Datei gelöscht werden?")
                       : QStringLiteral("Sollen die folgenden ") + QString::number(fileNames.size()) +
                             QStringLiteral(" Dateien gelöscht werden?");
    text += QStringLiteral("\r\n\r\n");
    for (const QString& name : fileNames)
        text += name + QStringLiteral("\r\n");
    return text;
}

QString NewDocNameTemplate(const QString& section) {
    QString result = IniRead(TemplatesIniPath, section, QStringLiteral("Docordner"), QString()) +
                     QStringLiteral("\\*#{Index5}*.*");
    for (const auto& entry : DocSearchMasks(section))
        if (entry.second.toLower().contains(QStringLiteral("{index"))) result = entry.second;
    return result;
}

QString NewDocName(const QString& templateText, const QString& recordLine) {
    QString name = AddressTemplateExpand(LocalPath(templateText), recordLine, DocMaskValueClean);
    name.remove(QStringLiteral("*.*"));
    name.remove(u'*');
    return name;
}
