#include "env/Folders.h"
#include "env/CommandLine.h"

#include "env/ErrorShow.h"
#include "env/IniWriteFailure.h"
#include "env/StandardFiles.h"
#include "env/ini/Ini.h"
#include "env/ini/IniHost.h"

#include "common/MessageText.h"
#include "platform/Paths.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

#include <optional>

namespace {

const QString kFamilyIni; // the empty file name: the family INI

QString withoutOneTrailingSlash(QString path) {
    if (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\'))) path.chop(1);
    return path;
}

bool holdsFiles(const QString& folder) {
    return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// The configuration folder holds the family INI, which may hold passwords.
void createPrivateFolder(const QString& folder) {
    if (QDir().mkpath(folder)) ::chmod(QFile::encodeName(folder).constData(), 0700);
}

QString envFolder(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString() : paths::fromStored(QString::fromLocal8Bit(value));
}

// A per-user folder of mode 0700 below the first base that gives one.
QString decideTempFolder() {
    const QString server = IniRead(kFamilyIni, QStringLiteral("Verknüpfung"), QStringLiteral("TmpSrv"));
    for (const QString& base : {paths::fromStored(server), envFolder("TMP"), envFolder("TEMP")}) {
        if (base.isEmpty()) continue;
        const QString folder = paths::tempRootBelow(withoutOneTrailingSlash(base));
        if (!folder.isEmpty()) return withoutOneTrailingSlash(folder);
    }
    return withoutOneTrailingSlash(paths::tempRoot());
}

QString decideProgramFolder() {
    QString folder = paths::programFolder();
    if (folder.size() <= 2) folder = QDir::currentPath();
    if (folder.size() <= 2) folder = paths::fromStored(IniRead(kFamilyIni, {}, QStringLiteral("Dir")));
    if (folder.size() <= 2) folder = paths::fromStored(IniRead(kFamilyIni, {}, QStringLiteral("OrdnerPrg")));
    return withoutOneTrailingSlash(folder);
}

// The last argument "/OrdnerDat=<folder>"; "" when there is none.
QString dataFolderArgument() {
    const QString prefix = QStringLiteral("/ordnerdat=");
    QString value;
    for (const QString& arg : commandLine().arguments) {
        if (LCase(arg).startsWith(prefix)) value = arg.mid(prefix.size());
    }
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

FolderState& folders() {
    static FolderState state;
    return state;
}

void FoldersInit() {
    FolderState& f = folders();
    bool fromParameter = false;
    bool createdDataFolder = false;
    StepRunner steps(QStringLiteral("FoldersInit"), StepRunner::Mode::Quiet);
    steps.step(2, [&] {
        f.ConfigFolder.clear();
        f.ConfigFolder = paths::configRoot();
        if (f.ConfigFolder.isEmpty()) f.ConfigFolder = paths::programFolder();
    });
    steps.step(3, [&] {
        // There is no Windows folder to copy the family's INI files from.
        if (!holdsFiles(f.ConfigFolder)) createPrivateFolder(f.ConfigFolder);
    });
    steps.step(4, [&] {
        f.TempFolder.clear();
        f.TempFolder = decideTempFolder();
    });
    steps.step(5, [&] { f.ProgramFolder = decideProgramFolder(); });
    steps.step(6, [&] { IniWrite(kFamilyIni, {}, QStringLiteral("OrdnerPrg"), f.ProgramFolder); });
    steps.step(7, [&] {
        if (!f.DataFolderParameter.isEmpty()) return;
        const QString given = dataFolderArgument();
        if (given.isEmpty()) return;
        f.DataFolderParameter = paths::fromStored(given);
        if (f.DataFolderSource.isEmpty())
            f.DataFolderSource =
                QStringLiteral("Per Parameter übergeben /OrdnerDat=´") + f.DataFolderParameter + u'´';
    });
    steps.step(8, [&] {
        f.DataFolder.clear();
        f.DataFolder = f.DataFolderParameter;
        fromParameter = !f.DataFolder.isEmpty();
    });
    steps.step(9, [&] {
        if (!f.DataFolder.isEmpty()) return;
        f.DataFolder = IniReadInit(kFamilyIni, {}, QStringLiteral("OrdnerDat"), QString());
        if (!f.DataFolder.isEmpty() && f.DataFolderSource.isEmpty())
            f.DataFolderSource = QStringLiteral("Per Ini gesetzt: ") + f.DataFolder;
    });
    steps.step(10, [&] {
        // The program folder is read-only here; the user's data home takes
        // its place as the default, and is created for the first start.
        if (!f.DataFolder.isEmpty()) return;
        f.DataFolder = paths::defaultDataFolder();
        if (!f.DataFolder.isEmpty()) {
            createdDataFolder = !QFileInfo::exists(f.DataFolder) && QDir().mkpath(f.DataFolder);
            if (f.DataFolderSource.isEmpty())
                f.DataFolderSource = QStringLiteral("Per GetSpecialFolder gesetzt.");
        }
    });
    steps.step(11, [&] {
        if (!f.DataFolder.isEmpty()) return;
        f.DataFolder = f.ProgramFolder;
        if (!f.DataFolder.isEmpty() && f.DataFolderSource.isEmpty())
            f.DataFolderSource = QStringLiteral("Per default in den Programm-Ordners gesetzt.");
    });
    steps.step(12, [&] {
        f.DataFolder =
            paths::fromStored(ReplaceAll(f.DataFolder, QStringLiteral("{AppDir}"), f.ProgramFolder));
    });
    steps.step(121, [&] {
        // A folder named with /OrdnerDat= that is not there yet is a new one,
        // as the default folder is at the first start.
        if (!fromParameter || f.DataFolder.isEmpty()) return;
        createdDataFolder = !QFileInfo::exists(f.DataFolder) && QDir().mkpath(f.DataFolder);
    });
    steps.step(122, [&] {
        // A new or empty data folder gets the standard masks and label
        // sheets, so that the print, mail and copy commands find their
        // defaults in it.
        if (createdDataFolder || (QFileInfo(f.DataFolder).isDir() && !holdsFiles(f.DataFolder)))
            StandardFilesPut(f.DataFolder, StandardFilesFolder());
    });
    steps.step(13, [&] {
        IniWrite(kFamilyIni, {}, QStringLiteral("OrdnerDat#"), f.DataFolder);
        f.DataFolderCopy = f.DataFolder;
    });
    steps.step(14, [&] { f.DataFolderSource.replace(u'´', u'"'); });
    steps.step(15, [&] { f.DebugLogPath = f.DataFolder + QStringLiteral("/Debug.txt"); });
    f.initialised = true;
}

void FoldersEnsure() {
    // Before every INI access: looked at without copying the name.
    if (folders().ConfigFolder.isEmpty()) FoldersInit();
}

namespace {

const QString& configFolderOf() {
    return folders().ConfigFolder;
}

// The INI layer below asks the run for its folders before every access,
// shows a file argument it cannot resolve in the error dialog and tells a
// write that did not take as a setting not stored. Installed here, as the
// program loads, because every program that reads settings has its folders
// from this file.
[[maybe_unused]] const bool kIniHostInstalled = [] {
    iniHost().foldersEnsure = &FoldersEnsure;
    iniHost().configFolder = &configFolderOf;
    iniHost().windowsFolder = &WindowsDirGet;
    iniHost().errorShow = [](int errorNumber, const QString& context) {
        return ErrorShow(errorNumber, context);
    };
    iniHost().writeFailed = &IniWriteFailed;
    return true;
}();

} // namespace

QString SpecialFolderGet(int number) {
    QStandardPaths::StandardLocation location;
    switch (number) {
    case 0:
        location = QStandardPaths::DesktopLocation;
        break;
    case 5:
        location = QStandardPaths::DocumentsLocation;
        break;
    case 26:
        location = QStandardPaths::GenericConfigLocation;
        break;
    case 28:
        location = QStandardPaths::GenericDataLocation;
        break;
    default:
        return {};
    }
    return withoutOneTrailingSlash(QStandardPaths::writableLocation(location));
}

QString WindowsDirGet() {
    return {};
}

QString SystemDirGet() {
    return {};
}

QString ProgramFolderLookup(const QString& section, const QString& kind) {
    auto key = [&](const char* name) { return IniRead(kFamilyIni, section, QLatin1String(name)); };
    QString value;
    if (LCase(kind.left(3)) == QLatin1String("dat")) {
        for (const char* name : {"ordnerDat#", "ordnerDat", "DirData", "ordnerPrg", "Dir"}) {
            value = key(name);
            if (!value.isEmpty()) break;
        }
        if (value.contains(QStringLiteral("{AppDir}"), Qt::CaseInsensitive))
            value = ReplaceAll(value, QStringLiteral("{AppDir}"), key("OrdnerPrg"));
    } else {
        value = key("ordnerPrg");
        if (value.isEmpty()) value = key("Dir");
    }
    return value.isEmpty() ? QString() : withoutOneTrailingSlash(paths::fromStored(value));
}

void CurDirSet() {
    if (!ProgramFolder().isEmpty()) QDir::setCurrent(ProgramFolder());
}

void FoldersReset() {
    folders() = FolderState{};
    CommandLineReset();
}
