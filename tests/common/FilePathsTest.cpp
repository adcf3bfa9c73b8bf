#include "common/FilePaths.h"
#include "common/FileLists.h"
#include "platform/ScopedEnv.h"
#include "platform/VbError.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class FilePathsTest : public VerzalenTest {
protected:
    QString touch(const QString& name, qint64 size = 1) {
        const QString path = QDir(dir()).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, QByteArray(size, 'x'));
        return path;
    }
};

} // namespace

TEST_F(FilePathsTest, PathPartSplitsStoredWindowsPaths) {
    const struct {
        const char* path;
        const char* parts[6]; // selectors -2 .. 3
    } cases[] = {
        {"C:\\Daten\\Brief.dat", {"C:", "C:\\Daten", "C:\\Daten\\", "Brief", "dat", "Brief.dat"}},
        {"\\\\server\\share\\dir\\file.txt",
         {"\\\\server\\share", "\\\\server\\share\\dir", "\\\\server\\share\\dir\\", "file", "txt",
          "file.txt"}},
        {"\\\\server\\share", {"\\\\server\\share", "\\\\server\\share", "\\\\server\\share", "", "", ""}},
        {"C:\\Programme\\Editor.exe /p",
         {"C:", "C:\\Programme", "C:\\Programme\\", "Editor", "exe ", "Editor.exe "}},
        {"C:datei.txt", {"C:", "C:", "C:", "datei", "txt", "datei.txt"}},
        {"archiv.tar.gz", {"", "", "", "archiv.tar", "gz", "archiv.tar.gz"}},
        {"C:\\x\\.profil", {"C:", "C:\\x", "C:\\x\\", "", "profil", ".profil"}},
        {"C:\\a.b\\c", {"C:", "C:\\a.b", "C:\\a.b\\", "c", "", "c"}},
        {"  C:\\x\\y.z  ", {"C:", "C:\\x", "C:\\x\\", "y", "z", "y.z"}},
        {"C:\\", {"C:", "C:", "C:\\", "", "", ""}},
    };
    for (const auto& c : cases)
        for (int selector = -2; selector <= 3; ++selector)
            EXPECT_EQ(PathPart(QString::fromUtf8(c.path), selector), QString::fromUtf8(c.parts[selector + 2]))
                << c.path << " selector " << selector;
    EXPECT_EQ(PathPart(QStringLiteral("C:\\Daten\\Brief.dat"), 4), QString());
    EXPECT_EQ(PathPart(QStringLiteral("C:\\Daten\\Brief.dat"), 7), QString());
}

TEST_F(FilePathsTest, PathPartSplitsPathsOfThisSystem) {
    const struct {
        const char* path;
        const char* parts[6];
    } cases[] = {
        {"/home/anna/Daten/Brief.dat",
         {"", "/home/anna/Daten", "/home/anna/Daten/", "Brief", "dat", "Brief.dat"}},
        {"/usr/bin/editor --line 3", {"", "/usr/bin", "/usr/bin/", "editor --line 3", "", "editor --line 3"}},
        {"/opt/Editor.bin /p", {"", "/opt", "/opt/", "Editor", "bin ", "Editor.bin "}},
        {"/x.txt", {"", "/", "/", "x", "txt", "x.txt"}},
        {"Verzalen.dat", {"", "", "", "Verzalen", "dat", "Verzalen.dat"}},
    };
    for (const auto& c : cases)
        for (int selector = -2; selector <= 3; ++selector)
            EXPECT_EQ(PathPart(QString::fromUtf8(c.path), selector), QString::fromUtf8(c.parts[selector + 2]))
                << c.path << " selector " << selector;
}

