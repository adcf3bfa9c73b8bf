/*
 * Starts real child processes, mostly through sh, and checks exit codes, time-outs, working
 * folders and error reports. Children that outlive the call report back through files below dir(),
 * which the tests poll with lineWritten. Links and errors are caught by handlers set inside a
 * test; these refer to its local variables and must be removed before others run. The time limits
 * are loose on purpose, so that a busy machine does not fail them.
 */
#include "common/Programs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ProgramsTest : public VerzalenTest {
protected:
    // The opener is shared by the whole process and the one set in a test captures a local list by
    // reference. Left in place it would write to a list that no longer exists.
    void TearDown() override {
        shell::setOpener({});
        VerzalenTest::TearDown();
    }
    // The line a detached child writes, once it has written all of it.
    static QString lineWritten(const QString& path) {
        // Waits for the line end, not for the file: the shell creates the file before the command
        // writes to it, so it can exist while still empty.
        EXPECT_TRUE(waitUntil([&] { return readBytes(path).endsWith('\n'); })) << path.toStdString();
        return QString::fromUtf8(readBytes(path));
    }
};

} // namespace

TEST_F(ProgramsTest, RunWaitGivesTheExitCodeAndKeepsEventsRunning) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    // The quoted part must reach sh as one argument, otherwise exit code 3 would not come back. In
    // 0.3 seconds the 10 ms timer could fire about 30 times; more than two is enough to show that
    // events were handled.
    const ProgramRunResult r = ProgramRunWait(QStringLiteral("sh -c \"sleep 0.3; exit 3\""), 10000);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_GT(ticks, 2); // the window was not frozen meanwhile

    const ProgramRunResult ok = ProgramRunWait(QStringList{QStringLiteral("true")}, 0);
    EXPECT_EQ(ok.exitCode, 0);
    // A program that cannot be found and an empty command are reported through started, not by an
    // exception.
    const ProgramRunResult missing = ProgramRunWait(QStringLiteral("/kein/solches/programm"), 1000);
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(ProgramRunWait(QString(), 1000).started);
}

TEST_F(ProgramsTest, RunWaitStopsWaitingAtTheTimeOutAndLeavesTheProgramRunning) {
    const QString marker = dir() + QStringLiteral("/spaeter.txt");
    QElapsedTimer clock;
    clock.start();
    // 500 ms is raised to the shortest wait of one second.
    const ProgramRunResult r =
        ProgramRunWait(QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                   QStringLiteral("sleep 3; echo fertig > '%1'").arg(marker)},
                       500);
    const qint64 waited = clock.elapsed();
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    // -1 stands for "no exit code", since the program is still running.
    EXPECT_EQ(r.exitCode, -1);
    // The bounds allow 50 ms of timer inaccuracy below the raised limit of one second and stay
    // clear of the child's three seconds.
    EXPECT_GE(waited, 950);
    EXPECT_LT(waited, 2500); // the wait ended before the program did
    EXPECT_EQ(lineWritten(marker).trimmed(), QStringLiteral("fertig")); // it was not killed
}

TEST_F(ProgramsTest, ProgramStartRunsInItsWorkingFolder) {
    const QString folder = dir() + QStringLiteral("/mit Blank");
    QDir().mkpath(folder);
    // The folder must be set for the child only; changing it for this process would affect every
    // relative path used afterwards.
    const QString before = QDir::currentPath();
    const qint64 pid = ProgramStart(QStringLiteral("sh -c 'pwd > wo.txt'"), folder, 1);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_GT(pid, 0);
    EXPECT_EQ(lineWritten(folder + QStringLiteral("/wo.txt")).trimmed(), folder);

    // Without a working folder it runs in the folder of its program.
    const QString script = folder + QStringLiteral("/wo.sh");
    ASSERT_TRUE(writeBytes(script, "#!/bin/sh\npwd > \"$1\"\n"));
    // Without the execute right the script could not be started directly. It writes to a file in
    // another folder, so the content alone tells where it ran.
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const qint64 second = ProgramStart(QStringList{script, dir() + QStringLiteral("/wo2.txt")}, QString());
    EXPECT_GT(second, 0);
    EXPECT_EQ(lineWritten(dir() + QStringLiteral("/wo2.txt")).trimmed(), folder);
}

