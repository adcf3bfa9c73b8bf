#pragma once
// Paths in memory use "/". Stored Windows paths (INI values, lists, field 26)
// may hold "\" and drive letters; names the program expects to find without
// regard to case (Verzalen.INI, *.Msk, Plz_Ort-D.txt) are looked up here.
#include <QString>

namespace paths {

// "C:\Daten\Verzalen.dat" style text to a path of this system:
// - every "\" becomes "/";
// - a drive ("C:") is dropped and the rest is taken below the drive root:
//   "C:\Daten\x.dat" -> "<root>/Daten/x.dat", "C:x.dat" -> "<root>/x.dat";
// - a share ("\\server\share\x") is taken below the drive root as well:
//   "<root>/server/share/x";
// - below the drive root ".." never climbs above it (as on a drive, where
//   "C:\.." is "C:\");
// - relative paths (".\x", "x\y") stay relative ("./x", "x/y"), paths of this
//   system ("/home/a/x.dat") stay as they are, a trailing separator is kept.
// The drive root is $VERZALEN_DRIVE_ROOT, "/" when unset. Case is left as
// stored: resolveCaseInsensitive finds the file as it is named here.
QString fromStored(const QString& stored);
// The folder drive letters and shares are mapped below (see fromStored).
QString driveRoot();
// Joins a folder and a name with one "/".
QString join(const QString& folder, const QString& name);
// The existing entry of `folder` whose name equals `name` ignoring case, as a
// full path; the plain join when there is none. An exact match wins.
QString findCaseInsensitive(const QString& folder, const QString& name);
// Every component of `path` resolved case-insensitively where it exists; the
// components from the first missing one on are kept as given.
QString resolveCaseInsensitive(const QString& path);

// Roots as the conventions set them. None of them creates the configuration
// or data folder; that is the folder set-up's job.
QString programFolder();     // the executable's folder
QString configRoot();        // $XDG_CONFIG_HOME/Zadaziz-Ezovaduda
QString defaultDataFolder(); // $XDG_DATA_HOME/Zadaziz-Ezovaduda/Verzalen
// Per user, mode 0700, created on first use below $TMPDIR (else /tmp).
// Throws VbError::kPathFileAccess when no such folder can be had.
QString tempRoot();
// The per-user folder below `base` ("<base>/verzalen-<uid>"), created with
// mode 0700. One that exists but is no folder of ours with mode 0700 is left
// alone and a fresh, uniquely named one is made instead. "" when neither works.
QString tempRootBelow(const QString& base);
// A new empty file in the temp folder, name made unique by exclusive creation
// (mode 0600). Throws VbError::kPathFileAccess when no file can be created.
QString uniqueTempFile(const QString& prefix, const QString& suffix);

} // namespace paths
