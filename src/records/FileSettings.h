#pragma once
// Settings that belong to one address file: the program INI (ProgramIniPath),
// section = the open file's name with extension, so two files of one name in
// different folders share their settings.
#include <QString>

// The section of the open file's settings.
QString FileSettingsSection();
// The key's value, "" when it is missing or cannot be read.
QString FileSettingRead(const QString& key);
// Stores the value and returns it as stored (trimmed); "" when it cannot be written.
QString FileSettingWrite(const QString& key, const QString& value);
