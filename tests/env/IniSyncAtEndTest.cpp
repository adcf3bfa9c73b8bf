// Counts added under IniSyncAtEnd: the file holds byte for byte what the
// synced adds leave, written over the old bytes where the change allows it
// and rewritten where not.
#include "env/ini/IniSyncAtEnd.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniWriteKeys.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

const QString kAccount = QStringLiteral("@Mailer_Newsletter");

// The family INI's shape: a comment line of `pad` characters before the
// account, whose count's digits and stamp then lie where the case needs them.
QByteArray start(int pad) {
    return "; " + QByteArray(pad, 'x') +
           "\r\n[@Mailer_Newsletter]\r\nUseAnzahl=19\r\nUseZuletzt=01.02.2026 03:04:05\r\n"
           "[Z\xe4hler]\r\nRechnung=5\r\n";
}

ino_t inode(const QString& path) {
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : 0;
}

class IniSyncAtEndTest : public VerzalenTest {
protected:
    QString m_dir = testenv::freshDir();
};

} // namespace

TEST_F(IniSyncAtEndTest, CountsLeaveWhatSyncedCountsLeave) {
    const struct {
        const char* name;
        int pad;
        bool firstInPlace; // 19 -> 20 with a new stamp
        bool laterInPlace; // the last digit and the stamp
    } cases[] = {
        {"near the start", 10, true, true},
        // The count's two digits on both sides of a sector's end.
        {"count across a sector", 475, false, true},
        // The count at a page's end, the stamp in the next page.
        {"count and stamp in two pages", 4058, false, false},
    };
    const struct {
        double add;
        const char* stamp;
        bool sameLength;
    } steps[] = {{1, "14.03.2026 09:08:07", true},
                 {1, "14.03.2026 09:08:08", true},
                 {0, "14.03.2026 09:08:08", true},
                 {80, "14.03.2026 09:08:09", false}, // 21 -> 101
                 {1, "", false},
                 {1, "15.03.2026 10:00:00", false}};
    for (const auto& c : cases) {
        const QString synced = m_dir + "/einzeln.ini", deferred = m_dir + "/aufgeschoben.ini";
        ASSERT_TRUE(writeBytes(synced, start(c.pad)));
        ASSERT_TRUE(writeBytes(deferred, start(c.pad)));
        inifile::cacheDrop();
        IniSyncAtEnd scope(deferred, kAccount);
        bool first = true;
        for (const auto& s : steps) {
            const ino_t before = inode(deferred);
            const double want = IniCounterAddWithKeys(synced, kAccount, "UseAnzahl", s.add,
                                                      {{"UseZuletzt", QString::fromLatin1(s.stamp)}});
            EXPECT_EQ(IniCounterAddWithKeys(deferred, kAccount, "UseAnzahl", s.add,
                                            {{"UseZuletzt", QString::fromLatin1(s.stamp)}}),
                      want)
                << c.name;
            EXPECT_EQ(firstDifference(readBytes(deferred), readBytes(synced)), "") << c.name << " " << want;
            const bool inPlace = s.sameLength && (first ? c.firstInPlace : c.laterInPlace);
            // A rewrite puts a new file in the old one's place.
            const bool sameFile = inode(deferred) == before;
            EXPECT_EQ(sameFile, inPlace || s.add == 0) << c.name << " " << want;
            first = false;
        }
        inifile::cacheDrop();
        EXPECT_EQ(IniRead(deferred, kAccount, "UseAnzahl"), "103") << c.name;
        EXPECT_EQ(IniRead(deferred, kAccount, "UseZuletzt"), "15.03.2026 10:00:00") << c.name;
    }
}

// Only the scope's section: a count of another one is rewritten and synced
// as always, and after the scope the account's is too.
TEST_F(IniSyncAtEndTest, OtherSectionsAndLaterCountsAreRewritten) {
    const QString path = m_dir + "/Korvin.ini";
    ASSERT_TRUE(writeBytes(path, start(10)));
    {
        IniSyncAtEnd scope(path, " @mailer_newsletter");
        ino_t before = inode(path);
        IniCounterAddWithKeys(path, kAccount, "UseAnzahl", 1, {{"UseZuletzt", "14.03.2026 09:08:07"}});
        EXPECT_EQ(inode(path), before);
        before = inode(path);
        EXPECT_EQ(IniCounterAdd(path, QString::fromUtf8("Zähler"), "Rechnung", 1), 6);
        EXPECT_NE(inode(path), before);
    }
    const ino_t before = inode(path);
    IniCounterAddWithKeys(path, kAccount, "UseAnzahl", 1, {{"UseZuletzt", "14.03.2026 09:08:08"}});
    EXPECT_NE(inode(path), before);
    inifile::cacheDrop();
    EXPECT_EQ(IniRead(path, kAccount, "UseAnzahl"), "21");
    EXPECT_EQ(IniRead(path, QString::fromUtf8("Zähler"), "Rechnung"), "6");
}

// A label run's next free cell, written again and again: the file holds byte
// for byte what IniWriteKeys leaves, and every read in between gives what a
// fresh parse of those bytes gives, whether the values kept their lengths
// (written over their bytes) or not.
TEST_F(IniSyncAtEndTest, KeysWrittenAgainAndAgainReadAsTheirBytes) {
    const QString section = QStringLiteral("Avery 3x8");
    // The keys spelt otherwise in the file, a second "Zeile" further down
    // that no reader looks at, and a second section of the same name.
    const QByteArray start = "[Avery 3x8]\r\nZEILE = 1\r\nBreite=70\r\nSpalte=1\r\nZeile=7\r\n"
                             "[Liste]\r\nZeile=4\r\n[avery 3x8]\r\nSpalte=9\r\n";
    const struct {
        const char* row;
        const char* column;
    } steps[] = {{"1", "2"}, {"1", "3"}, {"2", "1"}, {"2", "2"}, {"10", "3"}, {"10", "1"},
                 {"3", "1"}, {"3", "1"}, {"4", "2"}, {"", "3"},  {"5", "3"}};
    const QString deferred = m_dir + "/Etiketten.txt", plain = m_dir + "/Vergleich.txt";
    ASSERT_TRUE(writeBytes(deferred, start));
    ASSERT_TRUE(writeBytes(plain, start));
    inifile::cacheDrop();
    IniSyncAtEnd run(deferred, section);
    int step = 0;
    for (const auto& s : steps) {
        const std::vector<std::pair<QString, QString>> keys = {{"Zeile", s.row}, {"Spalte", s.column}};
        // A file of its own per step: its first read parses it.
        const QString fresh = m_dir + QStringLiteral("/Frisch%1.txt").arg(++step);
        ASSERT_TRUE(IniWriteKeysInPlace(deferred, section, keys)) << s.row << "/" << s.column;
        ASSERT_TRUE(IniWriteKeys(plain, section, keys));
        const QByteArray bytes = readBytes(deferred);
        EXPECT_EQ(firstDifference(bytes, readBytes(plain)), "") << s.row << "/" << s.column;
        ASSERT_TRUE(writeBytes(fresh, bytes));
        for (const char* key : {"Zeile", "Spalte", "Breite"})
            EXPECT_EQ(IniRead(deferred, section, key), IniRead(fresh, section, key))
                << key << " after " << s.row << "/" << s.column;
    }
}
