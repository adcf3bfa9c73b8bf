/*
 * Exercises moving, recycling, finding, naming and backing up files with real files in folders
 * below the test directory. The fixture points the temp, data, program and config folders at four
 * subfolders, so the functions under test, which take no target folder, work inside them. A test
 * lays out files with write(), makes the call and then reads the bytes back, because a name alone
 * would not show which of two files survived. Lists of files are passed as one string whose
 * entries are ended by code 0.
 */
#include "common/FilePaths.h"
#include "env/FileBackup.h"
#include "env/FileFind.h"
#include "env/FilesRemove.h"
#include "env/Folders.h"
#include "platform/Clock.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class FileSafetyTest : public VerzalenTest {
protected:
    // FoldersEnsure runs before the redirects, so the four paths set here are the ones in force
    // when the test body begins.
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        temp = dir() + QStringLiteral("/tmp");
        m_folders.temp(temp);
        m_folders.data(dir() + QStringLiteral("/daten"));
        m_folders.program(dir() + QStringLiteral("/programm"));
        m_folders.config(dir() + QStringLiteral("/konfig"));
    }
    // Writes the file, and its folder first when there is none.
    QString write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, content);
        return path;
    }
    // Only plain files count, sorted by name; subfolders and hidden files are left out, so a
    // leftover under a hidden name would not show here.
    QStringList tempFiles() const { return QDir(temp).entryList(QDir::Files, QDir::Name); }

    QString temp;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(FileSafetyTest, MovingToTempNeverOverwrites) {
    // With Brief.txt and Brief(01).txt both taken, the moved file has to become Brief(02).txt.
    write(temp + QStringLiteral("/Brief.txt"), "alt");
    write(temp + QStringLiteral("/Brief(01).txt"), "alt 1");
    const QString one = write(dir() + QStringLiteral("/Brief.txt"), "neu");
    // Without an extension the number goes to the very end of the name: Notiz becomes Notiz(01).
    const QString bare = write(dir() + QStringLiteral("/x/Notiz"), "ohne Endung");
    write(temp + QStringLiteral("/Notiz"), "alt");
    // Two entries in one string, each ended by code 0. QString keeps such a character inside the
    // text, so the list arrives whole.
    FilesToTempMove(one + QChar(0) + bare + QChar(0));
    EXPECT_EQ(readBytes(temp + QStringLiteral("/Brief(02).txt")), QByteArray("neu"));
    EXPECT_EQ(readBytes(temp + QStringLiteral("/Brief.txt")), QByteArray("alt"));
    EXPECT_EQ(readBytes(temp + QStringLiteral("/Brief(01).txt")), QByteArray("alt 1"));
    EXPECT_EQ(readBytes(temp + QStringLiteral("/Notiz(01)")), QByteArray("ohne Endung"));
    EXPECT_FALSE(QFileInfo::exists(one));
    EXPECT_FALSE(QFileInfo::exists(bare));

    // Beyond the 99th numbered name the next free number is taken.
    write(temp + QStringLiteral("/Voll.txt"), "0");
    // The number is padded to two digits, which gives Voll(01).txt to Voll(99).txt. Together with
    // Voll.txt every two-digit name is taken, and the next one grows to three digits:
    // Voll(100).txt.
    for (int n = 1; n <= 99; ++n)
        write(temp + QStringLiteral("/Voll(%1).txt").arg(n, 2, 10, QLatin1Char('0')), "alt");
    const QString full = write(dir() + QStringLiteral("/Voll.txt"), "hundert");
    FilesToTempMove(full); // no code 0 at the end: added
    EXPECT_EQ(readBytes(temp + QStringLiteral("/Voll(100).txt")), QByteArray("hundert"));
    EXPECT_FALSE(QFileInfo::exists(full));

    // An empty list and a missing source carry no expectation of their own: the calls only have to
    // return.
    FilesToTempMove(QString());
    FilesToTempMove(dir() + QStringLiteral("/fehlt.txt") + QChar(0) + QChar(0));
}

