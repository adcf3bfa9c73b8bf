// The whole-file writer: what the new file is given of the old one (its mode,
// a link to it), what is left beside it, and what a failed or dropped write
// leaves.
#include "platform/SafeFile.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

class SafeFileTest : public VerzalenTest {
protected:
    static bool save(const QString& path, const QByteArray& bytes) {
        SafeFile file(path);
        return file.open() && file.write(bytes) == bytes.size() && file.commit();
    }
    static int mode(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
    // The folder's names, the new file's temporary one included.
    QStringList names() const {
        return QDir(dir()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }
};

TEST_F(SafeFileTest, ReplacesTheWholeFileAndKeepsItsMode) {
    const QString path = dir() + QStringLiteral("/Kunden.ini");
    ASSERT_TRUE(writeBytes(path, "alt\r\nund lang\r\n"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
    ASSERT_TRUE(save(path, "neu\r\n"));
    EXPECT_EQ(readBytes(path), QByteArray("neu\r\n"));
    EXPECT_EQ(mode(path), 0640);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Kunden.ini")}) << "nothing left beside it";
}

TEST_F(SafeFileTest, ANewFileGetsTheModeOfAPlainOpenUnlessOneIsGiven) {
    const mode_t mask = ::umask(022);
    const QString plain = dir() + QStringLiteral("/Neu.txt");
    ASSERT_TRUE(save(plain, "x"));
    EXPECT_EQ(mode(plain), 0644);
    const QString secret = dir() + QStringLiteral("/Geheim.json");
    SafeFile file(secret);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(file.open() && file.write("{}") == 2 && file.commit());
    EXPECT_EQ(mode(secret), 0600);
    ::umask(mask);
}

TEST_F(SafeFileTest, ALinkStaysALinkAndItsTargetIsWritten) {
    QDir().mkpath(dir() + QStringLiteral("/echt"));
    const QString target = dir() + QStringLiteral("/echt/Verzalen.ini");
    const QString link = dir() + QStringLiteral("/Verzalen.ini");
    ASSERT_TRUE(writeBytes(target, "alt"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(save(link, "neu"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("neu"));
}

TEST_F(SafeFileTest, ADroppedOrFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
    const QString path = dir() + QStringLiteral("/Liste.txt");
    ASSERT_TRUE(writeBytes(path, "alt"));
    {
        SafeFile dropped(path);
        ASSERT_TRUE(dropped.open());
        dropped.write("halb");
        dropped.cancelWriting();
    }
    {
        SafeFile forgotten(path);
        ASSERT_TRUE(forgotten.open());
        forgotten.write("halb");
    }
    // A folder where the file should go cannot be replaced by a file.
    const QString folder = dir() + QStringLiteral("/Ordner");
    QDir().mkpath(folder);
    EXPECT_FALSE(save(folder, "neu"));
    // Nor can a file be made in a folder that is missing.
    SafeFile missing(dir() + QStringLiteral("/fehlt/Liste.txt"));
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(readBytes(path), QByteArray("alt"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Liste.txt")});
}

// Both ways of replacing: the old file's content goes, the finished one's
// name with it; a rename that cannot be made leaves both as they were.
TEST_F(SafeFileTest, AReplaceLeavesTheNewFileOnlyAndAFailedOneLeavesBoth) {
    for (const bool aside : {false, true}) {
        const QString path = dir() + QStringLiteral("/Adressen.dat");
        const QString finished = dir() + QStringLiteral("/.Adressen.dat.neu");
        ASSERT_TRUE(writeBytes(path, "alt"));
        ASSERT_TRUE(writeBytes(finished, "neu"));
        EXPECT_TRUE(FileReplace(finished, path, aside)) << aside;
        EXPECT_EQ(readBytes(path), QByteArray("neu")) << aside;
        EXPECT_EQ(names(), QStringList{QStringLiteral("Adressen.dat")}) << aside;
        const QString folder = dir() + QStringLiteral("/Ordner");
        QDir().mkpath(folder + QStringLiteral("/voll"));
        ASSERT_TRUE(writeBytes(finished, "neuer"));
        EXPECT_FALSE(FileReplace(finished, folder, aside)) << aside;
        EXPECT_EQ(readBytes(finished), QByteArray("neuer")) << aside;
        QFile::remove(finished);
        QDir(folder).removeRecursively();
    }
}

// A copy that its check refuses leaves the older copy and no partial one; a
// good one carries the source's time when asked.
TEST_F(SafeFileTest, ACheckedCopyReplacesTheOlderCopyOnlyWhenGood) {
    const QString source = dir() + QStringLiteral("/Quelle.dat");
    const QString copy = dir() + QStringLiteral("/Kopie.dat");
    ASSERT_TRUE(writeBytes(source, "neu"));
    ASSERT_TRUE(writeBytes(copy, "alt"));
    const QDateTime sourceTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(sourceTime, QFileDevice::FileModificationTime);
    }
    FileCopyChecks checks;
    checks.partialSuffix = QStringLiteral(".teil");
    checks.good = [](const QString&, QString& why) {
        why = QStringLiteral("schlecht");
        return false;
    };
    QString why;
    EXPECT_FALSE(FileCopyWhole(source, copy, &why, checks));
    EXPECT_EQ(why, QStringLiteral("schlecht"));
    EXPECT_EQ(readBytes(copy), QByteArray("alt"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Kopie.dat"), QStringLiteral("Quelle.dat")}));
    checks.good = [](const QString& partial, QString&) { return partial.endsWith(QStringLiteral(".teil")); };
    checks.sourceTime = true;
    EXPECT_TRUE(FileCopyWhole(source, copy, &why, checks));
    EXPECT_EQ(readBytes(copy), QByteArray("neu"));
    EXPECT_EQ(QFileInfo(copy).lastModified(), sourceTime);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Kopie.dat"), QStringLiteral("Quelle.dat")}));
}

} // namespace
