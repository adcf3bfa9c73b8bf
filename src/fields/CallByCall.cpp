#include "fields/CallByCall.h"

#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"
#include "records/DataFilePath.h"

QString CallByCallPrefix(const QString& phoneNumber) {
    const QString file = paths::findCaseInsensitive(DataFolder(), QStringLiteral("CallByCall.ini"));
    if (Val(IniRead(file, QStringLiteral("Allgemein"), QStringLiteral("aktiviert"), QStringLiteral("0"))) ==
        0)
        return {};
    const QString digits = CharsKeep(phoneNumber, QStringLiteral("0123456789"));
    QString provider;
    for (int n = 1; n <= int(digits.size()); ++n) {
        const QString value = IniRead(file, QStringLiteral("TeleNr"), digits.left(n), QString());
        if (!value.isEmpty()) provider = value;
    }
    QString prefix;
    if (!provider.isEmpty()) prefix = IniRead(file, QStringLiteral("CallByCall"), provider, QString());

    const QString dataFile = PathPart(DataFilePath, 3);
    if (dataFile.isEmpty()) return prefix;
    const QString section = QStringLiteral("AdressdateiFixed");
    const QString fixed = IniReadInit(file, section, dataFile, QString());
    if (!fixed.isEmpty()) prefix = IniRead(file, QStringLiteral("CallByCall"), fixed, QString());
    return prefix;
}
