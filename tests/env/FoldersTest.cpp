/*
 * Checks where the program, data, config and temp folders come from: command line, family INI,
 * environment or default, and what is written back to the INI. A test prepares these sources,
 * calls FoldersInit and reads the result through folders() and its accessors. Some of the state
 * outlasts a call, which two tests rely on by calling FoldersInit twice; the table of sources
 * calls FoldersReset before each row instead.
 */
#include "env/CommandLine.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "support/HomeRedirect.h"

#include <QFileInfo>

#include <sys/stat.h>

using FoldersTest = ShellTest;

namespace {
// The INI is stored in code page 1252. The raw bytes are decoded without touching the line ends,
// so a comparison covers the CR LF as well.
QString family() {
    return cp1252::decode(readBytes(ConfigFolder() + "/Korvin.ini"));
}
} // namespace

TEST_F(FoldersTest, FirstStartCreatesConfigAndDefaultDataFolder) {
    // The folder must be missing at first, or the mode checked below would not be the one
    // FoldersInit gave it.
    ASSERT_FALSE(QFileInfo::exists(configFolder()));
    FoldersInit();
    const FolderState& f = folders();
    EXPECT_EQ(f.ConfigFolder, configFolder());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(configFolder()).constData(), &st), 0);
    // The mask drops the file type bits from st_mode. 0700 leaves access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(f.ProgramFolder, paths::programFolder());
    EXPECT_EQ(f.DataFolder, dir() + "/data/Zadaziz-Ezovaduda/Verzalen");
    EXPECT_TRUE(QFileInfo(f.DataFolder).isDir());
    EXPECT_EQ(f.DataFolderSource, "Per GetSpecialFolder gesetzt.");
    EXPECT_EQ(f.DataFolderCopy, f.DataFolder);
    EXPECT_EQ(f.DebugLogPath, f.DataFolder + "/Debug.txt");
    // OrdnerDat, the entry that sets a folder, stays empty, while OrdnerDat# records the folder in
    // use. Were the default written to OrdnerDat, the next start would take it for a choice.
    EXPECT_EQ(family(), "[Verzalen]\r\nOrdnerPrg=" + f.ProgramFolder +
                            "\r\nOrdnerDat=\r\nOrdnerDat#=" + f.DataFolder + "\r\n");
    // The temp folder is the user's own.
    ASSERT_EQ(::stat(QFile::encodeName(f.TempFolder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST_F(FoldersTest, DataFolderComesFromCommandLineThenIniThenDefault) {
    // Drive letters are mapped below this root: D:\Daten in the second row becomes the folder
    // Daten in the test directory.
    setenv("VERZALEN_DRIVE_ROOT", QFile::encodeName(dir()).constData(), 1);
    // The second row sets both sources, and the parameter wins, whatever the case of its name and
    // without its quotes. With {appdir} the folder is expanded, but the source sentence keeps the
    // text as it stood in the INI.
    struct Case {
        QStringList arguments;
        QString iniValue; // OrdnerDat in the family INI
        QString folder;
        QString source;
    } cases[] = {
        {{"#debug", "/OrdnerDat=" + dir() + "/Mit Blank"},
         "",
         dir() + "/Mit Blank",
         "Per Parameter übergeben /OrdnerDat=\"" + dir() + "/Mit Blank\""},
        {{"/ordnerdat=\"D:\\Daten\""},
         dir() + "/ini",
         dir() + "/Daten",
         "Per Parameter übergeben /OrdnerDat=\"" + dir() + "/Daten\""},
        {{}, dir() + "/ini", dir() + "/ini", "Per Ini gesetzt: " + dir() + "/ini"},
        {{}, "{appdir}\\Daten", paths::programFolder() + "/Daten", "Per Ini gesetzt: {appdir}\\Daten"},
        {{}, dir() + "/schräg/", dir() + "/schräg/", "Per Ini gesetzt: " + dir() + "/schräg/"},
        {{}, "", dir() + "/data/Zadaziz-Ezovaduda/Verzalen", "Per GetSpecialFolder gesetzt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " | " + c.iniValue.toStdString());
        // Without the reset a folder given by parameter would stay in force and spoil the later
        // rows that have no arguments. The INI goes too, since the run before wrote to it.
        FoldersReset();
        QFile::remove(configFolder() + "/Korvin.ini");
        CommandLineSet(c.arguments);
        // A row without a value gets no INI at all and so starts like a first run.
        if (!c.iniValue.isEmpty()) {
            QDir().mkpath(configFolder());
            writeBytes(configFolder() + "/Korvin.ini",
                       cp1252::encode("[Verzalen]\r\nOrdnerDat=" + c.iniValue + "\r\n"));
        }
        FoldersInit();
        EXPECT_EQ(DataFolder(), c.folder);
        EXPECT_EQ(folders().DataFolderSource, c.source);
        // The file name is appended as is: the row ending in a slash gives /schräg//Debug.txt.
        EXPECT_EQ(DebugLogPath(), c.folder + "/Debug.txt");
        EXPECT_EQ(IniRead({}, {}, "OrdnerDat#"), c.folder);
    }
    unsetenv("VERZALEN_DRIVE_ROOT");
}

TEST_F(FoldersTest, SecondRunTakesNewFolderButKeepsFirstSentence) {
    CommandLineSet({});
    QDir().mkpath(configFolder());
    writeBytes(configFolder() + "/Korvin.ini",
               cp1252::encode("[Verzalen]\r\nOrdnerDat=" + dir() + "/eins\r\n"));
    FoldersInit();
    // The entry changes with no reset in between. Folder and copy follow to /zwei, but the source
    // sentence keeps naming /eins.
    IniWrite({}, {}, "OrdnerDat", dir() + "/zwei");
    FoldersInit();
    EXPECT_EQ(DataFolder(), dir() + "/zwei");
    EXPECT_EQ(folders().DataFolderSource, "Per Ini gesetzt: " + dir() + "/eins");
    EXPECT_EQ(folders().DataFolderCopy, dir() + "/zwei");
}

TEST_F(FoldersTest, ParameterStaysForTheRun) {
    CommandLineSet({"/OrdnerDat=" + dir() + "/p"});
    FoldersInit();
    // With the command line emptied, the second call can only know the folder from
    // DataFolderParameter.
    CommandLineSet({});
    FoldersInit();
    EXPECT_EQ(DataFolder(), dir() + "/p");
    EXPECT_EQ(folders().DataFolderParameter, dir() + "/p");
}

TEST_F(FoldersTest, TempFolderBelowTmpSrvThenTmp) {
    const QByteArray oldTmp = qgetenv("TMP");
    QDir().mkpath(dir() + "/tmpvar");
    // TMP ends in a slash here; the folder below it must still be joined with a single one.
    setenv("TMP", QFile::encodeName(dir() + "/tmpvar/").constData(), 1);
    FoldersInit();
    EXPECT_TRUE(TempFolder().startsWith(dir() + "/tmpvar/verzalen-")) << qPrintable(TempFolder());
    EXPECT_FALSE(TempFolder().endsWith(u'/'));
    QDir().mkpath(dir() + "/server");
    // TMP is still set and valid, so the change of folder shows that TmpSrv goes first.
    IniWrite({}, "Verknüpfung", "TmpSrv", dir() + "/server");
    FoldersInit();
    EXPECT_TRUE(TempFolder().startsWith(dir() + "/server/verzalen-")) << qPrintable(TempFolder());
    // qgetenv returns an empty array for an unset variable, so empty is put back by unsetting.
    if (oldTmp.isEmpty())
        unsetenv("TMP");
    else
        setenv("TMP", oldTmp.constData(), 1);
}

TEST_F(FoldersTest, ProgramFolderLookupReadsTheFamilyIni) {
    FoldersInit();
    // The slash at the end matters: asked for directly the folder loses it, but {AppDir}\Daten is
    // expanded with it, hence /opt/planer//Daten.
    IniWrite({}, "Planer", "OrdnerPrg", "/opt/planer/");
    // An empty OrdnerDat# does not count as an answer, and the lookup goes on to OrdnerDat.
    // {AppDir} there means the folder of the section asked for, not that of the running program.
    IniWrite({}, "Planer", "ordnerDat#", "");
    IniWrite({}, "Planer", "OrdnerDat", "{AppDir}\\Daten");
    // This section has only Dir and DirData, which serve in place of the OrdnerPrg and OrdnerDat
    // entries.
    IniWrite({}, "Alt", "Dir", "/opt/alt");
    IniWrite({}, "Alt", "DirData", "/srv/alt/");
    struct Case {
        QString section, kind, want;
    } cases[] = {
        {"Planer", "Daten", "/opt/planer//Daten"},
        {"Planer", "Prg", "/opt/planer"},
        {"Alt", "dat", "/srv/alt"},
        {"Alt", "Programm", "/opt/alt"},
        {"Fehlt", "Daten", ""},
        {"Fehlt", "Prg", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramFolderLookup(c.section, c.kind), c.want) << qPrintable(c.section + " " + c.kind);
}

TEST_F(FoldersTest, SpecialFoldersOnThisSystem) {
    EXPECT_EQ(SpecialFolderGet(26), dir() + "/config");
    EXPECT_EQ(SpecialFolderGet(28), dir() + "/data");
    // Numbers with no counterpart here give an empty text, as do the Windows and system folders,
    // so a caller has to test for empty before appending a file name.
    EXPECT_EQ(SpecialFolderGet(36), "");
    EXPECT_EQ(SpecialFolderGet(12345), "");
    EXPECT_EQ(WindowsDirGet(), "");
    EXPECT_EQ(SystemDirGet(), "");
}
