// The real program ended by the system as a logout, a shutdown, `kill` or a
// closed terminal end it: an address added and not yet saved is in the file,
// the reservation of the file is released, the process exits with 0. A
// read-only run ends and writes nothing; a question open at that moment is
// answered as Escape answers it.
#include "env/multiuser/NetWatchReservation.h"
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("UserJetzt_Kunden.dat");

// A data folder holding a copy of the sample address file.
struct Folder {
    QString home, data, file;
};

Folder prepare(const QString& hint) {
    Folder f;
    f.home = testenv::freshDir(hint);
    f.data = f.home + QStringLiteral("/Daten");
    QDir().mkpath(f.data);
    f.file = f.data + QStringLiteral("/Kunden.dat");
    writeBytes(f.file, readBytes(testenv::fixture(QStringLiteral("main/Kunden.dat"))));
    return f;
}

// The sample file with one new address after its records, as the program
// saves it: created and changed today, the index after the file's own (1 to
// 3; the new folder's counter is below them), and what was typed into it; an
// empty category is one blank.
QByteArray withNewAddress(const QString& firstName = {}) {
    QStringList fields(37);
    fields[0] = QStringLiteral(" ");
    fields[2] = firstName;
    fields[15] = fields[16] = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    fields[23] = QStringLiteral("4");
    return readBytes(testenv::fixture(QStringLiteral("main/Kunden.dat"))) +
           cp1252::encode(fields.join(u'\t') + QStringLiteral("\r\n"));
}

QString debugLog(const Folder& f) {
    return cp1252::decode(readBytes(f.data + QStringLiteral("/Debug.txt")));
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(folder + u'/' + name));
    return files;
}

class Program {
public:
    ~Program() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished();
    }
    void start(const QStringList& environment, const QStringList& arguments) {
        m_process.setEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(testenv::programPath(), arguments);
        m_process.waitForStarted(10000);
    }
    // The new-address job on the file, offscreen, with the debug log that
    // tells when the job is done.
    bool startWithNewAddress(const Folder& f) {
        start(testenv::childEnvironment(f.home + QStringLiteral("/config"), f.home + QStringLiteral("/data")),
              {QStringLiteral("/OrdnerDat=") + f.data, QStringLiteral("Datei=") + f.file,
               QStringLiteral("makro=NeueAdresse"), QStringLiteral("#debug")});
        return waitUntil(
            [&] { return debugLog(f).contains(QStringLiteral("Timer: Makros out")) || !running(); });
    }
    bool running() { return !processEnded(m_process); }
    qint64 pid() const { return m_process.processId(); }
    void signal(int number) { ::kill(pid_t(pid()), number); }
    // Whether it ended by itself with exit code 0.
    ::testing::AssertionResult endsWithZero() {
        if (!m_process.waitForFinished(30000)) return ::testing::AssertionFailure() << "still running";
        if (m_process.exitStatus() != QProcess::NormalExit)
            return ::testing::AssertionFailure() << "killed by the signal " << output();
        if (m_process.exitCode() != 0)
            return ::testing::AssertionFailure() << "exit code " << m_process.exitCode() << output();
        return ::testing::AssertionSuccess();
    }
    std::string output() { return m_process.readAll().toStdString(); }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

TEST(SessionEndRun, EachSignalSavesTheNewAddressReleasesTheReservationAndExitsWithZero) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const Folder f = prepare(QStringLiteral("signal"));
        const QString netWatch = f.data + QStringLiteral("/NetWatch.ini");
        Program program;
        ASSERT_TRUE(program.startWithNewAddress(f)) << program.output();
        ASSERT_TRUE(program.running()) << program.output();
        ASSERT_EQ(readBytes(f.file), readBytes(testenv::fixture(QStringLiteral("main/Kunden.dat"))))
            << "saved before the end";
        ASSERT_EQ(reservationRead(netWatch, kSection).pid, program.pid()) << "the run holds the file";

        program.signal(signal);
        ASSERT_TRUE(program.endsWithZero());
        EXPECT_EQ(firstDifference(readBytes(f.file), withNewAddress()), "");
        const ReservationRecord after = reservationRead(netWatch, kSection);
        EXPECT_TRUE(after.user.isEmpty()) << after.user.toStdString();
        EXPECT_EQ(after.pid, 0);
        EXPECT_TRUE(debugLog(f).contains(QStringLiteral("Programm-Ende: Daten sichern")));
    }
}

