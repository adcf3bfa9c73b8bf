/*
 * Checks a lock that guards a shared file through a second file beside it, named with ".lock"
 * added. The lock file says who holds it, by process id and host, and its file time gives its age;
 * from these a waiting process decides whether to take it over. Some tests use two FileLock
 * objects in one process, others plant a lock file by hand, and one starts two child processes
 * that run the FileLockIncrement role on a common counter.
 */
#include "platform/FileLock.h"
#include "support/ChildRole.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The parent passes the counter's path to its children in this environment variable. A child that
// finds it empty ends with 1, which the parent sees as a failure.
constexpr const char* kCounterVariable = "VERZALEN_LOCK_TEST_COUNTER";

// The counter's value; -1 when the file is missing or holds no number.
int readCounter(const QString& path) {
    bool ok = false;
    const int value = readBytes(path).trimmed().toInt(&ok);
    return ok ? value : -1;
}

// A lock file as another holder would have left it.
void plantLockFile(const QString& lockPath, qint64 pid, const QString& host, qint64 ageSeconds) {
    // Process id, program name and host on a line each, the order in which a held lock is read
    // back further down.
    ASSERT_TRUE(writeBytes(lockPath, QByteArray::number(pid) + "\nverzalen\n" + host.toUtf8() + "\n"));
    if (ageSeconds > 0) {
        const time_t then = time(nullptr) - ageSeconds;
        // The access time comes first, then the modification time; both are moved into the past.
        const struct timeval times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(lockPath).constData(), times), 0);
    }
}

qint64 pidOfAFinishedProcess() {
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

} // namespace

// The child of TwoProcessesNeverLoseAnIncrement: adds 1 to the counter 500
// times, each under the lock.
TEST_CHILD_ROLE(FileLockIncrement) {
    const QString counter = qEnvironmentVariable(kCounterVariable);
    if (counter.isEmpty()) return 1;
    for (int i = 0; i < 500; ++i) {
        // Made anew in each round, so that the destructor releases the lock at the end of the
        // round and also on an early return.
        FileLock lock(counter);
        if (!lock.lock(60000)) {
            ADD_FAILURE() << "lock not taken at increment " << i;
            return 1;
        }
        // Reading and writing back must both happen under the lock. Otherwise both children could
        // read 7 and both write 8, and one increment would be gone.
        const int value = readCounter(counter);
        if (value < 0) {
            ADD_FAILURE() << "no counter at increment " << i;
            return 1;
        }
        if (!writeBytes(counter, QByteArray::number(value + 1))) return 1;
    }
    return 0;
}

class FileLockTest : public VerzalenTest {};

TEST_F(FileLockTest, TwoProcessesNeverLoseAnIncrement) {
    const QString counter = dir() + "/Zaehler.dat";
    ASSERT_TRUE(writeBytes(counter, "0"));
    QProcess children[2];
    // Both children are started before the first is waited for, so that they compete for the lock.
    for (auto& child : children)
        testenv::startChild(child, QStringLiteral("FileLockIncrement"),
                            {{QString::fromLatin1(kCounterVariable), counter}});
    for (auto& child : children) {
        ASSERT_TRUE(child.waitForFinished(100000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    }
    // Two children with 500 increments each, from 0; any smaller number means a lost one.
    EXPECT_EQ(readCounter(counter), 1000);
    EXPECT_FALSE(QFile::exists(counter + ".lock"));
}

TEST_F(FileLockTest, SecondHolderWaitsUntilTheFirstLetsGo) {
    const QString shared = dir() + "/Reservierung.dat";
    FileLock first(shared);
    ASSERT_TRUE(first.lock());
    EXPECT_TRUE(first.isLocked());
    EXPECT_TRUE(QFile::exists(first.lockFilePath()));
    {
        FileLock second(shared);
        // The first object still holds the lock, so this attempt has to give up when its waiting
        // time is over.
        EXPECT_FALSE(second.lock(100));
        EXPECT_FALSE(second.isLocked());
        first.unlock();
        EXPECT_TRUE(second.lock(100));
    }
    // Released by the destructor.
    EXPECT_FALSE(QFile::exists(shared + ".lock"));
    // An object that has let go can take the lock again.
    EXPECT_TRUE(first.lock(100));
}

TEST_F(FileLockTest, HeldLockCarriesPidHostAndAnFlock) {
    const QString shared = dir() + "/Zaehler.dat";
    FileLock lock(shared);
    ASSERT_TRUE(lock.lock());
    QFile file(shared + ".lock");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The closing line feed leaves an empty part after the split, hence at least three and not
    // exactly three.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].toLongLong(), QCoreApplication::applicationPid());
    EXPECT_EQ(QString::fromUtf8(lines[2]), QSysInfo::machineHostName());
    // Another descriptor of this host cannot take the flock while it is held.
    EXPECT_EQ(::flock(file.handle(), LOCK_EX | LOCK_NB), -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
}

TEST_F(FileLockTest, StaleLocksAreTakenOverLiveOnesAreNot) {
    const QString shared = dir() + "/Zaehler.dat";
    const QString lockPath = shared + ".lock";
    const struct {
        const char* what;
        qint64 pid;
        QString host;
        qint64 ageSeconds;
        bool expectLock;
    } cases[] = {
        {"process of this host that is gone", pidOfAFinishedProcess(), QSysInfo::machineHostName(), 0, true},
        {"other host, older than the stale time", 4242, QStringLiteral("anderer-rechner"), 120, true},
        {"other host, fresh", 4242, QStringLiteral("anderer-rechner"), 0, false},
    };
    // Whether a process id is alive can be checked only on its own host, so there a dead holder
    // loses even a fresh lock. For another host the age decides: 120 seconds is enough to take
    // over, 0 is not.
    for (const auto& c : cases) {
        QFile::remove(lockPath);
        plantLockFile(lockPath, c.pid, c.host, c.ageSeconds);
        FileLock lock(shared);
        EXPECT_EQ(lock.lock(300), c.expectLock) << c.what;
    }
    // The last case is refused, so its planted lock file is still there.
    QFile::remove(lockPath);
}

TEST_F(FileLockTest, LiveHolderOfThisHostIsNeverBrokenByAge) {
    const QString shared = dir() + "/Zaehler.dat";
    FileLock holder(shared);
    ASSERT_TRUE(holder.lock());
    // An hour is far beyond the 120 seconds at which another host's lock was taken over above. The
    // holder is this very process and alive, so its age must not count.
    const time_t then = time(nullptr) - 3600;
    const struct timeval times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(holder.lockFilePath()).constData(), times), 0);
    FileLock other(shared);
    EXPECT_FALSE(other.lock(200));
    EXPECT_TRUE(QFile::exists(holder.lockFilePath()));
}

TEST_F(FileLockTest, MissingFolderFailsAtOnceInsteadOfWaiting) {
    QElapsedTimer timer;
    timer.start();
    FileLock lock(dir() + "/fehlt/Zaehler.dat");
    // Waiting out the full 20000 would break the limit of 10000 below, so passing shows that the
    // missing folder ended the attempt early.
    EXPECT_FALSE(lock.lock(20000));
    EXPECT_LT(timer.elapsed(), 10000);
}
