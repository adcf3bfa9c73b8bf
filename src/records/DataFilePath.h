#pragma once
// The full path of the open address file; its name with extension names the
// file's section of per-file settings in the program INI and its reservation.
#include <QString>

extern QString DataFilePath;
