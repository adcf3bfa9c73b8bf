// The first-name catalogue on a real Vornamen.txt: one step per learning,
// the score held within -9..9, one key for the spellings of a name, and
// initials and couples never read or scored.
#include "fields/FirstNames.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

namespace {

class FirstNamesTest : public VerzalenTest {
protected:
    // The order matters: QFile::copy makes no folders, so Kataloge must exist before the catalogue
    // is copied into it.
    void SetUp() override {
        VerzalenTest::SetUp();
        m_data = dir() + QStringLiteral("/dat");
        QDir().mkpath(m_data + QStringLiteral("/Kataloge"));
        m_folders.under(dir(), m_data);
        QFile::copy(testenv::fixture(QStringLiteral("catalogs/Kataloge/Vornamen.txt")), file());
        // QFile::copy takes the permissions along, so a read-only fixture would give a read-only
        // copy and learning could not write its score.
        QFile(file()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Drops what is cached from an earlier ini file, so the first lookup reads the copy just
        // made.
        inifile::cacheDrop();
    }
    QString file() const { return m_data + QStringLiteral("/Kataloge/Vornamen.txt"); }
    QString stored(const char* key) const {
        return IniReadFresh(file(), QStringLiteral("Vornamen"), QString::fromUtf8(key),
                            QStringLiteral("<none>"));
    }
    QString m_data;

private:
    FolderRedirect m_folders;
};

} // namespace

// A learn value of 0 only looks up: 1 and -1 give the sign of the score, and 0 stands for an
// unknown name. Hyphen, blank and case drop out of the key, so the three spellings below reach one
// entry.
TEST_F(FirstNamesTest, ReadsTheSignOfTheStoredScore) {
    EXPECT_EQ(FirstNameGender(QStringLiteral("Anna"), 0), 1);
    EXPECT_EQ(FirstNameGender(QStringLiteral("hans-peter"), 0), -1);
    EXPECT_EQ(FirstNameGender(QStringLiteral("Hans Peter"), 0), -1);
    EXPECT_EQ(FirstNameGender(QStringLiteral("HANSPETER"), 0), -1);
    EXPECT_EQ(FirstNameGender(QStringLiteral("Unbekannt"), 0), 0);
    const QByteArray before = readBytes(file());
    FirstNameGender(QStringLiteral("Unbekannt"), 0);
    EXPECT_EQ(readBytes(file()), before) << "reading writes nothing";
}

// Neu goes 0, 1, 2, 1: the 5 adds one step and the -3 takes one away, so "1" is stored. The return
// value is the sign after the step, which is why Maria at 8 still gives 1.
TEST_F(FirstNamesTest, LearningMovesOneStepAndStaysWithinNine) {
    EXPECT_EQ(FirstNameGender(QStringLiteral("Neu"), 1), 1);
    EXPECT_EQ(FirstNameGender(QStringLiteral("neu"), 5), 1) << "only the sign of the learn value counts";
    EXPECT_EQ(FirstNameGender(QStringLiteral("NEU"), -3), 1);
    EXPECT_EQ(stored("Neu"), "1");

    EXPECT_EQ(FirstNameGender(QStringLiteral("Maria"), 1), 1);
    EXPECT_EQ(stored("Maria"), "9") << "never beyond 9";
    EXPECT_EQ(FirstNameGender(QStringLiteral("Maria"), -1), 1);
    EXPECT_EQ(stored("Maria"), "8");
    EXPECT_EQ(FirstNameGender(QStringLiteral("Paul"), -1), -1);
    EXPECT_EQ(stored("Paul"), "-9");
    // Starts from the -9 checked above, so nine steps of +1 end exactly at 0.
    for (int i = 0; i < 9; ++i)
        FirstNameGender(QStringLiteral("Paul"), 1);
    EXPECT_EQ(stored("Paul"), "0");
    EXPECT_EQ(FirstNameGender(QStringLiteral("Paul"), 0), 0) << "nine contrary steps make it undecided";
}

TEST_F(FirstNamesTest, InitialsAbbreviationsAndCouplesAreNeverScored) {
    const QByteArray before = readBytes(file());
    // Each name is offered with a learn value of 1, so a 0 means that it was refused, not just
    // unknown. "- -" and the blanks leave no letters for a key.
    for (const char* name : {"Jo", "H.", "Dr. Anna", "Anna & Paul", "Anna und Paul", "- -", "   "})
        EXPECT_EQ(FirstNameGender(QString::fromUtf8(name), 1), 0) << name;
    EXPECT_EQ(readBytes(file()), before);
    // The test for "und" minds the case. With a capital U the name passes, and its key keeps just
    // the first letter large.
    EXPECT_EQ(FirstNameGender(QStringLiteral("Anna Und Paul"), 1), 1);
    EXPECT_EQ(stored("Annaundpaul"), "1") << "a capital U makes one name";
}

TEST_F(FirstNamesTest, AFreshDataFolderGetsItsCatalogueOnTheFirstLearning) {
    QDir(m_data + QStringLiteral("/Kataloge")).removeRecursively();
    // The lookup has to come before the learning, because the learning creates the folder whose
    // absence is checked next.
    EXPECT_EQ(FirstNameGender(QStringLiteral("Erika"), 0), 0);
    EXPECT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Kataloge"))) << "reading makes no folder";
    EXPECT_EQ(FirstNameGender(QStringLiteral("Erika"), 1), 1);
    EXPECT_EQ(readBytes(file()), QByteArray("[Vornamen]\r\nErika=1\r\n"));
}
