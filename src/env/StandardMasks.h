#pragma once
// The standard masks shipped beside the help pages, put into a new data folder
// so that the print, mail and copy commands find their default masks there.
#include <QString>

// The shipped masks: "masks" in the program folder (found ignoring case).
QString StandardMasksFolder();
// Copies every "*.msk" of `fromFolder` into `dataFolder` that the data folder
// does not hold yet under any letter case. Never writes over a file; a copy
// that fails is left out silently (the user can still write the mask).
// Returns the number of masks put in.
int StandardMasksPut(const QString& dataFolder, const QString& fromFolder);
