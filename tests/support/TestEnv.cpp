/*
 * Resets the process-wide state around a test and builds what its child processes start with.
 * SetUp clears the scripted answers, clocks and modal handler before it makes the test's folder;
 * TearDown reports answers left in the queue and takes the hooks out again, so none outlives its
 * test. The folders hang below root(), which is defined beside main.
 */
#include "TestEnv.h"

#include "ScriptedDialogs.h"
#include "env/IniWriteFailure.h"
#include "env/RunState.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <atomic>

namespace testenv {

QTemporaryDir& root();

// The counter is shared by the whole binary, so a repeated hint still gets a folder of its own:
// "t" and then "child" give t-1 and child-2.
QString freshDir(const QString& hint) {
    static std::atomic<int> counter{0};
    const QString path = root().filePath(QStringLiteral("%1-%2").arg(hint).arg(++counter));
    QDir().mkpath(path);
    return path;
}

QString fixturesDir() {
    return QStringLiteral(VERZALEN_FIXTURES);
}
QString fixture(const QString& relativePath) {
    return QDir(fixturesDir()).filePath(relativePath);
}
QString programPath() {
    return QStringLiteral(VERZALEN_EXE);
}

// An empty argument leaves the inherited XDG variable alone, which in a test binary is the folder
// main has set.
QProcessEnvironment childProcessEnvironment(const QString& configHome, const QString& dataHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!configHome.isEmpty()) env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    if (!dataHome.isEmpty()) env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    return env;
}

QStringList childEnvironment(const QString& configHome, const QString& dataHome) {
    return childProcessEnvironment(configHome, dataHome).toStringList();
}

} // namespace testenv

void VerzalenTest::SetUp() {
    scriptedDialogs().clear();
    // Each test is a run of its own for what is told once per run.
    IniWriteFailureReset();
    RunAttendanceSet(RunAttendance::Attended);
    setClock({});
    setSteadyClock({});
    setModalHandler({});
    // A fixture that runs a child role has no test of its own.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = testenv::freshDir(test ? QString::fromUtf8(test->name()) : QStringLiteral("child"));
}

void VerzalenTest::TearDown() {
    // Checked here because the clear() of the next SetUp would drop the leftovers unnoticed.
    EXPECT_EQ(scriptedDialogs().pending(), 0) << "answers queued for dialogs that never came";
    setClock({});
    setSteadyClock({});
    setModalHandler({});
}
