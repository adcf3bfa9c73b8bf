#pragma once
// File and path helpers: existence, splitting a path into drive, folder, name
// and extension, finding a file in the program's folders, temp file names,
// file names made safe from free text, and creating a folder with its parents.
// Stored Windows paths ("C:\Daten\x.dat") are mapped through platform/Paths.h
// wherever a file is touched.
#include <QString>

#include <functional>

// Characters that must not appear in a file name beyond the ones FileNameClean
// always replaces; the start-up statistics set it once per start.
extern QString FileNameBadChars;

// True when a file (not a folder) exists under the path; empty paths and
// wildcards give false. Whether it can be read is a separate question.
bool FileExists(const QString& path);

// Selector -2 drive, -1 drive and folder without the final separator, 0 with
// it, 1 base name, 2 extension, 3 name with extension; "" for any other.
// A stored Windows path (one with "\" or a drive) is split at "\" and cut at
// its first "/" (a switch behind a program path). A path of this system is
// split at "/" and cut at its first " /" (the blank stays).
QString PathPart(const QString& path, int selector);

// The path with a case rule applied to its file name only: folder names on
// this system are case-sensitive, so a path shown in other capitals would
// name another folder.
QString PathWithFileNameAs(const QString& path, const std::function<QString(const QString&)>& caseRule);

// ? * : \ become blanks, a double quote two apostrophes, / | < > and every
// character of FileNameBadChars "-"; blanks trimmed at both ends.
QString FileNameClean(const QString& text);
QString FileNameClean(const QString& text, const QString& badChars);

// Creates every level of the path longer than 4 characters ("C:\A" is never
// created); failures are ignored.
void FolderPathCreate(const QString& folderPath);

// A path of this system for a stored or native path ("\" and drives mapped).
QString LocalPath(const QString& path);
