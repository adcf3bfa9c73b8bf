#pragma once
// The standard files of a new data folder (masks, label sheets), shipped
// beside the help pages, so that every print, mail and copy command finds its
// default mask and the label print a sheet to print on.
#include <QString>

// The shipped files: "datafolder" in the program folder (found ignoring case).
QString StandardFilesFolder();
// Copies every file of `fromFolder` into `dataFolder` that the data folder
// does not hold yet under any letter case. Never writes over a file; a copy
// that fails is left out silently (the user can still make the file).
// Returns the number of files put in.
int StandardFilesPut(const QString& dataFolder, const QString& fromFolder);
