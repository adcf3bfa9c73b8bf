#pragma once
// The program's registry value (the program folder as "Dir", written at the
// end of each run) and the remote-close flag file. The registry is the
// platform's stand-in (platform/Registry.h) below the current user's
// "SOFTWARE\Zadaziz-Ezovaduda\<program>".
#include <QString>
#include <QVariant>

// Empty program: "Korvins-Verzalen"; empty name: "??? Key". A line break is
// stored as "°°", trailing blanks are dropped. Returns the value read back,
// or "???" when it could not be written, which is told as a setting not
// stored (IniWriteFailure.h).
QString RegistryValueSet(const QString& program, const QString& name, const QString& value);
// The stored text, decoded; the default unchanged when it cannot be read.
QString RegistryValueGet(const QString& program, const QString& name, const QString& defaultValue);

// The raw operations: create (or open) a key; write a text or whole number
// into an existing key; read a value. False when the key could not be opened
// or the value not be written or read.
bool RegistryKeyCreate(const QString& keyPath);
bool RegistryRawWrite(const QString& keyPath, const QString& name, const QVariant& value);
bool RegistryRawRead(const QString& keyPath, const QString& name, QString& value);

// "Verzalen_RmtClose$DoIt.flg", or the one for this computer
// ("Verzalen_<COMPUTERNAME>_RmtClose$DoIt.flg"), looked for with FileFind.
// Mode 0 deletes a found flag and returns 0; mode 1 returns 1 while one
// exists; any other mode returns 0.
int RemoteCloseFlagCheck(int mode);
