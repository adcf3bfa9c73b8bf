// Control characters, drive, volume, folder and program values of the
// general variables. This system has no drives and no Windows folders: those
// values are empty.
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "platform/VbRuntime.h"
#include "platform/VolumeLabel.h"
#include "templates/VariablesEngine.h"

#include <QDir>

namespace {

QString currentFolder(const VariablesCall&) {
    // Asked anew at each use, so it follows a change of the process's working directory. Qt
    // returns it with "/" as separator.
    return QDir::currentPath();
}

QString programFolder(const VariablesCall&) {
    // FoldersEnsure comes before the folder is read, here and in the entries for the data and
    // configuration folders; keep that order in new entries.
    FoldersEnsure();
    return ProgramFolder();
}

} // namespace

// All entries compute their value, so none has a date pattern. Passes 1 to 7 come first of all:
// the control characters already stand in the text when later passes read their parameters.
std::vector<SimpleVariable> ProgramVariables() {
    using C = const VariablesCall&;
    return {
        {1, u"{tab}", nullptr, [](C) { return QStringLiteral("\t"); }},
        {2, u"{cr}", nullptr, [](C) { return QStringLiteral("\r"); }},
        {3, u"{lf}", nullptr, [](C) { return QStringLiteral("\n"); }},
        {4, u"{crlf}", nullptr, [](C) { return QStringLiteral("\r\n"); }},
        {5, u"{back}", nullptr, [](C) { return QStringLiteral("\b"); }},
        {6, u"{none}", nullptr, [](C) { return QString(); }},
        {7, u"{nichts}", nullptr, [](C) { return QString(); }},
        {62, u"{laufwerk}", nullptr, [](C) { return QString(); }},
        {73, u"{label}", nullptr,
         [](C) { return NameCapitalize(RTrim(VolumeLabelGet(QDir::currentPath()))); }},
        {74, u"{pfad}", nullptr, currentFolder},
        {75, u"{ordner_app}", nullptr, programFolder},
        {76, u"{ordner_prg}", nullptr, programFolder},
        {77, u"{ordner_dat}", nullptr,
         [](C) {
             FoldersEnsure();
             return DataFolder();
         }},
        {78, u"{ordner_win}", nullptr, [](C) { return WindowsDirGet(); }},
        {79, u"{ordner_sys}", nullptr, [](C) { return SystemDirGet(); }},
        {80, u"{ordner_cur}", nullptr, currentFolder},
        {81, u"{prgtitel}", nullptr, [](C) { return QStringLiteral("Korvins-Verzalen"); }},
        {82, u"{prgname}", nullptr, [](C) { return QStringLiteral("Verzalen"); }},
        {120, u"{korvin.ini}", nullptr,
         [](C) {
             FoldersEnsure();
             // Number 120 makes this the last pass without parameters, yet it still runs before
             // IniValuePass (126). In "{iniread,{korvin.ini},s,k,d}" the path must be in place by
             // then, because the parameter text ends at the first "}".
             return ConfigFolder() + QStringLiteral("/Korvin.ini");
         }},
    };
}
