/*
 * Checks how address indexes are handed out from a counter kept in two ini files, the program's
 * and the family's. AddressIndexNext takes the larger stored value, adds the step and writes the
 * result to both, so that they agree again. The fixture points the ini path and the config folder
 * into the test folder. The last test starts two child processes on the same folder to show that
 * reading and writing the counter cannot interleave between programs.
 */
#include "records/AddressIndex.h"
#include "DataFolderFixture.h"
#include "env/ini/Ini.h"
#include "platform/VbError.h"
#include "records/RecordsState.h"
#include "support/ChildRole.h"
#include "support/FolderRedirect.h"
#include "support/TestClock.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Carries the job to the child as "data folder|output file|count".
const char* kChildEnv = "VERZALEN_INDEX_CHILD";

// Parent and children build the path the same way from the folder, which makes them share one
// counter.
QString programIni(const QString& dir) {
    return dir + QStringLiteral("/Verzalen.ini");
}

} // namespace

class AddressIndexTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // The path is a global, so the old value is kept and put back in TearDown for the tests
        // that follow.
        m_savedIni = ProgramIniPath;
        ProgramIniPath = programIni(dir());
        testFolders.config(dir() + QStringLiteral("/config"));
    }
    void TearDown() override {
        ProgramIniPath = m_savedIni;
        DataFolderTest::TearDown();
    }
    // A null value leaves that file untouched, which allows a test to store the counter in one
    // place only.
    void store(const QString& programValue, const QString& familyValue) {
        if (!programValue.isNull())
            IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"),
                     programValue);
        if (!familyValue.isNull()) IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), familyValue);
    }
    QString stored(bool family) const {
        return family ? IniRead(QString(), QString(), QStringLiteral("AdressIndex"))
                      : IniRead(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"));
    }

private:
    QString m_savedIni;
};

TEST_F(AddressIndexTest, FirstIndexIsThreeAndBothFilesAgree) {
    // With no counter stored, counting starts as if it stood at 2.
    EXPECT_EQ(AddressIndexNext(1), 3);
    EXPECT_EQ(stored(false), QStringLiteral("3"));
    EXPECT_EQ(stored(true), QStringLiteral("3"));
    EXPECT_EQ(AddressIndexNext(1), 4);
}

TEST_F(AddressIndexTest, LargerOfTheTwoWinsAndStepZeroOnlyAligns) {
    store(QStringLiteral("40"), QStringLiteral("55"));
    // Step 0 hands out no new number: it returns the larger value, 55, and raises the program's 40
    // to it.
    EXPECT_EQ(AddressIndexNext(0), 55);
    EXPECT_EQ(stored(false), QStringLiteral("55"));
    EXPECT_EQ(AddressIndexNext(1), 56);
    EXPECT_EQ(stored(false), QStringLiteral("56"));
    EXPECT_EQ(stored(true), QStringLiteral("56"));
}

TEST_F(AddressIndexTest, WrapsAboveTheLimitAndRefusesText) {
    // Adding 1 would still fit into a 32-bit int, whose maximum is 2147483647, but the limit lies
    // lower and the count restarts at 1.
    store(QStringLiteral("2147483600"), QString());
    EXPECT_EQ(AddressIndexNext(1), 1);
    // The valid 1 in the family file does not help: text in either place must not be skipped
    // quietly, and here it raises error 13.
    store(QStringLiteral("zwölf"), QStringLiteral("1"));
    try {
        AddressIndexNext(1);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

// Another program's number of a moment ago counts, though this run read the
// file within the same second.
TEST_F(AddressIndexTest, AnotherProgramsNumberOfAMomentAgoCounts) {
    TestClock clock;
    EXPECT_EQ(AddressIndexNext(1), 3);
    // Written as raw bytes and not through IniWrite, as another program would do it, so values
    // remembered by this process cannot know of the 70.
    writeBytes(ProgramIniPath, "[Allgemein]\r\nAdressIndex=70\r\n");
    EXPECT_EQ(AddressIndexNext(1), 71);
}

// The child of the test below: hands out indexes on the shared data folder
// and writes them, one a line, to the file named in the environment.
TEST_CHILD_ROLE(AddressIndexHandOut) {
    const QStringList args = qEnvironmentVariable(kChildEnv).split(u'|');
    // The exit code 1 makes the parent's check fail, and the message tells why.
    if (args.size() != 3) {
        std::fprintf(stderr, "%s: data folder|output file|count expected\n", kChildEnv);
        return 1;
    }
    FolderRedirect redirect;
    // Data and config are the parent's folders, shared by both children; the temporary folder is a
    // fresh one.
    redirect.data(args[0]);
    redirect.config(args[0] + QStringLiteral("/config"));
    redirect.temp(testenv::freshDir(QStringLiteral("index")));
    ProgramIniPath = programIni(args[0]);
    QByteArray out;
    for (int i = 0; i < args[2].toInt(); ++i)
        out += QByteArray::number(AddressIndexNext(1)) + '\n';
    return writeBytes(args[1], out) ? 0 : 1;
}

TEST_F(AddressIndexTest, TwoProgramsNeverHandOutTheSameIndex) {
    constexpr int kEach = 60;
    std::vector<std::unique_ptr<QProcess>> children;
    // Both children are started before either is waited for, so that they compete for the counter.
    for (int c = 0; c < 2; ++c) {
        const QString job =
            QStringLiteral("%1|%2|%3").arg(dir(), dir() + QStringLiteral("/out%1.txt").arg(c)).arg(kEach);
        auto p = std::make_unique<QProcess>();
        testenv::startChild(*p, QStringLiteral("AddressIndexHandOut"),
                            {{QString::fromLatin1(kChildEnv), job}});
        children.push_back(std::move(p));
    }
    for (auto& p : children) {
        ASSERT_TRUE(p->waitForFinished(90000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    QSet<int> seen;
    for (int c = 0; c < 2; ++c) {
        const QString out = dir() + QStringLiteral("/out%1.txt").arg(c);
        ASSERT_TRUE(QFile::exists(out)) << out.toStdString();
        const QList<QByteArray> lines = readBytes(out).split('\n');
        for (const QByteArray& l : lines) {
            // Each line ends with a newline, so the split yields an empty last piece, which would
            // read as index 0.
            if (l.isEmpty()) continue;
            EXPECT_FALSE(seen.contains(l.toInt())) << "index " << l.toInt() << " handed out twice";
            seen.insert(l.toInt());
        }
    }
    // 120 different numbers: none handed out twice and none lost.
    EXPECT_EQ(seen.size(), 2 * kEach);
    // Counting starts from 2, so 120 indexes end at 122. A higher value would mean that numbers
    // were skipped.
    EXPECT_EQ(stored(false), QString::number(2 + 2 * kEach));
}
