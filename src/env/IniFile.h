#pragma once
// The profile-file engine under the INI layer: what the Windows profile
// functions did for the program, on Windows-1252 files of this system.
// Reading parses a file once and keeps it until the file changes (checked by
// its identity, size and times on every read); writing edits the one line it
// concerns and leaves every other line, comment and line end as it was.
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace inifile {

// The value as the profile reader returns it (blanks and a pair of enclosing
// quotes removed), or nullopt when the file, the section or the key is
// missing or the file cannot be read. Section and key match ignoring case;
// the first section and the first key of that name count.
std::optional<QString> read(const QString& path, const QString& section, const QString& key,
                            bool* fileFound = nullptr);
// As read, but parses the file anew whatever the cache holds.
std::optional<QString> readFresh(const QString& path, const QString& section, const QString& key);

// Replaces the key's line where it stands, or adds the key after the last
// line of its section, or appends the section at the end of the file, or
// creates the file. A missing folder is not created. False when nothing could
// be written; the file is then as it was.
bool write(const QString& path, const QString& section, const QString& key, const QString& value);

// The same, for callers that already hold the file's lock.
bool writeUnlocked(const QString& path, const QString& section, const QString& key, const QString& value);

// Several keys of one section written in their order as one change of the
// file (a key given twice keeps the later value), then `finish`, when given,
// applied to the whole text: the file is either as it was or holds all of it.
// False when the file could not be read or written; it is then as it was.
bool writeKeys(const QString& path, const QString& section,
               const std::vector<std::pair<QString, QString>>& entries,
               const std::function<QString(const QString&)>& finish = {});

// Forgets every parsed file (tests that change files behind the layer's back
// within the file system's time resolution).
void cacheDrop();

// Whether a file parsed at nowNs with these time stamps may change again
// without its time stamps showing it: it is then parsed again at each read.
// Time stamps in whole seconds count as coarse (FAT, some network shares).
bool mayStillChange(qint64 mtimeNs, qint64 ctimeNs, qint64 nowNs);

// Section and key names compared as the profile functions compare them.
QString foldName(const QString& name);

} // namespace inifile
