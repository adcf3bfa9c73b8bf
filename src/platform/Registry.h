#pragma once
// Stand-in for the registry values the program keeps: a small key/value INI
// ("Registry.ini") in the configuration folder root.
#include <QString>

namespace registry {

QString read(const QString& key, const QString& valueName, const QString& defaultValue = {});
bool write(const QString& key, const QString& valueName, const QString& value);
// For tests: the file in use.
QString filePath();

} // namespace registry
