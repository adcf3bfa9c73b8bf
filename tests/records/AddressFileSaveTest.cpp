/*
 * Saves address files through DataFileSave and compares the bytes on disk, the reported errors,
 * the change flag and the leftovers beside the file. Tests open a copy of a fixture in their own
 * folder, change the list or set DataModified by hand, save and close. DataModified is -1 while
 * there is something to save and returns to 0 only after a successful save. The later tests make
 * the write or the backup fail and require the old file to stay whole, and the last one checks the
 * comparison of file lines with list lines on its own.
 */
#include "RecordsFixture.h"
#include "env/FileBackup.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "records/AddressFile.h"
#include "records/RecordDisplay.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FileSizeLimit.h"
#include "support/RecordLines.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

namespace {

// Takes the .dat files directly in the folder, not those in subfolders such as edit. The
// .expected.dat files are left out because they are wanted results, not inputs.
QStringList goldenCases() {
    QStringList names;
    const QDir folder(testenv::fixture(QStringLiteral("addressfile")));
    for (const QString& f : folder.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name))
        if (!f.endsWith(QStringLiteral(".expected.dat"))) names << f;
    return names;
}

} // namespace

class AddressFileSave : public RecordsTest {
protected:
    // Opens a copy of a fixture under its own name in the test folder.
    void openCopy(const QString& fixture) {
        // Only the last part of the fixture path is kept: addressfile/edit/kunden.dat becomes
        // kunden.dat in the test folder. The name matters, because the ini section of the file and
        // its fallback title are taken from it.
        DataFilePath = dir() + u'/' + QFileInfo(fixture).fileName();
        writeBytes(DataFilePath, readBytes(testenv::fixture(fixture)));
        Daten_Öffnen();
    }
    // A fixture x.dat is held against x.expected.dat if there is one. Otherwise its own bytes are
    // the wanted result, so saving must not change it at all.
    QByteArray expectedOf(const QString& fixture) {
        const QString expected =
            testenv::fixture(fixture).replace(QStringLiteral(".dat"), QStringLiteral(".expected.dat"));
        return QFileInfo::exists(expected) ? readBytes(expected) : readBytes(testenv::fixture(fixture));
    }
};

TEST_F(AddressFileSave, GoldenFilesRoundTripByteForByte) {
    const QStringList cases = goldenCases();
    // Guards against a missing or empty fixture folder, with which the loop would check nothing
    // and still pass.
    ASSERT_GE(cases.size(), 6);
    for (const QString& name : cases) {
        openCopy(QStringLiteral("addressfile/") + name);
        // Opening leaves nothing to save and an unchanged list is not written, so the flag is set
        // by hand to force a real write.
        DataModified = -1;
        DataFileSave();
        EXPECT_EQ(DataModified, 0) << name.toStdString();
        const QByteArray got = readBytes(DataFilePath);
        const QByteArray want = expectedOf(QStringLiteral("addressfile/") + name);
        EXPECT_EQ(got, want) << name.toStdString() << " " << firstDifference(got, want);
        EXPECT_TRUE(errors.empty()) << name.toStdString();
        Daten_Schließen();
    }
}

TEST_F(AddressFileSave, EditedFieldsAreStoredByTheRecordRules) {
    setClock([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 30)); });
    openCopy(QStringLiteral("addressfile/edit/kunden.dat"));
    // The boxes edited below belong to the current record, so it has to be the row that is put
    // together afterwards.
    ASSERT_EQ(main->Liste().ListIndex(), 0);
    main->Feld(0).setText(QString());
    // Input that clashes with the file format: a tab separates fields, "°°" stands for a line
    // break in the file, and the next text holds a lone CR besides a full CR LF.
    main->Feld(1).setText(QStringLiteral("Neu\tmit Tab"));
    main->Feld(10).setText(QStringLiteral("°°"));
    main->Feld(11).setText(QStringLiteral("Zeile 1\r\nZeile 2\rlose"));
    // Carries the edited boxes into row 0. DataModified is not set by hand here, so the editing
    // itself has to mark the list as changed for the save to write.
    Satz_Zusammenfügen(0);
    DataFileSave();
    const QByteArray got = readBytes(DataFilePath);
    const QByteArray want = expectedOf(QStringLiteral("addressfile/edit/kunden.dat"));
    EXPECT_EQ(got, want) << firstDifference(got, want);
    Daten_Schließen();
    setClock({});
}

