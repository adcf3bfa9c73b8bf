#pragma once
// The folders of a run, decided once by FoldersInit and read everywhere. Texts
// in memory use "/" and carry no trailing slash.
#include <QString>

struct FolderState {
    QString ProgramFolder;
    QString ConfigFolder;
    QString DataFolder;
    QString TempFolder;
    QString DebugLogPath;
    QString DataFolderSource;
    QString DataFolderParameter;
    QString DataFolderCopy;
    bool initialised = false;
};

FolderState& folders();
// Decides every folder (command line /OrdnerDat=, INI key OrdnerDat, default).
void FoldersInit();
// Runs FoldersInit when the configuration folder is not yet known.
void FoldersEnsure();

inline QString ProgramFolder() { return folders().ProgramFolder; }
inline QString ConfigFolder() { return folders().ConfigFolder; }
inline QString DataFolder() { return folders().DataFolder; }
inline QString TempFolder() { return folders().TempFolder; }