TEST_F(FileSafetyTest, RecycleMovesToTheTrashAndCanKeepACopy) {
    const QString a = write(dir() + QStringLiteral("/weg.txt"), "weg");
    const QString b = write(dir() + QStringLiteral("/kopie.txt"), "neu");
    // A file of the same name already lies in temp. The copy kept by FilesRecycle replaces it,
    // whereas FilesToTempMove would pick a numbered name.
    write(temp + QStringLiteral("/kopie.txt"), "alt");
    FilesRecycle(b + QChar(0), true);
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_EQ(readBytes(temp + QStringLiteral("/kopie.txt")), QByteArray("neu"));
    // The doubled code 0 at the end must not count as a further file. With false nothing may be
    // left in temp.
    FilesRecycle(a + QChar(0) + QChar(0), false);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("/weg.txt")));
    // GenericDataLocation follows XDG_DATA_HOME, so this is the trash of the data home set for the
    // test.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash/files");
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/weg.txt")));
}

TEST_F(FileSafetyTest, RecycleFindsTheTrashBeforeTheDataHomeExists) {
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QString fresh = dir() + QStringLiteral("/neu/data");
    // The new data home does not exist yet, nor does its parent folder, so the trash has to be
    // created along with the whole path.
    qputenv("XDG_DATA_HOME", fresh.toUtf8());
    const QString before = QDir::currentPath();
    // Should the trash path come out relative, its "files" folder would appear in the current
    // folder. Making that the test directory lets the last check look for it.
    QDir::setCurrent(dir());
    const QString a = write(dir() + QStringLiteral("/weg.txt"), "weg");
    FilesRecycle(a + QChar(0), false);
    // Current folder and environment belong to the whole process, so both go back before the
    // results are checked. From here on the trash has to be addressed through fresh, no longer
    // through QStandardPaths.
    QDir::setCurrent(before);
    qputenv("XDG_DATA_HOME", home);
    EXPECT_EQ(readBytes(fresh + QStringLiteral("/Trash/files/weg.txt")), QByteArray("weg"));
    EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("/files")));
}

TEST_F(FileSafetyTest, FindSearchesDataProgramAndConfigurationFolders) {
    // The folders are filled from the last searched to the first. Each new file must take over
    // from the one before, which proves the order data, program, configuration.
    write(folders().ConfigFolder + QStringLiteral("/Plz_Ort-D.txt"), "k");
    // The name is asked for in another case, and the answer has to carry the spelling found on
    // disk.
    EXPECT_EQ(FileFind(QStringLiteral("plz_ort-d.TXT")),
              folders().ConfigFolder + QStringLiteral("/Plz_Ort-D.txt"));
    write(folders().ProgramFolder + QStringLiteral("/Plz_Ort-D.txt"), "p");
    EXPECT_EQ(FileFind(QStringLiteral("Plz_Ort-D.txt")),
              folders().ProgramFolder + QStringLiteral("/Plz_Ort-D.txt"));
    write(folders().DataFolder + QStringLiteral("/Plz_Ort-D.txt"), "d");
    EXPECT_EQ(FileFind(QStringLiteral("Plz_Ort-D.txt")),
              folders().DataFolder + QStringLiteral("/Plz_Ort-D.txt"));
    EXPECT_EQ(FileFind(QStringLiteral("fehlt.txt")), QString());
    EXPECT_EQ(FileFind(QString()), QString());
}

TEST_F(FileSafetyTest, TempFileNamesAreNeverHandedOutTwice) {
    // The clock stands still, so two names that differ cannot owe it to the time. The date appears
    // in them as 20260305.
    setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); });
    // Blanks around the prefix are dropped, so both calls ask for the same name, and only the part
    // after the underscore can tell them apart.
    const QString a = TempFileName(QStringLiteral("txt"), QStringLiteral(" Brief "));
    const QString b = TempFileName(QStringLiteral("txt"), QStringLiteral("Brief"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(temp + QStringLiteral("/Brief20260305_"))) << a.toStdString();
    EXPECT_TRUE(a.endsWith(QStringLiteral(".txt")));
    // Only the length is compared, since the eight characters after the underscore are not fixed:
    // 5 + 8 + 1 + 8 + 4 = 26.
    EXPECT_EQ(QFileInfo(a).fileName().size(), QStringLiteral("Brief20260305_01234567.txt").size());
    // The extension may come with or without its dot and gets exactly one; an empty one turns into
    // .tmp.
    const QString log = TempFileName(QStringLiteral(".log"), QString());
    EXPECT_TRUE(log.endsWith(QStringLiteral(".log")));
    EXPECT_FALSE(log.endsWith(QStringLiteral("..log")));
    EXPECT_TRUE(TempFileName(QString(), QString()).endsWith(QStringLiteral(".tmp")));
    EXPECT_FALSE(QFileInfo::exists(a)); // nothing is created
}