TEST_F(AddressFileSave, UnchangedListWritesNothingButStoresThePage) {
    openCopy(QStringLiteral("addressfile/rules.dat"));
    // With the file gone, any write would show, because it would create the file again.
    QFile::remove(DataFilePath);
    main->setTabPage(3);
    DataFileSave();
    EXPECT_FALSE(QFileInfo::exists(DataFilePath));
    // The last page is stored in the program ini, in a section named after the address file, even
    // when the addresses need no saving.
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("rules.dat"), QStringLiteral("TabLast")),
              QStringLiteral("3"));
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
    Daten_Schließen();
}

TEST_F(AddressFileSave, ReadOnlyUseWritesNothingAtAll) {
    openCopy(QStringLiteral("addressfile/ohnetitel.dat"));
    const QByteArray before = readBytes(DataFilePath);
    Daten_Schließen();
    // Set only after the file is opened and closed again. With DataModified at -1, this mode is
    // all that can hold back the write.
    ReadOnlyMode = -1;
    DataModified = -1;
    // The stored page 1 differs from page 2 shown below, so storing the page by mistake would be
    // noticed.
    IniWrite(ProgramIniPath, QStringLiteral("ohnetitel.dat"), QStringLiteral("TabLast"), QStringLiteral("1"));
    main->setTabPage(2);
    DataFileSave();
    ReadOnlyMode = 0;
    EXPECT_EQ(readBytes(DataFilePath), before);
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("ohnetitel.dat"), QStringLiteral("TabLast")),
              QStringLiteral("1"));
}

TEST_F(AddressFileSave, EmptyListSavesTheTitleLineOnly) {
    // No such file exists when it is opened. The title comes from the file name, leer.dat giving
    // "Leer", and the title line starts with two dots.
    DataFilePath = dir() + QStringLiteral("/leer.dat");
    Daten_Öffnen();
    DataModified = -1;
    DataFileSave();
    EXPECT_EQ(readBytes(DataFilePath), QByteArray("..Leer\r\n"));
    EXPECT_TRUE(errors.empty());
    Daten_Schließen();
}

TEST_F(AddressFileSave, FirstDataLineSettingWithTabGivesTheFileNameOnNextOpening) {
    // "^t" in the setting becomes a tab in the title line.
    IniWrite(QString(), QString(), QStringLiteral("FirstDataLine"), QStringLiteral("^t"));
    openCopy(QStringLiteral("addressfile/rules.dat"));
    DataModified = -1;
    DataFileSave();
    IniWrite(QString(), QString(), QStringLiteral("FirstDataLine"), QString());
    EXPECT_TRUE(readBytes(DataFilePath).startsWith("..\t\r\nKunde\t"));
    Daten_Öffnen();
    // A title consisting of a tab alone counts as none, so the file name rules.dat supplies
    // "Rules". The title line must not be taken for a record either: there are still 7.
    EXPECT_EQ(DataFileTitle, QStringLiteral("Rules"));
    EXPECT_EQ(main->Liste().ListCount(), 7);
    Daten_Schließen();
}

