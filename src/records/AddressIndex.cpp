#include "records/AddressIndex.h"

#include "env/Folders.h"
#include "env/Ini.h"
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

qint64 storedIndex(const QString& file, const QString& section) {
    // Read under the lock from the file itself: another user's number of a
    // moment ago must count.
    QString text = Trim(IniReadFresh(file, section, kKey, QStringLiteral("2")));
    // An emptied key counts as never written.
    if (text.isEmpty()) text = QStringLiteral("2");
    if (!IsNumeric(text)) throw VbError(13, kKey + QStringLiteral(" = ") + text);
    return qint64(Round(Val(text)));
}

} // namespace

qint32 AddressIndexNext(qint32 step) {
    const QString file = programIni();
    FileLock lock(file + QStringLiteral(".AdressIndex"));
    if (!lock.lock(10000)) throw VbError(VbError::kPermissionDenied, lock.lockFilePath());

    const qint64 a = storedIndex(file, kSection) + step;
    const qint64 b = storedIndex(QString(), QString()) + step;
    qint64 result = std::max(a, b);
    if (result > 2147483600) result = 1;
    const QString text = QString::number(result);
    IniWrite(file, kSection, kKey, text);
    IniWrite(QString(), QString(), kKey, text);
    // What another user reads next is what the file holds: confirm it.
    if (IniReadFresh(file, kSection, kKey) != text) throw VbError(VbError::kPathFileAccess, file);
    return qint32(result);
}
