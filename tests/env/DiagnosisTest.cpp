/*
 * Checks the diagnosis report and the pieces it is made of: version lookup, file lines, folder
 * write tests, module lines and the system text. The pieces are tested on small made-up files
 * whose bytes, size or date decide the result. ReportLayout then builds the whole report in
 * redirected folders and looks for headings and single lines, since much of the rest depends on
 * the machine. ReadOnlyMode and the folder settings are shared state, which the tests set and put
 * back.
 */
#include "env/DiagnoseReport.h"
#include "env/RunState.h"
#include "env/SystemInfo.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {

// Adds a zero byte after each character, which is UTF-16 little endian for ASCII text. No
// terminator is written, so the cases append zero bytes where they need them.
QByteArray utf16(const char* text) {
    QByteArray out;
    for (const char* p = text; *p; ++p)
        out.append(*p).append('\0');
    return out;
}

class DiagnosisTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        // Written after the folders are redirected; the name returns in the User line of the
        // report.
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Anna"));
    }
    void TearDown() override {
        // Done here and not at the end of ReportLayout, because a failed ASSERT there leaves the
        // test early.
        ReadOnlyMode = 0;
        VerzalenTest::TearDown();
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST(FileVersionTest, VersionTextFromTheResource) {
    // The version begins after the FileVersion key and any zero bytes, and ends at a blank or zero
    // byte: 2.00.0298 (Beta) loses its suffix. A leading zero and a trailing dot are dropped, so
    // 0.9.1 becomes .9.1 and 2.1. becomes 2.1. The key matches in any case, and ProductVersion
    // alone gives an empty text.
    const struct {
        QByteArray resource;
        const char* expected;
    } cases[] = {
        {utf16("StringFileInfo\x01") + utf16("FileVersion") + QByteArray(4, '\0') + utf16("2.00.0298 (Beta)"),
         "2.00.0298"},
        {utf16("FileVersion") + utf16("6.00.8105") + QByteArray(2, '\0') + utf16("InternalName"),
         "6.00.8105"},
        {utf16("FileVersion") + utf16("0.9.1"), ".9.1"},
        {utf16("FileVersion") + utf16("2.1."), "2.1"},
        {utf16("fileversion") + utf16("v3.2"), "v3.2"},
        {utf16("ProductVersion") + utf16("1.0"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileVersionFromResource(c.resource), QString::fromLatin1(c.expected)) << c.expected;
}

TEST_F(DiagnosisTest, FileVersionsOfLibrariesProgramsAndPlainFiles) {
    const QString library = dir() + QStringLiteral("/libBeispiel.so.6.4.2");
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    writeBytes(library, "\x7f"
                        "ELF");
    // The link's own name ends in 6, so 6.4.2 can only come from the name of the file it points
    // to.
    QFile::link(library, dir() + QStringLiteral("/libBeispiel.so.6"));
    EXPECT_EQ(FileVersionGet(dir() + QStringLiteral("/libBeispiel.so.6")), QStringLiteral("6.4.2"));

    const QString program = dir() + QStringLiteral("/Alt.exe");
    // The function name contains FileVersion in single bytes and must not be taken for the UTF-16
    // key that follows. The length 20 keeps its closing zero byte.
    writeBytes(program, QByteArray("MZ") + QByteArray("GetFileVersionInfoA\0", 20) + utf16("FileVersion") +
                            QByteArray(2, '\0') + utf16("5.1.2600.5512"));
    EXPECT_EQ(FileVersionGet(program), QStringLiteral("5.1.2600.5512"));

    const QString text = dir() + QStringLiteral("/Notiz.txt");
    writeBytes(text, "FileVersion 1.0");
    EXPECT_EQ(FileVersionGet(text), QStringLiteral("?"));
}

TEST_F(DiagnosisTest, FileInfoLines) {
    // Without a label the file name is used, padded or cut to 12 characters: Korvin.ini gains two
    // blanks, Verzalen-Adressen.dat shrinks to Verzalen-Adr.
    EXPECT_EQ(FileInfoText({}, QStringLiteral("/fehlt/Korvin.ini"), false),
              QStringLiteral("Korvin.ini   '/fehlt/Korvin.ini' | exist=false !"));
    EXPECT_EQ(FileInfoText({}, QStringLiteral("/fehlt/Verzalen-Adressen.dat"), false),
              QStringLiteral("Verzalen-Adr '/fehlt/Verzalen-Adressen.dat' | exist=false !"));
    EXPECT_EQ(FileInfoText(QStringLiteral("Version: Job"), QStringLiteral("/fehlt/x"), false),
              QStringLiteral("Version: Job '/fehlt/x' | exist=false !"));

    const QString path = dir() + QStringLiteral("/Korv_Prn.ini");
    writeBytes(path, QByteArray(1234, 'x'));
    const QDateTime stamp = CDate(QStringLiteral("01.03.2026 10:00:00"));
    // setFileTime works only on an open file, hence the explicit open and close around it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    f.close();
    // A file dated in the future still gets a positive age.
    for (const char* clock : {"05.03.2026 10:00:00", "25.02.2026 10:00:00"}) {
        // The two clocks lie four days after and four days before the file date.
        setClock([clock] { return CDate(QString::fromLatin1(clock)); });
        const QString line = FileInfoText({}, path, false);
        EXPECT_TRUE(
            line.startsWith(QStringLiteral("Korv_Prn.ini '") + path +
                            QStringLiteral("' | exist=true | 1.234 Bytes | 01.03.2026 10:00:00 | Alter: ")))
            << line.toStdString();
        // Only the part after Alter: is searched for a minus sign, as hyphens may well occur in
        // the folder path.
        EXPECT_FALSE(line.mid(line.indexOf(QStringLiteral("Alter: "))).contains(u'-')) << line.toStdString();
    }
}

TEST_F(DiagnosisTest, ReportLayout) {
    ReadOnlyMode = -1;
    folders().DataFolderParameter = QStringLiteral("/srv/adr");
    const QString report = DiagnoseReport();
    // Cleared before the first ASSERT, so that an early exit cannot leave the parameter set for
    // later tests.
    folders().DataFolderParameter.clear();

    ASSERT_TRUE(report.startsWith(QStringLiteral("\r\nProgramm: ")));
    EXPECT_FALSE(report.endsWith(QStringLiteral("\r\n")));
    // Skips the leading CR LF, so that lines[0] is the program line and the indexes below count
    // from there.
    const QStringList lines = report.mid(2).split(QStringLiteral("\r\n"));
    for (const char* heading : {"*** Ordner-Übersicht ***", "*** Datei-Übersicht ***", "*** Kontrollen ***",
                                "*** Module (Bibliotheken) Übersicht ***"}) {
        const int at = int(lines.indexOf(QString::fromUtf8(heading)));
        // A missing heading gives -1, and lines[at - 1] would then reach outside the list.
        ASSERT_GT(at, 0) << heading;
        EXPECT_TRUE(lines[at - 1].isEmpty()) << heading;
    }
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Version: ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("User: 'Anna' | GUID: '{")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Check-Num    : 3333,33333333333 IsNum=true | 3.333,3 IsNum=true")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Daten.Para '/srv/adr' ; [ordnerDat] per Parameter gesetzt")));
    // Read-only mode shows up in the report, yet the write checks of the data folder and the INI
    // still run and report true.
    EXPECT_TRUE(lines.contains(QStringLiteral("Readonly     : true !")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Check-Wrt.dat: ") + DataFolder() + QStringLiteral(" | write=true")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Check-Wrt.ini: ") + ConfigFolder() +
                               QStringLiteral("/Korvin.ini | write=true")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Stat         :  · 0x · 0h")));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("Version ")));
    // The test program itself has this library loaded, so the module list must name it.
    EXPECT_TRUE(report.contains(QStringLiteral("libQt6Core.so")));

    // The write tests leave nothing behind but the scratch key.
    for (const QString& folder : {ProgramFolder(), DataFolder(), TempFolder()})
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("$*.txt")}, QDir::Files).isEmpty())
            << folder.toStdString();
    EXPECT_EQ(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest")).size(), 38);
}

