#pragma once
// Paths in memory use "/". Stored Windows paths (INI values, lists, field 26)
// may hold "\" and drive letters; names the program expects to find without
// regard to case (Verzalen.INI, *.Msk, Plz_Ort-D.txt) are looked up here.
#include <QString>

namespace paths {

// "C:\Daten\Verzalen.dat" style text to a path of this system.
QString fromStored(const QString& stored);
// Joins a folder and a name with one "/".
QString join(const QString& folder, const QString& name);
// The existing entry of `folder` whose name equals `name` ignoring case, as a
// full path; the plain join when there is none.
QString findCaseInsensitive(const QString& folder, const QString& name);
// Every component of `path` resolved case-insensitively where it exists.
QString resolveCaseInsensitive(const QString& path);

// Roots as the conventions set them.
QString programFolder();      // the executable's folder
QString configRoot();         // $XDG_CONFIG_HOME/Zadaziz-Ezovaduda
QString defaultDataFolder();  // $XDG_DATA_HOME/Zadaziz-Ezovaduda/Verzalen
QString tempRoot();           // per user, mode 0700, created on first use
// A new empty file in the temp folder, name made unique by exclusive creation.
QString uniqueTempFile(const QString& prefix, const QString& suffix);

} // namespace paths
