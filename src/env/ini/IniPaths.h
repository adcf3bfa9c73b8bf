#pragma once
// How the INI layer turns a file argument into a path.
#include <QString>

struct IniTarget {
    enum Kind {
        File, // path names the file (it may not exist yet)
        None, // a file of the Windows folder, which this system has not
    };
    Kind kind = File;
    QString path;
    // Found on disk now or earlier: the name is remembered and may be out of
    // date when the file has been renamed or removed since.
    bool remembered = false;
};

// Trimmed; empty means the family INI; ".ini" appended unless the name ends
// in a three-letter extension; Korvin.ini and Korv_Prn.ini without a folder
// live in the configuration folder; other names without a folder (win.ini,
// system.ini, ...) would be in the Windows folder. Stored Windows paths are
// mapped, and an existing file is found ignoring case. A name not on disk is
// looked for again a second later at the earliest. The reference holds until
// the next call of IniResolve or IniResolveForget: the INI layer, as the
// folders it reads, belongs to the program's one thread.
const IniTarget& IniResolve(const QString& file);
// The section readers' own rule for IniSectionsList: the name as given.
QString IniResolveUnchanged(const QString& file);
// Forgets the names found on disk (after a file went missing or was renamed).
void IniResolveForget();