TEST_F(DiagnosisTest, WriteTestOfAFolderThatCannotBeWritten) {
    // The result is text, in the wording the report uses after write=.
    EXPECT_EQ(folderWriteTest(dir() + QStringLiteral("/fehlt")), QStringLiteral("false !"));
    EXPECT_EQ(folderWriteTest(dir()), QStringLiteral("true"));
}

TEST_F(DiagnosisTest, ModuleLines) {
    const QString library = dir() + QStringLiteral("/libQt6Beispiel.so.6.4.2");
    // The content is filler; only the size matters, and the version comes from the file name.
    writeBytes(library, QByteArray(608448, 'x'));
    const QString line = moduleLine(library);
    EXPECT_TRUE(line.startsWith(QStringLiteral("libQt6Beispiel.so.6.4.2 \t"))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("    608448 Bytes   Version 6.4.2"))) << line.toStdString();
    // For a missing file a question mark takes the place of the size.
    EXPECT_TRUE(
        moduleLine(dir() + QStringLiteral("/fehlt.so")).endsWith(QStringLiteral("     ? nicht gefunden !")));
}

// Compared with what Qt reports at run time and not with a fixed text, so the test holds on
// whichever system it runs.
TEST(SystemTextTest, NamesTheRunningSystem) {
    const QString text = WindowsVersionText();
    EXPECT_TRUE(text.contains(QStringLiteral(" // ") + QSysInfo::kernelType())) << text.toStdString();
    EXPECT_TRUE(text.contains(QSysInfo::kernelVersion()));
}
