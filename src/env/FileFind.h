#pragma once
// Finding program files in the folders of the run, and fresh temp-file names.
#include <QString>

// The first of data folder, program folder and configuration folder that
// holds the file (name found ignoring case); "" when none does.
QString FileFind(const QString& fileName);

// TempFolder/<prefix>yyyymmdd_<ticks, 8 digits>.<ext>; nothing is created, but
// a name that is taken (or was just handed out) is never given.
QString TempFileName(const QString& extension, const QString& prefix);