TEST_F(FilePathsTest, FileExistsAnswersForFilesOnly) {
    const QString file = touch(QStringLiteral("a.txt"));
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(FileExists(dir() + QStringLiteral("/*.txt")));
    EXPECT_FALSE(FileExists(dir() + QStringLiteral("/a.tx?")));
    EXPECT_FALSE(FileExists(dir() + QStringLiteral("/b.txt")));
    // A file nobody may read still exists: a caller must not create it anew.
    QFile::setPermissions(file, QFileDevice::Permissions());
    EXPECT_TRUE(FileExists(file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Stored Windows paths are mapped below the drive root.
    ScopedEnv root("VERZALEN_DRIVE_ROOT", dir().toUtf8());
    EXPECT_TRUE(FileExists(QStringLiteral("C:\\a.txt")));
}

TEST_F(FilePathsTest, FileNameCleanReplacesInItsOrder) {
    const struct {
        const char* in;
        const char* bad;
        const char* out;
    } cases[] = {
        {"  Brief an/Meier: \"Angebot\"  ", "", "Brief an-Meier  ''Angebot''"},
        {"a?b*c\\d|e<f>g", "", "a b c d-e-f-g"},
        {"Müller & Söhne", "&", "Müller - Söhne"},
        {"x\"y", "\"'", "x--y"}, // the quote became apostrophes before the list ran
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameClean(QString::fromUtf8(c.in), QString::fromUtf8(c.bad)), QString::fromUtf8(c.out))
            << c.in;
}

TEST_F(FilePathsTest, FolderPathCreateSkipsShortLevels) {
    ScopedEnv root("VERZALEN_DRIVE_ROOT", dir().toUtf8());
    FolderPathCreate(QStringLiteral("C:\\A\\B"));
    EXPECT_FALSE(QFileInfo(dir() + QStringLiteral("/A")).exists());
    QDir(dir()).mkdir(QStringLiteral("A"));
    FolderPathCreate(QStringLiteral("C:\\A\\B"));
    EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("/A/B")).isDir());
    FolderPathCreate(QStringLiteral("C:\\Abc\\B\\"));
    EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("/Abc/B")).isDir());
    const QString native = dir() + QStringLiteral("/x/y/z");
    FolderPathCreate(native);
    EXPECT_TRUE(QFileInfo(native).isDir());
}

TEST_F(FilePathsTest, MasksMatchLikeWindowsIgnoringCase) {
    const struct {
        const char* name;
        const char* mask;
        bool match;
    } cases[] = {
        {"Verzalen.DAT", "*.dat", true},        {"a.dat", "*.*", true},     {"README", "*.*", true},
        {"README", "readme.*", true},           {"x.datx", "*.dat", false}, {"ab.txt", "a?.txt", true},
        {"abc.txt", "a?.txt", false},           {"a+b.txt", "a+b.*", true}, {"a.txt", "", false},
        {"Brief(1).doc", "brief(?).doc", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileMaskMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.match)
            << c.name << " " << c.mask;
}

TEST_F(FilePathsTest, FileListGetJoinsOrCountsSortedByName) {
    touch(QStringLiteral("b.txt"), 10);
    touch(QStringLiteral("A.TXT"), 20);
    touch(QStringLiteral(".hidden.txt"), 5);
    touch(QStringLiteral("c.doc"), 7);
    touch(QStringLiteral("sub/d.txt"), 100);
    EXPECT_EQ(FileListGet(dir(), QStringLiteral("*.txt"), QStringLiteral(";")),
              QStringLiteral(".hidden.txt;A.TXT;b.txt;"));
    EXPECT_EQ(FileListGet(dir() + u'/', QStringLiteral("*.txt;*.t*"), QStringLiteral("|")),
              QStringLiteral(".hidden.txt|A.TXT|b.txt|.hidden.txt|A.TXT|b.txt|"));
    EXPECT_EQ(FileListGet(dir(), QStringLiteral(";;*.doc;"), QString()), QStringLiteral("1"));
    EXPECT_EQ(FileListGet(dir(), QString(), QString()), QStringLiteral("4"));
    EXPECT_EQ(FileListGet(dir(), QStringLiteral("*.pdf"), QStringLiteral(";")), QString());
    EXPECT_EQ(FileListGet(dir() + QStringLiteral("/fehlt"), QStringLiteral("*.*"), QString()),
              QStringLiteral("0"));

    EXPECT_EQ(FolderFilesCount(dir(), QStringLiteral("*.txt"), 0), 3);
    EXPECT_EQ(FolderFilesCount(dir(), QStringLiteral("*.txt"), 1), 35);
    EXPECT_EQ(FolderFilesCount(dir(), QString(), 1), 42);
    EXPECT_EQ(FolderFilesCount(dir(), QString(), 2), 0);
    EXPECT_EQ(FolderFilesCount(dir() + QStringLiteral("/fehlt"), QString(), 0), 0);
}

TEST(PathWithFileNameAs, TheRuleTouchesTheFileNameOnly) {
    const auto upper = [](const QString& s) { return s.toUpper(); };
    const struct {
        const char* path;
        const char* want;
    } cases[] = {
        {"/home/anna/Daten/kunden.dat", "/home/anna/Daten/KUNDEN.DAT"},
        {"C:\\Daten\\kunden.dat", "C:\\Daten\\KUNDEN.DAT"},
        {"kunden.dat", "KUNDEN.DAT"},
        {"/ordner/", "/ordner/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathWithFileNameAs(QString::fromUtf8(c.path), upper), QString::fromUtf8(c.want)) << c.path;
}