TEST_F(AddressFileSave, ItemsWithLineBreaksOrForeignCharactersStayOneLineAndCompareEqual) {
    openCopy(QStringLiteral("addressfile/ohnetitel.dat"));
    // CR LF inside a field becomes "°°", while a lone CR or LF becomes a blank. A raw break would
    // split the record into two lines.
    main->Liste().setList(0, recordlines::make({{0, "A"}, {11, QStringLiteral("eins\r\nzwei\rdrei\nvier")}}));
    main->Liste().setList(1, recordlines::make({{0, "B"}, {1, QStringLiteral("Ωmega")}}));
    DataModified = -1;
    DataFileSave();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(DataModified, 0);
    const QByteArray got = readBytes(DataFilePath);
    // The title and two records give three line ends, so the breaks inside row 0 added none.
    EXPECT_EQ(got.count("\r\n"), 3);
    EXPECT_TRUE(got.contains(cp1252::encode(QStringLiteral("eins°°zwei drei vier"))));
    EXPECT_TRUE(got.contains("?mega"));
    // Omega is missing from code page 1252 and is written as a question mark. The list takes over
    // the written form too; otherwise comparing it with the file would report a difference.
    EXPECT_EQ(recordlines::field(main->Liste().List(1), 1), QStringLiteral("?mega"));
    Daten_Schließen();
}

TEST_F(AddressFileSave, BackupIsMadeForLargerFilesAndRemovedAfterACorrectSave) {
    openCopy(QStringLiteral("addressfile/rules.dat"));
    // Only the end state is checked here; a failed save, tested below, keeps the file at this
    // path.
    const QString backup = FileBackupPath(DataFilePath);
    DataModified = -1;
    DataFileSave();
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_TRUE(errors.empty());
    Daten_Schließen();
}

TEST_F(AddressFileSave, KeepsTheFilePermissions) {
    openCopy(QStringLiteral("addressfile/rules.dat"));
    // Rights unlike the usual defaults, so that a newly created file put in place of the old one
    // without taking over its rights would be noticed.
    QFile::setPermissions(DataFilePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions before = QFile::permissions(DataFilePath);
    DataModified = -1;
    DataFileSave();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(QFile::permissions(DataFilePath), before);
    Daten_Schließen();
}

// A disk that fills up while writing: the write fails, is reported once, the
// file stays as it was, the list stays unsaved and the backup stays.
TEST_F(AddressFileSave, FailingWriteLeavesTheFileIntactAndTheListUnsaved) {
    openCopy(QStringLiteral("addressfile/rules.dat"));
    const QByteArray before = readBytes(DataFilePath);
    // Makes the output larger than the limit below. Counting just "Neu", one tab, the number and
    // the line end, these rows already take 70 + 720 + 1800 = 2590 bytes.
    for (int i = 0; i < 300; ++i)
        main->Liste().AddItem(recordlines::make({{0, "Neu"}, {1, QString::number(i)}}));
    DataModified = -1;
    errorAnswer = 5; // carry on after each error

    {
        // The limit ends with this block, so the second save can write freely.
        FileSizeLimit limit(2048);
        DataFileSave();
    }

    EXPECT_EQ(readBytes(DataFilePath), before);
    EXPECT_EQ(DataModified, -1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 57);
    EXPECT_TRUE(
        errors[0].context.startsWith(QStringLiteral("Es ist ein Fehler beim Speichern von ´") + DataFilePath +
                                     QStringLiteral("´ aufgetreten.~~Status: Speichere Adressen...")));
    EXPECT_TRUE(QFileInfo::exists(FileBackupPath(DataFilePath)));
    // No temporary file is left beside the address file.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".rules.dat")).size(),
              0);

    // The next save writes everything.
    errors.clear();
    // The flag is still -1 from the failed save, so nothing has to be set for this one to write.
    DataFileSave();
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(errors.empty());
    // One title line, the 7 records of the fixture and the 300 added ones.
    EXPECT_EQ(readBytes(DataFilePath).count("\r\n"), 1 + 7 + 300);
    Daten_Schließen();
}

