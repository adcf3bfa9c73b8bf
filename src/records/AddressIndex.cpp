#include "records/AddressIndex.h"

#include "env/Folders.h"
#include "env/Ini.h"
#include "env/IniWriteFailure.h"
#include "platform/FileLock.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/RecordsState.h"

#include <algorithm>

namespace {

const QString kKey = QStringLiteral("AdressIndex");
const QString kSection = QStringLiteral("Allgemein");

QString programIni() {
    return ProgramIniPath.isEmpty() ? DataFolder() + QStringLiteral("/Verzalen.ini") : ProgramIniPath;
}

// Read under the lock from the file itself: another user's number of a
// moment ago must count. Empty when the key is missing or emptied.
QString storedText(const QString& file, const QString& section) {
    return IniReadFresh(file, section, kKey, QString());
}

qint64 storedIndex(const QString& stored) {
    // An emptied key counts as never written.
    QString text = Trim(stored);
    if (text.isEmpty()) text = QStringLiteral("2");
    if (!IsNumeric(text)) throw VbError(13, kKey + QStringLiteral(" = ") + text);
    return qint64(Round(Val(text)));
}

} // namespace

qint32 AddressIndexNext(qint32 step) {
    const QString file = programIni();
    FileLock lock(file + QStringLiteral(".AdressIndex"));
    if (!lock.lock(10000)) throw VbError(VbError::kPermissionDenied, lock.lockFilePath());

    const QString programText = storedText(file, kSection);
    const QString familyText = storedText(QString(), QString());
    const qint64 a = storedIndex(programText) + step;
    const qint64 b = storedIndex(familyText) + step;
    qint64 result = std::max(a, b);
    if (result > 2147483600) result = 1;
    const QString text = QString::number(result);
    // A look at the counter where both files already hold it writes nothing:
    // rewriting them with what they hold would cost two syncs and no more.
    if (programText == text && familyText == text) return qint32(result);
    IniWrite(file, kSection, kKey, text);
    IniWrite(QString(), QString(), kKey, text);
    // What another user reads next is what the file holds: confirm it.
    if (IniReadFresh(file, kSection, kKey) != text) throw VbError(VbError::kPathFileAccess, file);
    return qint32(result);
}

std::optional<qint32> AddressIndexForNewAddress() {
    try {
        return AddressIndexNext(1);
    } catch (const VbError& error) {
        if (error.number() != VbError::kPermissionDenied && error.number() != VbError::kPathFileAccess) throw;
        IniWriteFailed(error.description(), kSection, kKey);
        return std::nullopt;
    }
}