TEST_F(FileSafetyTest, BackupKeepsOneCopyPerFileEvenForSameNames) {
    const QByteArray a(200, 'a'), b(300, 'b');
    const QString first = write(dir() + QStringLiteral("/a/Verzalen.dat"), a);
    const QString second = write(dir() + QStringLiteral("/b/Verzalen.dat"), b);
    EXPECT_TRUE(FileBackup(first, 1));
    EXPECT_TRUE(FileBackup(second, 1));
    // Both files are called Verzalen.dat, so the backup name has to depend on the folder as well.
    // Otherwise the second backup would overwrite the first.
    EXPECT_NE(FileBackupPath(first), FileBackupPath(second));
    EXPECT_EQ(readBytes(FileBackupPath(first)), a);
    EXPECT_EQ(readBytes(FileBackupPath(second)), b);
    EXPECT_TRUE(FileBackupPath(first).startsWith(temp + QStringLiteral("/Verzalen_")));
    // The path is normalised before the name is formed: a detour through /a/../a still leads to
    // the same backup.
    EXPECT_EQ(FileBackupPath(first), FileBackupPath(dir() + QStringLiteral("/a/../a/Verzalen.dat")));

    // A new backup replaces the old one as a whole.
    write(first, QByteArray(250, 'n'));
    EXPECT_TRUE(FileBackup(first, 1));
    EXPECT_EQ(readBytes(FileBackupPath(first)), QByteArray(250, 'n'));
    EXPECT_EQ(tempFiles().size(), 2); // no partial copies left behind

    // Mode 0 after a verified save removes only that file's backup.
    EXPECT_TRUE(FileBackup(first, 0));
    EXPECT_FALSE(QFileInfo::exists(FileBackupPath(first)));
    EXPECT_EQ(readBytes(FileBackupPath(second)), b);
}

TEST_F(FileSafetyTest, SmallFilesGetNoBackupAndKeepTheOldOne) {
    // 150 bytes is the smallest size that still gets a backup. At 149 the call also returns true
    // but copies nothing, so the older, fuller backup survives a file that has shrunk.
    const QString file = write(dir() + QStringLiteral("/Klein.dat"), QByteArray(150, 'x'));
    EXPECT_TRUE(FileBackup(file, 1));
    EXPECT_EQ(readBytes(FileBackupPath(file)).size(), 150);
    write(file, QByteArray(149, 'y'));
    EXPECT_TRUE(FileBackup(file, 1));
    EXPECT_EQ(readBytes(FileBackupPath(file)), QByteArray(150, 'x'));
    // Mode 0 spares the backup too while the file is below the limit; for the 250 bytes in the
    // test before, it removed it.
    EXPECT_TRUE(FileBackup(file, 0));
    EXPECT_TRUE(QFileInfo::exists(FileBackupPath(file)));
    // A file that does not exist is no failure: there is nothing to back up.
    EXPECT_TRUE(FileBackup(dir() + QStringLiteral("/fehlt.dat"), 1));
}

TEST_F(FileSafetyTest, BackupThatCannotBeMadeIsReported) {
    const QString file = write(dir() + QStringLiteral("/Adressen.dat"), QByteArray(500, 'x'));
    // This first backup succeeds, so the later failure can only come from the temp folder, which
    // is then set to a path that does not exist.
    EXPECT_TRUE(FileBackup(file, 1));
    folders().TempFolder = dir() + QStringLiteral("/kein/temp");
    EXPECT_FALSE(FileBackup(file, 1));
}
