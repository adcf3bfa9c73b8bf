// A second start on the same data folder finds the first, brings it to the
// front and ends; the first is a real second process (this test binary).
#include "env/multiuser/SingleInstance.h"
#include "env/ProgramEnd.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "support/ChildRole.h"
#include "support/FolderRedirect.h"
#include "support/SingleInstanceFixture.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QWidget>

#include <cstdio>

namespace {

constexpr const char* kDataVariable = "VERZALEN_INSTANCE_DATA";
// The first copy's temp folder must be this process's: the test main gives
// every test process a temp folder of its own.
constexpr const char* kTempVariable = "VERZALEN_INSTANCE_TMP";

} // namespace

// The first copy for FirstCopyComesToTheFrontSecondEnds: listens until a
// second start knocks.
TEST_CHILD_ROLE(SingleInstanceFirstCopy) {
    const QString data = qEnvironmentVariable(kDataVariable);
    if (data.isEmpty()) return 1;
    qputenv("TMPDIR", qgetenv(kTempVariable));
    FolderRedirect redirect;
    redirect.under(testenv::freshDir(QStringLiteral("erste")), data);
    bool activated = false;
    setInstanceActivator([&] { activated = true; });
    InstanceWatch();
    if (!instanceServerRunning()) {
        printf("NO SERVER\n");
        return 1;
    }
    printf("LISTENING\n");
    fflush(stdout);
    QElapsedTimer t;
    t.start();
    while (!activated && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    printf(activated ? "ACTIVATED\n" : "TIMEOUT\n");
    instanceServerStop();
    setInstanceActivator({});
    return activated ? 0 : 1;
}

TEST_F(SingleInstanceTest, FirstCopyComesToTheFrontSecondEnds) {
    QProcess first;
    testenv::startChild(first, QStringLiteral("SingleInstanceFirstCopy"),
                        {{QString::fromLatin1(kDataVariable), DataFolder()},
                         {QString::fromLatin1(kTempVariable), qEnvironmentVariable("TMPDIR")}});
    QString output;
    QElapsedTimer t;
    t.start();
    while (!output.contains(QLatin1String("LISTENING")) && t.elapsed() < 30000 &&
           first.state() != QProcess::NotRunning) {
        first.waitForReadyRead(100);
        output += QString::fromUtf8(first.readAll());
    }
    ASSERT_TRUE(output.contains(QLatin1String("LISTENING"))) << output.toStdString();
    EXPECT_EQ(IniRead(netWatchIniPath(), QStringLiteral("Allgemein"), QStringLiteral("NoInstanceWatch")),
              QStringLiteral("0"));

    // Only the value 1 lets a second copy run.
    IniWrite(netWatchIniPath(), QStringLiteral("Allgemein"), QStringLiteral("NoInstanceWatch"),
             QStringLiteral("1"));
    EXPECT_NO_THROW(InstanceWatch());
    EXPECT_FALSE(instanceServerRunning());
    IniWrite(netWatchIniPath(), QStringLiteral("Allgemein"), QStringLiteral("NoInstanceWatch"),
             QStringLiteral("ja"));
    EXPECT_THROW(InstanceWatch(), Ended);
    ASSERT_TRUE(first.waitForFinished(30000));
    output += QString::fromUtf8(first.readAll());
    EXPECT_TRUE(output.contains(QLatin1String("ACTIVATED"))) << output.toStdString();
    EXPECT_EQ(first.exitCode(), 0) << output.toStdString();

    // The first copy is gone: the next start runs and listens itself.
    InstanceWatch();
    EXPECT_TRUE(instanceServerRunning());
}

TEST_F(SingleInstanceTest, SocketLeftByACrashedCopyIsReplaced) {
    ASSERT_TRUE(writeBytes(instanceSocketPath(DataFolder()), {}));
    InstanceWatch();
    EXPECT_TRUE(instanceServerRunning());
}

namespace {

// A window that notes whether the program or the user closed it.
class NotingWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        printf(UnloadByProgram() ? "CLOSED-BY-PROGRAM\n" : "CLOSED-BY-USER\n");
        fflush(stdout);
        event->accept();
    }
};

} // namespace

// The child of ProgramEndClosesWindowsAndEndsTheProcess: a window open when
// the program ends.
TEST_CHILD_ROLE(ProgramEndWithAWindow) {
    NotingWindow window;
    window.show();
    ProgramEnd();
    printf("RETURNED\n");
    return 0;
}

TEST_F(SingleInstanceTest, ProgramEndClosesWindowsAndEndsTheProcess) {
    setProcessEnder({});
    QProcess child;
    testenv::startChild(child, QStringLiteral("ProgramEndWithAWindow"));
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("CLOSED-BY-PROGRAM"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("RETURNED"))) << output.toStdString();
}
