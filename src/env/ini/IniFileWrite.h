#pragma once
// Inside the profile-file engine (IniFile.h): a file's whole text rewritten
// and put in place at once.
#include "env/ini/IniText.h"

#include <QString>

#include <functional>
#include <vector>

namespace inifile {

// Short: a write waits for another program's write of one key at most.
constexpr int kWriteLockTimeoutMs = 3000;

// Reads the file's lines, lets `edit` change them and puts the whole result
// in place at once; the file is as it was when any of it fails. `edit` also
// gets the text it edits, for a change that depends on it. `beforeCommit`
// runs while the new bytes go to the disk, before they are put in place.
bool rewrite(const QString& path, const std::function<void(const QString&, std::vector<Line>&)>& edit,
             const std::function<QString(const QString&)>& finish,
             const std::function<bool()>& beforeCommit = {});

} // namespace inifile
