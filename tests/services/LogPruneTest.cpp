// Deleting marked entries from log files: byte for byte per blank-line
// setting, two files, a line another process appends, and failures that
// leave the log as it was with a message.
#include "services/LogPrune.h"
#include "env/ActivityLog.h"
#include "platform/FileLock.h"
#include "services/LogLoad.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

namespace {

QByteArray logWith(const char* blankSetting) {
    return QByteArray("01.03.2026 10:00:00  a\r\n\r\n  01.03.2026 10:00:01  b  \r\n01.03.2026 10:00:02  c\r\n"
                      "01.03.2026 10:00:01  b\r\n[Setup]\r\nLeerzeilen=") +
           blankSetting + "\r\n  keep  \n";
}

LogPruneRun runOf(const QString& folder, const QStringList& names, const QString& temp) {
    LogPruneRun run;
    run.folder = folder;
    run.fileNames = names;
    run.tempFolder = temp;
    run.marked = {QStringLiteral("01.03.2026 10:00:01  b")};
    return run;
}

} // namespace

class LogPruneTest : public VerzalenTest {};

TEST_F(LogPruneTest, MarkedLinesLeaveEveryFileAndBlankLinesFollowTheSetting) {
    const QString temp = dir() + QStringLiteral("/tmp");
    QDir().mkpath(temp);
    const struct {
        const char* setting;
        QByteArray want;
    } cases[] = {
        {"0", "01.03.2026 10:00:00  a\r\n01.03.2026 10:00:02  c\r\n[Setup]\r\nLeerzeilen=0\r\n  keep  \r\n"},
        {"2", "01.03.2026 10:00:00  a\r\n01.03.2026 10:00:02  c\r\n[Setup]\r\nLeerzeilen=2\r\n  keep  \r\n"},
        {"-1", "01.03.2026 10:00:00  a\r\n\r\n\r\n01.03.2026 10:00:02  c\r\n\r\n[Setup]\r\nLeerzeilen=-1\r\n "
               " keep  \r\n"},
        {"1", "01.03.2026 10:00:00  a\r\n\r\n\r\n01.03.2026 10:00:02  c\r\n\r\n[Setup]\r\nLeerzeilen=1\r\n  "
              "keep  \r\n"},
    };
    for (const auto& c : cases) {
        writeBytes(dir() + QStringLiteral("/Log_A.txt"), logWith(c.setting));
        EXPECT_TRUE(LogEntriesDelete(runOf(dir(), {QStringLiteral("Log_A.txt")}, temp)).isEmpty());
        EXPECT_EQ(firstDifference(readBytes(dir() + QStringLiteral("/Log_A.txt")), c.want), "") << c.setting;
        EXPECT_EQ(readBytes(temp + QStringLiteral("/Log_A.txt.bak")), logWith(c.setting));
    }
    // Without a settings section, two files: the line leaves both, and so do empty lines.
    writeBytes(dir() + QStringLiteral("/Log_A.txt"), "x\r\n\r\n01.03.2026 10:00:01  b\r\n");
    writeBytes(dir() + QStringLiteral("/Log_B.txt"), "01.03.2026 10:00:01  b\r\ny");
    EXPECT_TRUE(
        LogEntriesDelete(runOf(dir(), LogFileNames(dir(), QStringLiteral("log_?.txt")), temp)).isEmpty());
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Log_A.txt")), "x\r\n");
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Log_B.txt")), "y\r\n");
}

TEST_CHILD_ROLE(LogLineAppend) {
    UseLogWrite(QStringLiteral("später"), qEnvironmentVariable("LOG_FILE"));
    return 0;
}

