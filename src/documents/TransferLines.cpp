/*
 * Finds the transfer INI through a setting and turns its text into key and value pairs in file
 * order. TransferLinesRead joins TransferIniFile and TransferLinesParse and throws when no file is
 * set.
 */
#include "documents/TransferLines.h"

#include "env/ini/Ini.h"
#include "env/ini/IniPaths.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"

#include <QStringList>

TransferLines TransferLinesParse(const QString& text) {
    TransferLines lines;
    for (const QString& line : textfile::splitLines(text)) {
        const qsizetype equals = line.indexOf(u'=');
        // "A=1" has three characters and is skipped, "A=12" gives the key "A" with the value "12".
        if (equals < 0 || line.size() <= 3) continue;
        QString value = line.mid(equals + 1);
        // Longer values keep a trailing non-breaking space.
        if (value.size() == 2 && value.at(1) == QChar(0xA0)) value.chop(1);
        lines.push_back({line.left(equals), value});
    }
    return lines;
}

QString TransferIniFile() {
    const QString setting = IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), QString());
    if (setting.trimmed().isEmpty()) return {};
    const IniTarget& target = IniResolve(setting);
    // A setting that resolves to something other than a file counts as not set, so
    // TransferLinesRead throws for it too.
    return target.kind == IniTarget::File ? target.path : QString();
}

TransferLines TransferLinesRead() {
    const QString path = TransferIniFile();
    if (path.isEmpty())
        throw VbError(VbError::kPathFileAccess,
                      QStringLiteral("Keine Übertragungsdatei eingestellt (Adr_IniSpeichern_In)."));
    return TransferLinesParse(textfile::readAll(path));
}

QString TransferPlaceholder(const QString& key) {
    return QStringLiteral("-") + key + QStringLiteral("-");
}
