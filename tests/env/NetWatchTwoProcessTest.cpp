// Two real runs on one data folder: each is this test binary started again as
// a child that opens the same address file through NetWatch and holds it
// until the parent lets it go.
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "env/multiuser/NetWatchReservation.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "support/ChildRole.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <cstdio>
#include <memory>

namespace {

constexpr const char* kDataVariable = "VERZALEN_NETWATCH_DATA";
constexpr const char* kUserVariable = "VERZALEN_NETWATCH_USER";
const QString kSection = QStringLiteral("UserJetzt_Verzalen.dat");

struct ChildRun {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString output;
    // Reads until the run has said whether it writes.
    bool decided(int timeoutMs = 60000) {
        QElapsedTimer t;
        t.start();
        while (!output.contains(QLatin1String("READONLY="))) {
            if (t.elapsed() > timeoutMs || process->state() == QProcess::NotRunning) return false;
            process->waitForReadyRead(100);
            output += QString::fromUtf8(process->readAll());
        }
        return true;
    }
    bool readOnly() const { return output.contains(QLatin1String("READONLY=1")); }
    bool finish() {
        const bool done = process->waitForFinished(60000);
        output += QString::fromUtf8(process->readAll());
        return done && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0 &&
               output.contains(QLatin1String("RELEASED"));
    }
};

class NetWatchTwoProcessTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        data = dir() + QStringLiteral("/daten");
        QDir().mkpath(data);
        m_folders.under(dir(), data);
        ReadOnlyMode = 0;
        HeldFileName.clear();
    }
    ChildRun start(const QString& user) {
        ChildRun run;
        testenv::startChild(
            *run.process, QStringLiteral("NetWatchHolder"),
            {{QString::fromLatin1(kDataVariable), data}, {QString::fromLatin1(kUserVariable), user}});
        return run;
    }
    QString ini() const { return data + QStringLiteral("/NetWatch.ini"); }
    QString data;

private:
    FolderRedirect m_folders;
};

} // namespace

// The child of the tests below: one run of the program that opens
// Verzalen.dat in the shared data folder, says whether it may write, and ends
// when the parent creates "ende".
TEST_CHILD_ROLE(NetWatchHolder) {
    const QString data = qEnvironmentVariable(kDataVariable);
    if (data.isEmpty()) return 1;
    FolderRedirect redirect;
    redirect.under(testenv::freshDir(QStringLiteral("lauf")), data);
    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), qEnvironmentVariable(kUserVariable));
    if (!waitForFile(data + QStringLiteral("/los"), 60000)) {
        ADD_FAILURE() << "no start signal";
        return 1;
    }

    // A run that finds the file held chooses the read-only run.
    scriptedDialogs().answer(vbOK);
    ReadOnlyMode = 0;
    NetWatch(1, QStringLiteral("verzalen.dat"));
    const bool askedAboutHolder = scriptedDialogs().pending() == 0;
    EXPECT_EQ(askedAboutHolder, ReadOnlyMode != 0);
    scriptedDialogs().clear();
    printf("READONLY=%d\n", ReadOnlyMode ? 1 : 0);
    fflush(stdout);

    if (!waitForFile(data + QStringLiteral("/ende"), 60000)) {
        ADD_FAILURE() << "no end signal";
        return 1;
    }
    NetWatch(0, QStringLiteral("verzalen.dat"));
    printf("RELEASED\n");
    return 0;
}

TEST_F(NetWatchTwoProcessTest, OfTwoRunsStartingAtOnceExactlyOneWrites) {
    for (const auto& users : {std::pair{QStringLiteral("Anna"), QStringLiteral("Bert")},
                              std::pair{QStringLiteral("Anna"), QStringLiteral("Anna")}}) {
        QFile::remove(ini());
        QFile::remove(data + QStringLiteral("/los"));
        QFile::remove(data + QStringLiteral("/ende"));
        ChildRun runs[2] = {start(users.first), start(users.second)};
        writeBytes(data + QStringLiteral("/los"), {});
        for (ChildRun& run : runs)
            ASSERT_TRUE(run.decided()) << run.output.toStdString();
        EXPECT_NE(runs[0].readOnly(), runs[1].readOnly())
            << users.first.toStdString() << "/" << users.second.toStdString() << ": "
            << runs[0].output.toStdString() << runs[1].output.toStdString();
        const ChildRun& writer = runs[0].readOnly() ? runs[1] : runs[0];
        const ReservationRecord held = reservationRead(ini(), kSection);
        EXPECT_EQ(held.pid, writer.process->processId());
        EXPECT_EQ(held.host, QSysInfo::machineHostName());

        writeBytes(data + QStringLiteral("/ende"), {});
        for (ChildRun& run : runs)
            EXPECT_TRUE(run.finish()) << run.output.toStdString();
        // The writer released; the read-only run touched nothing.
        const ReservationRecord after = reservationRead(ini(), kSection);
        EXPECT_TRUE(after.user.isEmpty());
        EXPECT_EQ(after.since, held.since);
    }
}

TEST_F(NetWatchTwoProcessTest, HolderKeepsTheFileUntilItLeavesAndLosesItAfterFiveHours) {
    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Bert"));
    ChildRun holder = start(QStringLiteral("Anna"));
    writeBytes(data + QStringLiteral("/los"), {});
    ASSERT_TRUE(holder.decided()) << holder.output.toStdString();
    ASSERT_FALSE(holder.readOnly());

    // This process is the second user: told who holds it, and chooses read-only.
    scriptedDialogs().answer(vbOK);
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    EXPECT_EQ(ReadOnlyMode, -1);
    EXPECT_EQ(HeldFileName, QStringLiteral("Verzalen.dat"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QLatin1String(" von Anna genutzt.")));
    // Closing the read-only run leaves the holder's record alone.
    NetWatch(0, QStringLiteral("Verzalen.dat"));
    EXPECT_EQ(reservationRead(ini(), kSection).user, QStringLiteral("Anna"));

    // Five hours and a minute later the holder counts as gone, though it runs.
    const QDateTime later = DateAdd(QStringLiteral("n"), 5 * 60 + 1, now());
    setClock([later] { return later; });
    ReadOnlyMode = 0;
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    EXPECT_EQ(ReadOnlyMode, 0);
    EXPECT_EQ(reservationRead(ini(), kSection).user, QStringLiteral("Bert"));

    // The old holder's release must not clear the new holder's record.
    writeBytes(data + QStringLiteral("/ende"), {});
    EXPECT_TRUE(holder.finish()) << holder.output.toStdString();
    EXPECT_EQ(reservationRead(ini(), kSection).user, QStringLiteral("Bert"));
    NetWatch(0, QStringLiteral("Verzalen.dat"));
    EXPECT_TRUE(reservationRead(ini(), kSection).user.isEmpty());
}