TEST_F(ProgramsTest, ProgramStartReportsAFailureThroughTheErrorDialog) {
    QString context;
    int number = 0;
    // Takes the place of the error dialog, so no window opens, and records what would have been
    // shown.
    setErrorHandler([&](const VbError& e, const QString& c) {
        number = e.number();
        context = c;
        return 5;
    });
    EXPECT_EQ(ProgramStart(QStringLiteral("kein-solcher-editor datei.txt"), QString(), 1), 0);
    EXPECT_EQ(number, VbError::kFileNotFound);
    EXPECT_EQ(context,
              QStringLiteral(
                  "Es ist ein Fehler beim Programmstart von~kein-solcher-editor datei.txt~ aufgetreten."));
    // Cleared before each call, because the next two expect the same number and a value left over
    // from the first would hide a missing report.
    number = 0;
    EXPECT_EQ(ProgramStart(QStringLiteral("true"), dir() + QStringLiteral("/fehlt"), 1), 0);
    EXPECT_EQ(number, VbError::kPathNotFound);
    number = 0;
    // A path whose folder is missing reports kPathNotFound, while the bare program name above
    // reports kFileNotFound.
    EXPECT_EQ(ProgramStart(QStringLiteral("/kein/editor datei.txt"), QString(), 1), 0);
    EXPECT_EQ(number, VbError::kPathNotFound);
    // The handler refers to locals of this test and must not outlive them.
    setErrorHandler({});
}

TEST_F(ProgramsTest, ShellOpenHandsLinksAndDocumentsToTheDesktop) {
    QList<QUrl> opened;
    // Collects the addresses instead of opening them, and returns true to report success.
    shell::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    ShellOpen(QString());
    EXPECT_TRUE(opened.isEmpty());
    ShellOpen(QStringLiteral("https://example.org/seite"));
    const QString doc = dir() + QStringLiteral("/brief.txt");
    ASSERT_TRUE(writeBytes(doc, "Text"));
    ShellOpen(doc);
    // Stops the test on a wrong count, since at() must not be called with an index outside the
    // list.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0), QUrl(QStringLiteral("https://example.org/seite")));
    EXPECT_EQ(opened.at(1), QUrl::fromLocalFile(doc));
}

TEST_F(ProgramsTest, WaitSecondsKeepsEventsRunning) {
    QElapsedTimer clock;
    clock.start();
    // A negative time returns at once, while 0 still takes one pass of roughly a tenth of a
    // second.
    WaitSeconds(-1);
    EXPECT_LT(clock.elapsed(), 50);
    clock.restart();
    WaitSeconds(0);
    EXPECT_GE(clock.elapsed(), 90); // one pass
    bool fired = false;
    // Falls due well inside the 0.3 seconds, so fired becomes true only if events are handled
    // during the wait.
    QTimer::singleShot(50, [&] { fired = true; });
    clock.restart();
    WaitSeconds(0.3);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_TRUE(fired);
}

TEST_F(ProgramsTest, CommandTemplatesKeepAValueInOneArgument) {
    // The template is split into arguments before the values go in, so quotes, blanks and the
    // semicolon in a value cannot start a new argument. Placeholder names match in any case.
    EXPECT_EQ(CommandWithValues(QStringLiteral("fm --root {ORDNER} --title={Caption}"),
                                {{QStringLiteral("{Ordner}"), QStringLiteral("/a b/\"c\"; rm -rf x")},
                                 {QStringLiteral("{Caption}"), QStringLiteral("Verzalen")}}),
              QStringList({QStringLiteral("fm"), QStringLiteral("--root"),
                           QStringLiteral("/a b/\"c\"; rm -rf x"), QStringLiteral("--title=Verzalen")}));
    // A value that holds a placeholder's name is not replaced a second time.
    EXPECT_EQ(CommandWithValues(QStringLiteral("x {A}-{b}"), {{QStringLiteral("{a}"), QStringLiteral("{B}")},
                                                              {QStringLiteral("{B}"), QStringLiteral("2")}}),
              QStringList({QStringLiteral("x"), QStringLiteral("{B}-2")}));
}
