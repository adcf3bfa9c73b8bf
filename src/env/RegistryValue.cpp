#include "env/RegistryValue.h"
#include "env/FileFind.h"

#include "env/IniWriteFailure.h"
#include "env/ini/Ini.h"

#include "common/FilePaths.h"
#include "platform/Registry.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QSysInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kStoredBreak = QStringLiteral("°°");

QString keyPathOf(const QString& program) {
    return QStringLiteral("SOFTWARE\\Zadaziz-Ezovaduda\\") +
           (program.isEmpty() ? QStringLiteral("Korvins-Verzalen") : program);
}

QString nameOrDefault(const QString& name) {
    const QString n = Trim(name);
    return n.isEmpty() ? QStringLiteral("??? Key") : n;
}

// The environment variable wins; the host name serves only where it is unset or empty.
QString computerName() {
    const QString name = qEnvironmentVariable("COMPUTERNAME");
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

} // namespace

bool RegistryKeyCreate(const QString& keyPath) {
    return registry::createKey(keyPath);
}

bool RegistryRawWrite(const QString& keyPath, const QString& name, const QVariant& value) {
    // Never creates the key itself, so a caller must have done that before.
    if (!registry::keyExists(keyPath)) return false;
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
        return registry::write(keyPath, name, QString::number(value.toInt()));
    case QMetaType::QString:
        return registry::write(keyPath, name, value.toString());
    default:
        return true; // a value of another kind writes nothing
    }
}

bool RegistryRawRead(const QString& keyPath, const QString& name, QString& value) {
    if (!registry::keyExists(keyPath)) return false;
    // The stand-in tells a missing value by the default it hands back.
    const QString missing = QStringLiteral("\x01missing\x01");
    // Comparing with a marker instead of an empty text lets a value stored as "" count as present.
    const QString stored = registry::read(keyPath, name, missing);
    if (stored == missing) return false;
    value = stored;
    return true;
}

QString RegistryValueSet(const QString& program, const QString& name, const QString& value) {
    const QString key = keyPathOf(program);
    // Trailing blanks go before the breaks are encoded: "a", line break, "b  " is stored as
    // "a°°b".
    const QString stored = RTrim(value).replace(kCrLf, kStoredBreak);
    // The result is not needed here: if the key is still missing, the write below returns false.
    RegistryKeyCreate(key);
    if (!RegistryRawWrite(key, nameOrDefault(name), stored)) {
        // The stand-in's file is a settings file: a value lost there is told
        // as a setting not stored.
        IniWriteFailed(registry::filePath(), key, nameOrDefault(name));
        return QStringLiteral("???");
    }
    // Read back, so the caller gets the text as stored, without its trailing blanks.
    return RegistryValueGet(program, name, value);
}

QString RegistryValueGet(const QString& program, const QString& name, const QString& defaultValue) {
    QString value = QString(defaultValue).replace(kCrLf, kStoredBreak);
    if (!RegistryRawRead(keyPathOf(program), nameOrDefault(name), value)) return defaultValue;
    return value.replace(kStoredBreak, kCrLf);
}

int RemoteCloseFlagCheck(int mode) {
    const QString program = IniProgramSection();
    QString found = FileFind(program + QStringLiteral("_RmtClose$DoIt.flg"));
    // The computer's own flag is looked for only when the general one is missing, so one call in
    // mode 0 deletes at most one file.
    if (found.isEmpty())
        found = FileFind(program + u'_' + computerName() + QStringLiteral("_RmtClose$DoIt.flg"));
    switch (mode) {
    case 0:
        if (!found.isEmpty()) QFile::remove(found);
        return 0;
    case 1:
        return found.isEmpty() ? 0 : 1;
    default:
        return 0;
    }
}