TEST(SessionEndRun, AHangUpThatTheStarterIgnoresKeepsTheProgramRunning) {
    // Started with nohup: the closed terminal is meant not to end it.
    const Folder f = prepare(QStringLiteral("nohup"));
    Program program;
    program.process().setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
    ASSERT_TRUE(program.startWithNewAddress(f)) << program.output();
    program.signal(SIGHUP);
    EXPECT_FALSE(program.process().waitForFinished(1500)) << program.output();
    program.signal(SIGTERM);
    ASSERT_TRUE(program.endsWithZero());
    EXPECT_EQ(firstDifference(readBytes(f.file), withNewAddress()), "");
}

namespace {

// The program on the real display of a test.
class SessionEndOnDisplay : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        ASSERT_TRUE(display.start()) << "Xvfb could not start";
    }
    void start(const Folder& f, const QStringList& more) {
        program.start(
            display.environment(f.home + QStringLiteral("/config"), f.home + QStringLiteral("/data")),
            QStringList{QStringLiteral("/OrdnerDat=") + f.data, QStringLiteral("Datei=") + f.file} + more);
    }
    QString window(const QString& title) {
        return display.waitForWindow(title, [this] { return !program.running(); });
    }
    // Keys to the window as the user types them.
    void keys(const QString& window, const QStringList& keys) { display.keys(window, keys); }
    XDisplay display;
    Program program;
};

} // namespace

TEST_F(SessionEndOnDisplay, AReadOnlyRunEndsAndWritesNothing) {
    const Folder f = prepare(QStringLiteral("held"));
    const QString netWatch = f.data + QStringLiteral("/NetWatch.ini");
    // Another user on another computer holds the file since a minute ago.
    const QString since =
        QDateTime::currentDateTime().addSecs(-60).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    writeBytes(netWatch, cp1252::encode(QStringLiteral("[UserJetzt_Kunden.dat]\r\nUser=Anna\r\nSeit=") +
                                        since + QStringLiteral("\r\nRechner=anderswo\r\nProzess=4242\r\n")));
    start(f, {});
    const QString question = window(QStringLiteral("Datei-Reservierung"));
    ASSERT_FALSE(question.isEmpty()) << program.output();
    // "OK, um das Programm schreibgeschützt zu öffnen": the default is Abbrechen.
    keys(question, {"shift+Tab", "space"});
    const QString main = window(QStringLiteral("Kunden"));
    ASSERT_FALSE(main.isEmpty()) << program.output();
    const QMap<QString, QByteArray> before = snapshot(f.data);

    program.signal(SIGTERM);
    ASSERT_TRUE(program.endsWithZero());
    EXPECT_EQ(snapshot(f.data), before);
    EXPECT_EQ(reservationRead(netWatch, kSection).user, QStringLiteral("Anna"));
}

TEST_F(SessionEndOnDisplay, AQuestionOpenAtTheEndIsAnsweredNoAndTheTypedAddressIsSaved) {
    const Folder f = prepare(QStringLiteral("question"));
    start(f, {QStringLiteral("makro=NeueAdresse"), QStringLiteral("#debug")});
    ASSERT_TRUE(waitUntil(
        [&] { return debugLog(f).contains(QStringLiteral("Timer: Makros out")) || !program.running(); }));
    const QString main = window(QStringLiteral("Kunden"));
    ASSERT_FALSE(main.isEmpty()) << program.output();
    // The first name of the new address, back to the address before it
    // (Page Up) and "Adresse(n) löschen" (Ctrl+Y) for that one.
    keys(main, {"A", "n", "n", "a", "Prior", "ctrl+y"});
    ASSERT_FALSE(window(QStringLiteral("Adresse.n. löschen")).isEmpty()) << program.output();

    program.signal(SIGTERM);
    ASSERT_TRUE(program.endsWithZero());
    EXPECT_EQ(firstDifference(readBytes(f.file), withNewAddress(QStringLiteral("Anna"))), "");
    EXPECT_TRUE(reservationRead(f.data + QStringLiteral("/NetWatch.ini"), kSection).user.isEmpty());
}
