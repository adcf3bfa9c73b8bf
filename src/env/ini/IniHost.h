#pragma once
// What the INI layer asks of the run around it, which lives above this
// folder in env/ and itself reads settings: the folders, decided before the
// first access (the configuration folder that bare file names count from,
// the Windows folder), the error dialog for a file argument that cannot be
// resolved, and the telling of a setting that could not be stored.
// env/Folders.cpp installs them as the program loads; until then a call does
// nothing.
#include <QString>

struct IniHost {
    void (*foldersEnsure)() = nullptr;
    const QString& (*configFolder)() = nullptr;
    QString (*windowsFolder)() = nullptr;
    int (*errorShow)(int errorNumber, const QString& context) = nullptr;
    void (*writeFailed)(QString path, QString section, QString key) = nullptr;
};

inline IniHost& iniHost() {
    static IniHost host;
    return host;
}

// The host's calls, each nothing (or "") while it is not installed. Inline:
// every read makes the first two.
inline void IniHostFoldersEnsure() {
    if (iniHost().foldersEnsure) iniHost().foldersEnsure();
}
inline const QString& IniHostConfigFolder() {
    static const QString none;
    return iniHost().configFolder ? iniHost().configFolder() : none;
}
QString IniHostWindowsFolder();
void IniHostErrorShow(int errorNumber, const QString& context);
void IniHostWriteFailed(QString path, QString section, QString key);
