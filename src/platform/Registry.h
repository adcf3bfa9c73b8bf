#pragma once
// Stand-in for the registry values the program keeps: a small key/value INI
// ("Registry.ini") in the configuration folder root, Windows-1252, CR LF.
// Sections are key paths ("SOFTWARE\Zadaziz-Ezovaduda\Korvins-Verzalen"),
// entries are "name=value"; keys and value names match ignoring case, as in
// the registry. Writes go through a temporary file renamed into place, under
// a FileLock, so two programs writing at once lose nothing. Nothing here
// creates the configuration folder: without it, writes fail.
#include <QString>

namespace registry {

// The stored value, or `defaultValue` when the file, key or value is missing.
QString read(const QString& key, const QString& valueName, const QString& defaultValue = {});
// Creates the key when needed. False when the file cannot be locked, read or
// written, when the value read back differs, or when key, name or value
// hold what the file cannot keep (a line break or a character Windows-1252
// lacks; "]" in a key; "=" in a name; an empty key or name).
bool write(const QString& key, const QString& valueName, const QString& value);
bool keyExists(const QString& key);
// Creates the key (without values) unless it exists; false as for write.
bool createKey(const QString& key);
// For tests: the file in use.
QString filePath();

} // namespace registry
