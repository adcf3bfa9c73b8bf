#include "platform/Paths.h"
#include "ScopedEnv.h"
#include "platform/VbError.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, {});
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

} // namespace

TEST(Paths, FromStoredMapsWindowsPathsBelowTheDriveRoot) {
    ScopedEnv root("VERZALEN_DRIVE_ROOT", QByteArray("/mnt/win/"));
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {
        {"C:\\Daten\\Verzalen.dat", "/mnt/win/Daten/Verzalen.dat"},
        {"c:/Daten/Verzalen.dat", "/mnt/win/Daten/Verzalen.dat"},
        {"D:\\Daten\\", "/mnt/win/Daten/"},
        {"C:\\", "/mnt/win/"},
        {"C:", "/mnt/win"},
        {"C:x.dat", "/mnt/win/x.dat"},
        {"C:\\Daten\\.\\alt\\..\\x.dat", "/mnt/win/Daten/x.dat"},
        {"C:\\..\\..\\etc\\passwd", "/mnt/win/etc/passwd"},
        {"C:\\Daten\\\\doppelt.dat", "/mnt/win/Daten/doppelt.dat"},
        {"\\\\server\\share\\x.dat", "/mnt/win/server/share/x.dat"},
        {"C:\\Eigene Dateien\\Müller & Söhne.dat", "/mnt/win/Eigene Dateien/Müller & Söhne.dat"},
        {".\\x.dat", "./x.dat"},
        {"x\\y.dat", "x/y.dat"},
        {"..\\x.dat", "../x.dat"},
        {"/home/anna/x.dat", "/home/anna/x.dat"},
        {"x.dat", "x.dat"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::fromStored(QString::fromUtf8(c.stored)), QString::fromUtf8(c.expected)) << c.stored;
}

TEST(Paths, DriveRootDefaultsToTheFileSystemRoot) {
    ScopedEnv root("VERZALEN_DRIVE_ROOT", std::nullopt);
    EXPECT_EQ(paths::driveRoot(), QStringLiteral("/"));
    EXPECT_EQ(paths::fromStored(QStringLiteral("C:\\Daten\\x.dat")), QStringLiteral("/Daten/x.dat"));
    EXPECT_EQ(paths::fromStored(QStringLiteral("C:\\")), QStringLiteral("/"));
    EXPECT_EQ(paths::fromStored(QStringLiteral("C:\\..")), QStringLiteral("/"));
}

TEST(Paths, JoinUsesExactlyOneSeparator) {
    const struct {
        const char *folder, *name, *expected;
    } cases[] = {
        {"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"/a//", "/b", "/a/b"}, {"/", "b", "/b"},
        {"", "b", "b"},      {"/a", "", "/a"},     {"a", "b/c", "a/b/c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::join(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.expected))
            << c.folder << " + " << c.name;
}

class PathsFiles : public VerzalenTest {};

TEST_F(PathsFiles, FindsEntriesIgnoringCaseAndPrefersTheExactName) {
    touch(dir() + "/Verzalen.INI");
    touch(dir() + "/Übersicht.txt");
    touch(dir() + "/PLZ.txt");
    touch(dir() + "/plz.TXT");
    EXPECT_EQ(paths::findCaseInsensitive(dir(), "verzalen.ini"), dir() + "/Verzalen.INI");
    EXPECT_EQ(paths::findCaseInsensitive(dir(), "Verzalen.INI"), dir() + "/Verzalen.INI");
    EXPECT_EQ(paths::findCaseInsensitive(dir(), QStringLiteral("übersicht.TXT")),
              dir() + QStringLiteral("/Übersicht.txt"));
    EXPECT_EQ(paths::findCaseInsensitive(dir(), "plz.TXT"), dir() + "/plz.TXT");
    EXPECT_EQ(paths::findCaseInsensitive(dir(), "PLZ.txt"), dir() + "/PLZ.txt");
    // Of two that match, the first in name order, whatever order the folder
    // lists them in.
    EXPECT_EQ(paths::findCaseInsensitive(dir() + "/", "Plz.Txt"), dir() + "/PLZ.txt");
    // Nothing there: the name as asked for, so that a new file gets it.
    EXPECT_EQ(paths::findCaseInsensitive(dir(), "Neu.dat"), dir() + "/Neu.dat");
    EXPECT_EQ(paths::findCaseInsensitive(dir() + "/fehlt", "x.dat"), dir() + "/fehlt/x.dat");
}

TEST_F(PathsFiles, ResolvesEveryExistingComponent) {
    touch(dir() + "/Masken/Brief.Msk");
    EXPECT_EQ(paths::resolveCaseInsensitive(dir() + "/MASKEN/brief.msk"), dir() + "/Masken/Brief.Msk");
    // From the first missing component on, the rest stays as given.
    EXPECT_EQ(paths::resolveCaseInsensitive(dir() + "/masken/Neu/brief.msk"),
              dir() + "/Masken/Neu/brief.msk");
    EXPECT_EQ(paths::resolveCaseInsensitive(dir() + "/masken/"), dir() + "/Masken/");
    EXPECT_EQ(paths::findCaseInsensitive(dir(), "masken/BRIEF.msk"), dir() + "/Masken/Brief.Msk");
    // The dir() of a test is a real, exactly named path: resolving keeps it.
    EXPECT_EQ(paths::resolveCaseInsensitive(dir()), dir());
}

TEST(Paths, RootsFollowTheXdgFoldersWithoutCreatingThem) {
    const QString base = testenv::freshDir("roots");
    {
        ScopedEnv config("XDG_CONFIG_HOME", QFile::encodeName(base + "/cfg"));
        ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(base + "/dat"));
        EXPECT_EQ(paths::configRoot(), base + "/cfg/Zadaziz-Ezovaduda");
        EXPECT_EQ(paths::defaultDataFolder(), base + "/dat/Zadaziz-Ezovaduda/Verzalen");
        EXPECT_FALSE(QFileInfo::exists(base + "/cfg"));
        EXPECT_FALSE(QFileInfo::exists(base + "/dat"));
    }
    {
        ScopedEnv home("HOME", QFile::encodeName(base + "/home"));
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnv data("XDG_DATA_HOME", QByteArray("relative/is/ignored"));
        EXPECT_EQ(paths::configRoot(), base + "/home/.config/Zadaziz-Ezovaduda");
        EXPECT_EQ(paths::defaultDataFolder(), base + "/home/.local/share/Zadaziz-Ezovaduda/Verzalen");
    }
    EXPECT_TRUE(QFileInfo::exists(paths::programFolder() + "/" +
                                  QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

TEST(Paths, TempRootIsAPrivateFolderBelowTmpdir) {
    const QString root = paths::tempRoot();
    EXPECT_TRUE(root.startsWith(qEnvironmentVariable("TMPDIR") + "/verzalen-")) << root.toStdString();
    EXPECT_EQ(modeOf(root), mode_t(0700));
    EXPECT_EQ(paths::tempRoot(), root);
}

TEST(Paths, TempRootRefusesAFolderThatIsNotPrivate) {
    const QString tag = QStringLiteral("/verzalen-%1").arg(::getuid());
    const mode_t oldMask = ::umask(0);
    {
        // A fresh one is 0700 whatever the umask.
        const QString base = testenv::freshDir("tmpfresh");
        EXPECT_EQ(paths::tempRootBelow(base), base + tag);
        EXPECT_EQ(modeOf(base + tag), mode_t(0700));
    }
    ::umask(oldMask);

    const QString open = testenv::freshDir("tmpopen");
    ASSERT_TRUE(QDir().mkdir(open + tag));
    ::chmod(QFile::encodeName(open + tag).constData(), 0755);

    const QString linked = testenv::freshDir("tmplink");
    const QString target = testenv::freshDir("tmptarget");
    ::chmod(QFile::encodeName(target).constData(), 0700);
    ASSERT_TRUE(QFile::link(target, linked + tag));

    const QString plainFile = testenv::freshDir("tmpfile");
    touch(plainFile + tag);

    for (const QString& base : {open, linked, plainFile}) {
        const QString root = paths::tempRootBelow(base);
        ASSERT_FALSE(root.isEmpty()) << base.toStdString();
        EXPECT_NE(root, base + tag);
        EXPECT_TRUE(root.startsWith(base + tag + "-")) << root.toStdString();
        EXPECT_EQ(modeOf(root), mode_t(0700));
    }
    // What was there is left as it was.
    EXPECT_EQ(modeOf(open + tag), mode_t(0755));
    EXPECT_TRUE(QFileInfo(linked + tag).isSymLink());
}

TEST(Paths, UniqueTempFilesAreNewPrivateAndStayInTheTempRoot) {
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString path = paths::uniqueTempFile("Brief-", ".txt");
        EXPECT_FALSE(seen.contains(path));
        seen.insert(path);
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), paths::tempRoot());
        EXPECT_TRUE(info.fileName().startsWith("Brief-") && info.fileName().endsWith(".txt"));
        EXPECT_EQ(modeOf(path), mode_t(0600));
    }
    const QString hostile = paths::uniqueTempFile("../../x/", "/y");
    EXPECT_EQ(QFileInfo(hostile).absolutePath(), paths::tempRoot());
}
