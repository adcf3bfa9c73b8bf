#include "env/OrderNumber.h"

#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <cmath>

namespace {

const QString kSection = QStringLiteral("Allgemein");
const QString kOrderKey = QStringLiteral("AuftragsNr");
const QString kInvoiceKey = QStringLiteral("RechnungNr");
// As long as the INI layer waits for a counter's lock.
constexpr int kLockTimeoutMs = 10000;

qint32 wholeNumber(double value) {
    if (!std::isfinite(value)) return 0;
    try {
        return CLng(value);
    } catch (const VbError&) {
        return 0;
    }
}

qint32 storedNumber(const QString& iniPath, const QString& key, bool fresh = false) {
    const QString text = fresh ? IniReadFresh(iniPath, kSection, key, QStringLiteral("0"))
                               : IniRead(iniPath, kSection, key, QStringLiteral("0"));
    return wholeNumber(Val(text));
}

void advanceFailed() {
    MsgBox(QStringLiteral("Fehler beim Fortführen der laufenden Auftragsnummer"), vbExclamation);
}

} // namespace

QString BackOfficeFolder() {
    const QString folder =
        Trim(IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner")));
    if (folder.isEmpty()) return {};
    QString path = paths::fromStored(folder);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString BackOfficeIniPath() {
    const QString folder = BackOfficeFolder();
    if (folder.isEmpty()) return {};
    return folder + QStringLiteral("/Vertrieb.ini");
}

qint32 OrderNumberAdvance(long step) {
    const QString iniPath = BackOfficeIniPath();
    // An empty file name would be the family INI: without a back office there is no number.
    if (iniPath.isEmpty()) {
        if (step != 0) advanceFailed();
        return 0;
    }
    if (step == 0) return storedNumber(iniPath, kOrderKey);
    // Read, add and write under the file's lock, the value taken from the
    // file itself: two workstations never draw the same number.
    qint32 drawn = 0;
    const bool stored = inifile::update(
        iniPath, kSection, kOrderKey,
        [&](const std::optional<inifile::Value>& read) {
            drawn = wholeNumber(Val(read ? read->text : QStringLiteral("0")) + double(step));
            return inifile::Entries{{kOrderKey, Format(double(drawn), QStringLiteral("0"))}};
        },
        kLockTimeoutMs);
    // Another workstation may have drawn further since, never less.
    const qint32 now = storedNumber(iniPath, kOrderKey, true);
    if (!stored || (step > 0 ? now < drawn : now > drawn)) advanceFailed();
    // Nothing stored: nothing drawn, the number stays the file's.
    return stored ? drawn : now;
}

qint32 InvoiceNumberAdvance(long step) {
    const QString iniPath = BackOfficeIniPath();
    if (iniPath.isEmpty()) {
        if (step == 0) return 0;
        throw VbError(VbError::kPathNotFound, QStringLiteral("Vertrieb.ini"));
    }
    if (step == 0) return storedNumber(iniPath, kInvoiceKey);
    // The number comes from the locked add itself, never from a second read.
    return wholeNumber(IniCounterAdd(iniPath, kSection, kInvoiceKey, double(step)));
}