// Another process's log writer waits while a log is being rewritten, and its
// line is in the log afterwards; so is a line appended before the rewrite.
TEST_F(LogPruneTest, ALineAnotherProcessAppendsSurvives) {
    const QString log = dir() + QStringLiteral("/Verzalen.use");
    writeBytes(log, "01.03.2026 10:00:01  b\r\n01.03.2026 10:00:02  c\r\n");
    const QStringList shown = LogLoad(dir(), QStringLiteral("Verzalen.use"), QString()).entries;
    ASSERT_EQ(shown.size(), 2);
    QProcess before;
    testenv::startChild(before, QStringLiteral("LogLineAppend"), {{QStringLiteral("LOG_FILE"), log}});
    ASSERT_TRUE(before.waitForFinished(30000));
    {
        FileLock rewriting(log);
        ASSERT_TRUE(rewriting.lock());
        QProcess during;
        testenv::startChild(during, QStringLiteral("LogLineAppend"), {{QStringLiteral("LOG_FILE"), log}});
        QThread::msleep(600);
        EXPECT_EQ(readBytes(log).count("sp\xe4ter"), 1) << "the writer did not wait for the lock";
        rewriting.unlock();
        ASSERT_TRUE(during.waitForFinished(30000));
    }
    EXPECT_TRUE(LogEntriesDelete(runOf(dir(), {QStringLiteral("Verzalen.use")}, dir())).isEmpty());
    const QByteArray after = readBytes(log);
    EXPECT_FALSE(after.contains("10:00:01"));
    EXPECT_TRUE(after.startsWith("01.03.2026 10:00:02  c\r\n"));
    EXPECT_EQ(after.count("sp\xe4ter"), 2);
}

TEST_F(LogPruneTest, ALogThatCannotBeRewrittenStaysAsItWas) {
    const QString log = dir() + QStringLiteral("/Log_A.txt");
    writeBytes(log, logWith("0"));
    // No temp folder for the backup.
    QStringList failures =
        LogEntriesDelete(runOf(dir(), {QStringLiteral("Log_A.txt")}, dir() + QStringLiteral("/fehlt")));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().startsWith(QStringLiteral("Das Logbuch ´") + log +
                                            QStringLiteral("´ konnte nicht")));
    EXPECT_EQ(readBytes(log), logWith("0"));
    // Locked by another rewrite.
    FileLock other(log);
    ASSERT_TRUE(other.lock());
    LogPruneRun run = runOf(dir(), {QStringLiteral("Log_A.txt")}, dir());
    run.lockWaitMs = 200;
    failures = LogEntriesDelete(run);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(QStringLiteral("gesperrt")));
    EXPECT_EQ(readBytes(log), logWith("0"));
}

namespace {
class LogPruneUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        const QString folder = faults::folder() + QStringLiteral("/daten");
        const QString temp = faults::folder() + QStringLiteral("/tmp");
        QDir().mkpath(folder);
        QDir().mkpath(temp);
        const QString log = folder + QStringLiteral("/Verzalen.use");
        const QByteArray old = logWith("0");
        const QByteArray changed =
            "01.03.2026 10:00:00  a\r\n01.03.2026 10:00:02  c\r\n[Setup]\r\nLeerzeilen=0\r\n  keep  \r\n";
        writeBytes(log, old);
        QStringList failures;
        {
            faults::Armed armed;
            failures = LogEntriesDelete(runOf(folder, {QStringLiteral("Verzalen.use")}, temp));
        }
        const QByteArray now = readBytes(log);
        EXPECT_TRUE(now == old || now == changed) << now.constData();
        // The backup is the log before the deletion, and a file of its own:
        // the log's next lines do not reach it (it may share the old log's
        // file only while nothing can be written at all).
        const QString backup = temp + QStringLiteral("/Verzalen.use.bak");
        if (QFileInfo::exists(backup)) {
            EXPECT_EQ(readBytes(backup), old);
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &st), 0);
            if (!faults::persistent()) {
                EXPECT_EQ(st.st_nlink, 1u) << "the backup shares the log's file";
            }
        }
        EXPECT_EQ(now == old, !failures.isEmpty())
            << "the user must hear of a log left as it was, and only then";
        EXPECT_TRUE(LogEntriesDelete(runOf(folder, {QStringLiteral("Verzalen.use")}, temp)).isEmpty());
        EXPECT_EQ(readBytes(log), changed);
    }
};
TEST_CHILD_ROLE(LogPruneUnderFaults) {
    return testenv::runFixture<LogPruneUnderFaults>();
}
} // namespace

TEST(LogPruneFaults, TheLogHoldsItsOldOrItsNewBytes) {
    for (const faults::Plan& plan : {faults::Plan{QStringLiteral("all"), QStringLiteral("EIO"), 1},
                                     faults::Plan{QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}})
        EXPECT_GT(faults::countdown(QStringLiteral("LogPruneUnderFaults"), plan), 0);
}
