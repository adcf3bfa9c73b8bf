/*
 * Checks the reservation of a shared file, which is a record in an ini section naming user, time,
 * host and process. reservationTake reads that record under a lock file and either writes its own
 * or reports the holder; reservationRelease clears the user if the record is its own. The tests
 * plant records of other runs, set the clock to a fixed moment and then look at both the outcome
 * and what the file holds afterwards. Age decides first whether a foreign record still counts,
 * then user, host and process tell whether it is the caller's own.
 */
#include "env/multiuser/NetWatchReservation.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/TestClock.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

namespace {

const QString kSection = QStringLiteral("UserJetzt_Verzalen.dat");

QDateTime at(const char* text) {
    return CDate(QString::fromLatin1(text));
}

// Host and process are those of the running test, so a record with this identity belongs to a
// process that is alive.
ReservationIdentity me() {
    return {QStringLiteral("Anna"), QSysInfo::machineHostName(), QCoreApplication::applicationPid()};
}

qint64 finishedPid() {
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

class NetWatchReservationTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The redirect has to come before DataFolder() is asked, because the path is fixed in the
        // next line and would otherwise lie outside the test's folder.
        m_folders.under(dir());
        ini = DataFolder() + QStringLiteral("/NetWatch.ini");
    }
    // Writes a record without going through reservationTake, so it can describe any user, host or
    // process. A pid of 0 is stored as an empty entry and stands for a record that names no
    // process.
    void plant(const QString& user, const QString& since, const QString& host, qint64 pid) {
        IniWrite(ini, kSection, QStringLiteral("User"), user);
        IniWrite(ini, kSection, QStringLiteral("Seit"), since);
        IniWrite(ini, kSection, QStringLiteral("Rechner"), host);
        IniWrite(ini, kSection, QStringLiteral("Prozess"), pid ? QString::number(pid) : QString());
    }
    QString ini;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST(ReservationStaleTest, FiveHoursStillHoldOneMinuteMoreDoesNot) {
    const QDateTime now = at("05.03.2026 14:07:09");
    // The limit of five hours holds in both directions: 19:08:09 is 5 hours and 1 minute ahead and
    // counts as stale, 18:00:00 is not quite 4 hours ahead and still holds. An empty text, a word
    // and a day that does not exist give no date, and a record without one is stale.
    const struct {
        const char* since;
        bool stale;
    } cases[] = {
        {"05.03.2026 09:07:09", false}, // exactly 5 hours
        {"05.03.2026 09:06:09", true},  // 5 hours 1 minute
        {"05.03.2026 14:00:00", false},
        {"05.03.2026 19:08:09", true}, // clocks apart: far in the future
        {"05.03.2026 18:00:00", false},
        {"", true},
        {"gestern", true},
        {"31.02.2026 10:00:00", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reservationIsStale(QString::fromLatin1(c.since), now), c.stale) << c.since;
}

TEST_F(NetWatchReservationTest, FreeFileIsTakenAndRecordedWithHostAndProcess) {
    // The clock stands still, so the time in Seit can be compared byte for byte.
    setClock([] { return at("05.03.2026 14:07:09"); });
    const ReservationResult r = reservationTake(ini, kSection, me());
    EXPECT_EQ(r.outcome, ReservationOutcome::Taken);
    EXPECT_EQ(readBytes(ini),
              QByteArray("[UserJetzt_Verzalen.dat]\r\nUser=Anna\r\nSeit=05.03.2026 14:07:09\r\nRechner=") +
                  QSysInfo::machineHostName().toUtf8() + "\r\nProzess=" +
                  QByteArray::number(QCoreApplication::applicationPid()) + "\r\nLebenszeichen=\r\n");
    // The lock is needed just while the record is read and written; left behind, it would block
    // the next run.
    EXPECT_FALSE(QFile::exists(reservationLockPath(ini) + QStringLiteral(".lock")));
}

TEST_F(NetWatchReservationTest, WhoHoldsTheFileDecidesTheOutcome) {
    const QString host = QSysInfo::machineHostName();
    const QString fresh = QStringLiteral("05.03.2026 12:00:00");
    setClock([] { return at("05.03.2026 14:07:09"); });
    // A record that is not stale can be taken over if user and host match and its process is gone
    // or is the caller itself. "anna" differs from the crashed run in case alone and is still
    // someone else. A record without a host cannot be shown to be the caller's own, so it holds as
    // well.
    const struct {
        const char* what;
        QString user, since, host;
        qint64 pid;
        ReservationOutcome expected;
    } cases[] = {
        {"another user", QStringLiteral("Bert"), fresh, QStringLiteral("rechner-b"), 17,
         ReservationOutcome::HeldByOther},
        {"another user, stale", QStringLiteral("Bert"), QStringLiteral("05.03.2026 09:00:00"),
         QStringLiteral("rechner-b"), 17, ReservationOutcome::Taken},
        {"another user, no date", QStringLiteral("Bert"), QString(), QStringLiteral("rechner-b"), 17,
         ReservationOutcome::Taken},
        {"same name on another host", QStringLiteral("Anna"), fresh, QStringLiteral("rechner-b"), 17,
         ReservationOutcome::HeldByOther},
        {"same name, written without host", QStringLiteral("Anna"), fresh, QString(), 0,
         ReservationOutcome::HeldByOther},
        {"name differs only in case", QStringLiteral("anna"), fresh, host, finishedPid(),
         ReservationOutcome::HeldByOther},
        {"own run that crashed", QStringLiteral("Anna"), fresh, host, finishedPid(),
         ReservationOutcome::Taken},
        {"this very process", QStringLiteral("Anna"), fresh, host, QCoreApplication::applicationPid(),
         ReservationOutcome::Taken},
        {"released", QString(), fresh, QStringLiteral("rechner-b"), 0, ReservationOutcome::Taken},
    };
    for (const auto& c : cases) {
        // Taking also writes Lebenszeichen, which plant() does not touch, so without this an entry
        // of the case before would stay in the file.
        QFile::remove(ini);
        plant(c.user, c.since, c.host, c.pid);
        const ReservationResult r = reservationTake(ini, kSection, me());
        EXPECT_EQ(r.outcome, c.expected) << c.what;
        const ReservationRecord now = reservationRead(ini, kSection);
        // A refusal has to name the holder and leave the record alone; a take replaces user and
        // time by the caller's own.
        if (c.expected == ReservationOutcome::HeldByOther) {
            EXPECT_EQ(r.holder.user, c.user) << c.what;
            EXPECT_EQ(now.user, c.user) << c.what << ": the holder's record stays";
            EXPECT_EQ(now.since, c.since) << c.what;
        } else {
            EXPECT_EQ(now.user, QStringLiteral("Anna")) << c.what;
            EXPECT_EQ(now.since, QStringLiteral("05.03.2026 14:07:09")) << c.what;
        }
    }
}

TEST_F(NetWatchReservationTest, ReleaseClearsOnlyTheOwnRecordAndKeepsSeit) {
    setClock([] { return at("05.03.2026 14:07:09"); });
    ASSERT_EQ(reservationTake(ini, kSection, me()).outcome, ReservationOutcome::Taken);

    ReservationIdentity sameNameOtherRun = me();
    sameNameOtherRun.pid = finishedPid();
    ReservationIdentity otherHost = me();
    otherHost.host = QStringLiteral("rechner-b");
    // The three strangers differ from the holder in one field each: the user, the process, the
    // host. One difference is enough to refuse the release.
    for (const ReservationIdentity& stranger :
         {ReservationIdentity{QStringLiteral("Bert"), me().host, me().pid}, sameNameOtherRun, otherHost}) {
        EXPECT_FALSE(reservationRelease(ini, kSection, stranger)) << stranger.user.toStdString();
        EXPECT_EQ(reservationRead(ini, kSection).user, QStringLiteral("Anna"));
    }
    EXPECT_TRUE(reservationRelease(ini, kSection, me()));
    const ReservationRecord after = reservationRead(ini, kSection);
    EXPECT_TRUE(after.user.isEmpty());
    // The time stays although the user is gone. An empty user alone marks the file as free, and so
    // the second release below finds nothing of its own.
    EXPECT_EQ(after.since, QStringLiteral("05.03.2026 14:07:09"));
    EXPECT_FALSE(reservationRelease(ini, kSection, me())) << "nothing left to release";
}

// Another run's record of a moment ago counts at once, though this run read
// the file within the same second.
TEST_F(NetWatchReservationTest, AnotherRunsRecordOfAMomentAgoCounts) {
    TestClock clock;
    setClock([] { return at("05.03.2026 14:07:09"); });
    ASSERT_EQ(reservationTake(ini, kSection, me()).outcome, ReservationOutcome::Taken);
    ASSERT_TRUE(reservationRelease(ini, kSection, me()));
    // Written past the ini layer, as another program would do it. The release just now left an
    // empty user, so an answer from memory would wrongly show the file as free. The record is 9
    // seconds old and thus far from stale.
    writeBytes(ini, "[UserJetzt_Verzalen.dat]\r\nUser=Bert\r\nSeit=05.03.2026 14:07:00\r\n"
                    "Rechner=rechner-b\r\nProzess=17\r\n");
    const ReservationResult r = reservationTake(ini, kSection, me());
    EXPECT_EQ(r.outcome, ReservationOutcome::HeldByOther);
    EXPECT_EQ(r.holder.user, QStringLiteral("Bert"));
}

TEST_F(NetWatchReservationTest, BusyLockMeansNoDecision) {
    // The record names no user, so the file itself is free and the lock alone stands in the way.
    plant(QString(), QString(), QString(), 0);
    const QString lock = reservationLockPath(ini) + QStringLiteral(".lock");
    // A live holder on another host: not stale for 30 seconds.
    ASSERT_TRUE(writeBytes(lock, "4242\nverzalen\nrechner-b\n"));
    EXPECT_EQ(reservationTake(ini, kSection, me(), 200).outcome, ReservationOutcome::LockUnavailable);
    // Without the lock nothing may be written, so the record must still be without a user.
    EXPECT_TRUE(reservationRead(ini, kSection).user.isEmpty());
    QFile::remove(lock);
}
