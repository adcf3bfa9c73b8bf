#include "documents/DocumentNames.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/Codec.h"
#include "platform/VbRuntime.h"
#include "templates/AddressTemplates.h"

QString DocNameResolve(const QString& pattern, double counter, int year, const QString& recordLine) {
    QString name = pattern;
    for (int n = 1; n <= 9; ++n) {
        const QString zeros(n, u'0');
        name = ReplaceAll(name, QStringLiteral("{Nr:") + zeros + u'}', Format(counter, zeros));
    }
    name = ReplaceAll(name, QStringLiteral("{jjjj}"), QString::number(year));
    name = ReplaceAll(name, QStringLiteral("{jj}"), QString::number(year % 100).rightJustified(2, u'0'));
    name = AddressTemplateExpand(name, recordLine);
    name = FileNameClean(name);
    name = ReplaceAll(name, QStringLiteral("  "), QStringLiteral(" "));
    return CharsTrimRight(name.trimmed(), QStringLiteral("_"));
}

QString TemplateNameOf(const QString& templateFileName) {
    return CharsTrimLeft(PathPart(templateFileName, 1), QStringLiteral("_ -+."));
}

QString TemplateNameReplace(const QString& text, const QString& templateName) {
    QString out = ReplaceAll(text, QStringLiteral("{VorlagenName}"), templateName);
    for (int n = 1; n <= 9; ++n)
        out = ReplaceAll(out, QStringLiteral("{VorlagenName") + QString::number(n) + u'}',
                         templateName.left(n));
    return out;
}

QString CounterSectionChoose(const QString& settingsSection, const QString& stored) {
    if (!stored.isEmpty() && Val(stored) <= 0) return stored;
    return settingsSection;
}

int DocStepOf(const QString& stored) {
    const double step = Val(stored);
    if (step < 1 || step > 255) return 1;
    return int(step);
}

const std::array<const char*, 3> TemplateKindDefaults = {".doc.xls", ".rtf.txt", ".txe"};
const std::array<const char*, 3> TemplateKindExplanations = {
    "Ersetzen der Platzhalter durch verknüpfte Anwendung + erstellen und öffnen eines neuen Dokuments",
    "Ersetzen der Platzhalter durch Korvins-Verzalen + erstellen und öffnen eines neuen Dokuments",
    "Ersetzen der Platzhalter durch Korvins-Verzalen + start des eMail-Programms"};

QString TemplateKindListRewrite(const QString& stored, int kind) {
    QString list = stored.section(u';', 0, 0).trimmed();
    if (list.isEmpty()) list = QString::fromUtf8(TemplateKindDefaults[size_t(kind - 1)]);
    return list.leftJustified(12, u' ') + QStringLiteral(" ; ") +
           QString::fromUtf8(TemplateKindExplanations[size_t(kind - 1)]);
}

int TemplateKindOf(const QString& extension, const std::array<QString, 3>& lists) {
    int kind = 0;
    const QString needle = u'.' + extension.toLower();
    for (int j = 1; j <= 3; ++j)
        if ((u'.' + lists[size_t(j - 1)].toLower()).contains(needle)) kind = j;
    return kind < 1 || kind > 3 ? KindOffice : kind;
}

QString TransferValueForm(const QString& value, const QString& paragraphCode) {
    QString v = value;
    v.replace(u'\r', u'~');
    v.replace(u'\n', u'~');
    v.replace(QStringLiteral("~~"), QStringLiteral("~"));
    if (v.endsWith(u'~')) v.chop(1);
    v.replace(u'~', paragraphCode);
    if (v.size() == 1) v += QChar(0xA0);
    return v;
}

int DocNameKeyFilter(int keyAscii) {
    if (keyAscii > 31 && FileNameBadChars.contains(cp1252::fromByte(uchar(keyAscii)))) return '_';
    return keyAscii;
}
