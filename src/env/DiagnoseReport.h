#pragma once
// One plain text for support that describes the installation and the machine:
// program file and version, user, system, folders, the family INI files, a
// row of checks (number and date formats, fonts, screen, write access,
// read-only state, uptime, statistics) and the libraries the program runs on.
// Lines are separated by CR LF; every line, the first too, is preceded by one.
// It writes and deletes a test file in the program, data and temp folders and
// leaves a new GUID under `Schreibtest` in [Allgemein] of the family INI.
#include <QString>

QString DiagnoseReport();

// "true" when a value written to a fresh test file in the folder reads back,
// else "false !"; the test file is removed again.
QString folderWriteTest(const QString& folder);
// The Qt and runtime libraries this process has loaded, as full paths.
QStringList loadedRuntimeLibraries();
// One line of the library overview: name, TAB, date, size, version.
QString moduleLine(const QString& path);