namespace {

// A folder the user may not add files to, for root too: below it the fault
// injector refuses every file made, opened for writing or renamed there.
class SaveIntoWriteProtectedFolder : public AddressFileSave {
public:
    // Overriding TestBody by hand gives the class the fixture's set-up without registering it as a
    // normal test; it runs through the child role below.
    void TestBody() override {
        DataFilePath = faults::folder() + QStringLiteral("/ohnetitel.dat");
        writeBytes(DataFilePath, readBytes(testenv::fixture(QStringLiteral("addressfile/ohnetitel.dat"))));
        Daten_Öffnen();
        const QByteArray before = readBytes(DataFilePath);
        main->Liste().AddItem(recordlines::make({{0, "Neu"}}));
        DataModified = -1;
        {
            // Armed for the save alone, since the file first has to be written into this folder
            // and opened.
            faults::Armed armed;
            DataFileSave();
        }
        EXPECT_EQ(readBytes(DataFilePath), before);
        EXPECT_EQ(DataModified, -1);
        ASSERT_EQ(errors.size(), 1u);
        Daten_Schließen();
    }
};
TEST_CHILD_ROLE(SaveIntoWriteProtectedFolder) {
    return testenv::runFixture<SaveIntoWriteProtectedFolder>();
}

} // namespace

TEST_F(AddressFileSave, WriteProtectedFolderLeavesTheFileIntact) {
    // The role is named by its class, and opening and renaming are made to fail with EACCES. An
    // empty result counts as a failure of this test.
    EXPECT_NE(faults::run(QStringLiteral("SaveIntoWriteProtectedFolder"),
                          {QStringLiteral("open,rename"), QStringLiteral("EACCES"), 0}),
              QString());
}

// A folder standing where the backup's copy goes: no backup, so the file is
// not written, and the user is told.
TEST_F(AddressFileSave, FolderWhereTheBackupGoesStopsTheSave) {
    openCopy(QStringLiteral("addressfile/rules.dat"));
    const QByteArray before = readBytes(DataFilePath);
    // The backup is first written under its own name plus ".part", so a folder of that name blocks
    // it.
    QDir().mkpath(FileBackupPath(DataFilePath) + QStringLiteral(".part"));
    main->Liste().AddItem(recordlines::make({{0, "Neu"}}));
    DataModified = -1;
    DataFileSave();
    EXPECT_EQ(readBytes(DataFilePath), before);
    EXPECT_EQ(DataModified, -1);
    ASSERT_EQ(errors.size(), 1u);
    // The error names the backup copy as the cause, not the address file itself.
    EXPECT_EQ(errors[0].detail, QStringLiteral("Sicherungskopie von ") + DataFilePath);
    QDir(FileBackupPath(DataFilePath) + QStringLiteral(".part")).removeRecursively();
    Daten_Schließen();
}

// The result is a number of differences, 0 meaning equal. The first file line is the title and is
// skipped, so "..anders" changes nothing, while "B" against "b" counts as one: case matters.
TEST(AddressFileCompare, CountsLinesAfterTheTitle) {
    const QStringList lines{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(AddressFileCompare({QStringLiteral("..T"), QStringLiteral("a"), QStringLiteral("b")}, lines),
              0);
    EXPECT_EQ(
        AddressFileCompare({QStringLiteral("..anders"), QStringLiteral("a"), QStringLiteral("b")}, lines), 0);
    EXPECT_EQ(AddressFileCompare({QStringLiteral("..T"), QStringLiteral("a"), QStringLiteral("B")}, lines),
              1);
    // The file lacks "b". The result 2 fits one for the missing line and one for the different
    // number of lines.
    EXPECT_EQ(AddressFileCompare({QStringLiteral("..T"), QStringLiteral("a")}, lines), 2);
    // By the same count, "x" in place of "a" gives one and the different number of lines another,
    // which makes 2 again.
    EXPECT_EQ(
        AddressFileCompare(
            {QStringLiteral("..T"), QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("c")}, lines),
        2);
    EXPECT_EQ(AddressFileCompare({QStringLiteral("..T")}, {}), 0);
}
