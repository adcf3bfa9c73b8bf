#include "documents/DocumentSearch.h"

#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "common/NumberFormat.h"
#include "common/TextHelpers.h"
#include "env/DebugLog.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordLine.h"
#include "templates/AddressTemplates.h"
#include "templates/TemplatesIni.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString maskKey(int n) {
    return QStringLiteral("Suche_") + QString::number(n).rightJustified(2, u'0');
}

QString ini() {
    return TemplatesIniPath;
}

} // namespace

QString DocSearchSection() {
    const QString user = UserNameGet();
    if (!user.isEmpty() && !IniRead(ini(), user, QStringLiteral("DocName"), QString()).isEmpty()) return user;
    return QStringLiteral("def");
}

QList<std::pair<int, QString>> DocSearchMasks(const QString& section) {
    QList<std::pair<int, QString>> masks;
    for (int n = 0; n <= 99; ++n) {
        const QString mask = IniRead(ini(), section, maskKey(n), QString()).trimmed();
        if (!mask.isEmpty()) masks.append({n, mask});
    }
    return masks;
}

void DocSearchDefaultMasksSet(const QString& section) {
    const QString folder = IniRead(ini(), section, QStringLiteral("Docordner"), QString());
    const std::pair<int, const char*> defaults[] = {{1, "\\*{Nachname}*.*"}, {2, "\\*#{Index5}*.*"}};
    for (const auto& [n, tail] : defaults)
        if (IniRead(ini(), section, maskKey(n), QString()).trimmed().isEmpty())
            IniWrite(ini(), section, maskKey(n), folder + QString::fromUtf8(tail));
}

QString DocMaskValueClean(const QString& value) {
    QString v = value;
    for (QChar& c : v)
        if (QStringLiteral("+/\\<>|").contains(c)) c = u' ';
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    return v.replace(dots, QStringLiteral("."));
}

QString DocMaskPattern(const QString& mask, const QString& recordLine, bool completeList) {
    QString m = mask;
    if (completeList) m = PathPart(m, 0) + QStringLiteral("*.*");
    DebugLog(QStringLiteral("DocSuche.Maske.Pattern: ") + m);
    // A stored Windows mask becomes a path of this system before the values
    // come in, so that no "\" of theirs can count as a separator.
    const QString local = LocalPath(m);
    const QString expanded = AddressTemplateExpand(local, recordLine, DocMaskValueClean);
    DebugLog(QStringLiteral("DocSuche.Maske.Pattern: ") + expanded);
    const int cut = int(expanded.lastIndexOf(u'/'));
    const QString folder = expanded.left(cut + 1);
    QString file = expanded.mid(cut + 1);
    DebugLog(QStringLiteral("DocSuche.Maske.Ordner: ") + folder);
    DebugLog(QStringLiteral("DocSuche.Maske.File: ") + file);
    for (QChar& c : file)
        if (QStringLiteral(" ,;:&").contains(c)) c = u'?';
    return folder + file;
}

QStringList BackOfficeNumbers(const QString& indexField, const QString& remarks) {
    QStringList numbers{indexField};
    for (int at = int(remarks.indexOf(u'+')); at >= 0; at = int(remarks.indexOf(u'+', at + 1))) {
        QString digits;
        for (const QChar c : remarks.mid(at + 1, 6))
            if (c >= u'0' && c <= u'9') digits += c;
        const qint64 value = digits.toLongLong();
        if (value != 0) numbers << QString::number(value).rightJustified(5, u'0');
    }
    std::sort(numbers.begin(), numbers.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return numbers;
}

QString BackOfficePostFolder() {
    const QString office =
        IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), QString());
    if (office.trimmed().isEmpty()) return {};
    QString folder = LocalPath(office);
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder + QStringLiteral("/Post");
}

DocumentSearchResult DocumentsFind(const QString& section, const DocumentSearchInput& input) {
    DocumentSearchResult result;
    StringListControl found;
    for (const auto& [n, mask] : DocSearchMasks(section)) {
        DebugLog(QStringLiteral("DocSuche.Maske.#") + QString::number(n));
        const QString pattern = DocMaskPattern(mask, input.recordLine, input.completeList);
        result.overview += pattern + QStringLiteral("\r\n");
        if (input.progress) input.progress(QStringLiteral(" Suche Dokumente ... ") + pattern);
        ListFilesAdd(pattern, found, true, QString());
    }
    if (input.backOffice) {
        const QString post = BackOfficePostFolder();
        if (post.isEmpty()) {
            DebugLog(QStringLiteral("DocSuche.Vertrieb: kein VertriebOrdner"));
        } else {
            const RecordFieldArray fields = RecordLineSplit(input.recordLine);
            result.overview += MsgTextFormat(QStringLiteral("~--- Vertrieb ---~~"));
            for (const QString& number : BackOfficeNumbers(fields[FieldIndex], input.remarks)) {
                const QString pattern = u'*' + number + QStringLiteral("*.*");
                if (input.progress)
                    input.progress(QStringLiteral("Suche Dokumente...") + post + u'/' + pattern);
                result.overview += post + u'/' + pattern + QStringLiteral("\r\n");
                ListFilesAddRecursive(post, pattern, found);
            }
        }
    }
    QStringList paths = found.items();
    for (QString& p : paths)
        while (p.contains(QStringLiteral("//")))
            p.replace(QStringLiteral("//"), QStringLiteral("/"));
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Of neighbours equal ignoring case one stays.
    for (const QString& p : paths)
        if (result.paths.isEmpty() || result.paths.last().compare(p, Qt::CaseInsensitive) != 0)
            result.paths << p;
    return result;
}

QStringList DocumentColumns(const QString& path, const QDate& today) {
    const QFileInfo info(path);
    const QDateTime changed = info.lastModified();
    const qint64 days = changed.date().daysTo(today);
    const double megabytes = double(info.size()) / 1024.0 / 1024.0;
    return {ProperCase(info.absolutePath()), info.fileName(),
            Format(changed, QStringLiteral("yyyy-mm-dd hh-nn-ss")),
            NumberFormatPadded(double(days), QStringLiteral("00000")) + QStringLiteral(" Tage"),
            NumberFormatPadded(megabytes, QStringLiteral("000.00")) + QStringLiteral(" MB")};
}
