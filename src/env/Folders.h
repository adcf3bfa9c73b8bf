#pragma once
// The folders of a run, decided once by FoldersInit and read everywhere. Texts
// in memory use "/" and carry no trailing slash.
#include <QString>
#include <QStringList>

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

inline QString ProgramFolder() {
    return folders().ProgramFolder;
}
inline QString ConfigFolder() {
    return folders().ConfigFolder;
}
inline QString DataFolder() {
    return folders().DataFolder;
}
inline QString TempFolder() {
    return folders().TempFolder;
}
inline QString DebugLogPath() {
    return folders().DebugLogPath;
}

// The shell's special folders by their Windows numbers, mapped to this
// system: 0 desktop, 5 documents, 26 the user's configuration home (its
// "application data"), 28 the user's data home; "" for every other number.
QString SpecialFolderGet(int number);
// Windows and System folder: this system has none, so both are "".
QString WindowsDirGet();
QString SystemDirGet();
// The folder a program of the family recorded in its section of the family
// INI; kind "Dat..." a data folder, anything else the program folder.
QString ProgramFolderLookup(const QString& section, const QString& kind);
// Makes ProgramFolder the current folder again; failures are ignored.
void CurDirSet();

// Forgets every decision of this run, as at program start (tests).
void FoldersReset();
