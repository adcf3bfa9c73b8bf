#include "env/OrderNumber.h"

#include "env/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <optional>

namespace {

const QString kSection = QStringLiteral("Allgemein");
const QString kKey = QStringLiteral("AuftragsNr");

qint32 storedNumber(const QString& iniPath) {
    return CLng(Val(IniRead(iniPath, kSection, kKey, QStringLiteral("0"))));
}

} // namespace

QString BackOfficeIniPath() {
    const QString folder =
        Trim(IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner")));
    if (folder.isEmpty()) return {};
    QString path = paths::fromStored(folder);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path + QStringLiteral("/Vertrieb.ini");
}

qint32 OrderNumberAdvance(long step) {
    const QString iniPath = BackOfficeIniPath();
    // An empty file name would be the family INI: without a back office there is no number.
    if (iniPath.isEmpty()) {
        if (step != 0)
            MsgBox(QStringLiteral("Fehler beim Fortführen der laufenden Auftragsnummer"), vbExclamation);
        return 0;
    }
    if (step == 0) return storedNumber(iniPath);
    std::optional<qint32> expected;
    try {
        expected = CLng(IniCounterAdd(iniPath, kSection, kKey, double(step)));
    } catch (const VbError&) {
        // Not stored: the number read back below is the one the file holds.
    }
    const qint32 stored = storedNumber(iniPath);
    if (!expected || stored != *expected)
        MsgBox(QStringLiteral("Fehler beim Fortführen der laufenden Auftragsnummer"), vbExclamation);
    return stored;
}
