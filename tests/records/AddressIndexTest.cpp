#include "DataFolderFixture.h"
#include "platform/VbError.h"
#include "records/AddressIndex.h"
#include "env/Ini.h"
#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const char* kChildEnv = "VERZALEN_INDEX_CHILD";

QString programIni(const QString& dir) { return dir + QStringLiteral("/Verzalen.ini"); }

} // namespace

class AddressIndexTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        m_savedIni = ProgramIniPath;
        ProgramIniPath = programIni(dir());
        folders().ConfigFolder = dir() + QStringLiteral("/config");
        QDir().mkpath(folders().ConfigFolder);
    }
    void TearDown() override {
        ProgramIniPath = m_savedIni;
        DataFolderTest::TearDown();
    }
    void store(const QString& programValue, const QString& familyValue) {
        if (!programValue.isNull())
            IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"), programValue);
        if (!familyValue.isNull())
            IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), familyValue);
    }
    QString stored(bool family) const {
        return family ? IniRead(QString(), QString(), QStringLiteral("AdressIndex"))
                      : IniRead(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"));
    }

private:
    QString m_savedIni;
};

TEST_F(AddressIndexTest, FirstIndexIsThreeAndBothFilesAgree) {
    EXPECT_EQ(AddressIndexNext(1), 3);
    EXPECT_EQ(stored(false), QStringLiteral("3"));
    EXPECT_EQ(stored(true), QStringLiteral("3"));
    EXPECT_EQ(AddressIndexNext(1), 4);
}

TEST_F(AddressIndexTest, LargerOfTheTwoWinsAndStepZeroOnlyAligns) {
    store(QStringLiteral("40"), QStringLiteral("55"));
    EXPECT_EQ(AddressIndexNext(0), 55);
    EXPECT_EQ(stored(false), QStringLiteral("55"));
    EXPECT_EQ(AddressIndexNext(1), 56);
    EXPECT_EQ(stored(false), QStringLiteral("56"));
    EXPECT_EQ(stored(true), QStringLiteral("56"));
}

TEST_F(AddressIndexTest, WrapsAboveTheLimitAndRefusesText) {
    store(QStringLiteral("2147483600"), QString());
    EXPECT_EQ(AddressIndexNext(1), 1);
    store(QStringLiteral("zwölf"), QStringLiteral("1"));
    try {
        AddressIndexNext(1);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

// Run as a child process by the test below: hands out indexes and writes
// them, one a line, to the file named in the environment.
TEST_F(AddressIndexTest, DISABLED_ChildHandsOutIndexes) {
    const QStringList args = qEnvironmentVariable(kChildEnv).split(u'|');
    ASSERT_EQ(args.size(), 3);
    folders().DataFolder = args[0];
    folders().ConfigFolder = args[0] + QStringLiteral("/config");
    ProgramIniPath = programIni(args[0]);
    QFile out(args[1]);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    for (int i = 0; i < args[2].toInt(); ++i)
        out.write(QByteArray::number(AddressIndexNext(1)) + '\n');
}

TEST_F(AddressIndexTest, TwoProgramsNeverHandOutTheSameIndex) {
    if (qEnvironmentVariableIsSet(kChildEnv))
        GTEST_SKIP();
    constexpr int kEach = 60;
    QList<QProcess*> children;
    for (int c = 0; c < 2; ++c) {
        auto* p = new QProcess;
        QStringList env = testenv::childEnvironment();
        env << QStringLiteral("%1=%2|%3|%4")
                   .arg(QLatin1String(kChildEnv), dir(), dir() + QStringLiteral("/out%1.txt").arg(c))
                   .arg(kEach);
        p->setEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=AddressIndexTest.DISABLED_ChildHandsOutIndexes")});
        children << p;
    }
    for (QProcess* p : children) {
        ASSERT_TRUE(p->waitForFinished(90000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
        delete p;
    }
    QSet<int> seen;
    for (int c = 0; c < 2; ++c) {
        QFile f(dir() + QStringLiteral("/out%1.txt").arg(c));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (const QByteArray& l : lines) {
            if (l.isEmpty())
                continue;
            EXPECT_FALSE(seen.contains(l.toInt())) << "index " << l.toInt() << " handed out twice";
            seen.insert(l.toInt());
        }
    }
    EXPECT_EQ(seen.size(), 2 * kEach);
    EXPECT_EQ(stored(false), QString::number(2 + 2 * kEach));
}
