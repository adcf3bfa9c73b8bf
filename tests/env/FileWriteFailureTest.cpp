// A write that did not take is told naming the file: a box where someone
// answers (at once for the user's own command, else once the event loop
// runs, once per file), the error output and the debug log where nobody
// does; a run that ends by itself after one ends with exit status 1. The
// writers that had no word for it: the counts of the run statistics, the
// registry stand-in, the write test of the read-only check and the file
// reservation.
#include "env/FileWriteFailure.h"
#include "env/CommandLine.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/IniWriteFailure.h"
#include "env/ProgramEnd.h"
#include "env/RegistryValue.h"
#include "env/RunState.h"
#include "env/Statistics.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "platform/Codec.h"
#include "platform/Registry.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"
#include "support/HomeRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <unistd.h>

namespace {

// What the process writes to its error output while one lives.
class ErrorOutput {
public:
    explicit ErrorOutput(const QString& file) : m_file(file) {
        std::fflush(stderr);
        m_saved = ::dup(2);
        std::FILE* f = std::fopen(QFile::encodeName(file).constData(), "w");
        ::dup2(::fileno(f), 2);
        std::fclose(f);
    }
    ~ErrorOutput() { restore(); }
    QString text() {
        restore();
        return QString::fromUtf8(readBytes(m_file));
    }

private:
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QString m_file;
    int m_saved = -1;
};

class FileWriteFailureTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FoldersInit();
    }
    void TearDown() override {
        ReadOnlyMode = 0;
        RunAttendanceSet(RunAttendance::Attended);
        CommandLineSet({});
        ShellTest::TearDown();
    }
    // The boxes shown once the program is back in its event loop.
    const std::vector<DialogCall>& boxes() const {
        QCoreApplication::processEvents();
        return scriptedDialogs().calls();
    }
    // A folder stands where the file goes: no write takes, for root too.
    static QString blocked(const QString& path) {
        QFile::remove(path);
        QDir().mkpath(path);
        return path;
    }
};

} // namespace

TEST_F(FileWriteFailureTest, ABoxWhereSomeoneAnswersAtOnceForACommandOtherwiseOncePerFile) {
    const QString a = dir() + QStringLiteral("/a.txt"), b = dir() + QStringLiteral("/b.txt");
    const QString c = dir() + QStringLiteral("/c.txt");
    for (int i = 0; i < 4; ++i)
        scriptedDialogs().answer(vbOK);
    FileWriteFailed(a, QStringLiteral("A »") + a + QStringLiteral("«"), QStringLiteral("T"),
                    FailureBox::Later);
    FileWriteFailed(a, QStringLiteral("A again"), QStringLiteral("T"), FailureBox::Later);
    FileWriteFailed(c, QStringLiteral("C"), QStringLiteral("U"), FailureBox::Later);
    EXPECT_TRUE(scriptedDialogs().calls().empty()) << "a later box came inside the write";
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("T"));
    EXPECT_TRUE(boxes()[0].text.contains(a));
    EXPECT_EQ(boxes()[1].text, QStringLiteral("C")) << "not in the order of the failures";
    // The user's own command is answered every time it fails.
    FileWriteFailed(b, QStringLiteral("B"), QStringLiteral("T"), FailureBox::AtOnce);
    FileWriteFailed(b, QStringLiteral("B"), QStringLiteral("T"), FailureBox::AtOnce);
    EXPECT_EQ(boxes().size(), 4u);
    EXPECT_TRUE(FileWriteFailureTold(a) && FileWriteFailureTold(b));
    EXPECT_TRUE(RunFailureNoted());
}

TEST_F(FileWriteFailureTest, WhereNobodyAnswersEachFileGoesToTheErrorOutputAndTheLogOnce) {
    const QString a = dir() + QStringLiteral("/a.txt");
    RunAttendanceSet(RunAttendance::EndsAlone);
    DebugModeSet(true);
    ErrorOutput output(dir() + QStringLiteral("/stderr.txt"));
    for (const FailureBox box : {FailureBox::AtOnce, FailureBox::Later, FailureBox::AtOnce})
        FileWriteFailed(a, QStringLiteral("Die Datei »") + a + QStringLiteral("«~ließ sich nicht schreiben."),
                        QStringLiteral("T"), box);
    const QString told = output.text();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(told, QStringLiteral("Die Datei »") + a + QStringLiteral("« ließ sich nicht schreiben.\n"));
    const QString log = cp1252::decode(readBytes(DebugLogPath()));
    EXPECT_EQ(log.count(QStringLiteral("« ließ sich nicht schreiben.")), 1) << log.toStdString();
    DebugModeSet(false);
}

TEST_F(FileWriteFailureTest, TheExitStatusShowsAToldFailureOnlyInARunThatEndsByItself) {
    const struct {
        bool failed;
        RunAttendance attendance;
        int code;
    } cases[] = {
        {false, RunAttendance::Attended, 0}, {false, RunAttendance::EndsAlone, 0},
        {false, RunAttendance::Alone, 0},    {true, RunAttendance::Attended, 0},
        {true, RunAttendance::EndsAlone, 1}, {true, RunAttendance::Alone, 1},
    };
    for (const auto& c : cases) {
        FileWriteFailuresReset();
        RunAttendanceSet(c.attendance);
        if (c.failed) RunFailureNote();
        EXPECT_EQ(ProgramEndExitCode(), c.code) << c.failed << " " << int(c.attendance);
    }
    // The idle end of an attended run ends by itself too.
    RunAttendanceSet(RunAttendance::Attended);
    RunFailureNote();
    const EndingAlone alone;
    EXPECT_EQ(ProgramEndExitCode(), 1);
}

TEST_F(FileWriteFailureTest, AnErrorToldToNobodyCountsAsAFailureOfTheRun) {
    ErrorOutput output(dir() + QStringLiteral("/stderr.txt"));
    UnattendedMessage(QStringLiteral("Fehler"), false);
    EXPECT_EQ(output.text(), QStringLiteral("Fehler\n"));
    EXPECT_TRUE(RunFailureNoted());
}

TEST_F(FileWriteFailureTest, ARunCountThatCannotBeStoredIsToldAsASettingNotStored) {
    blocked(familyIni());
    scriptedDialogs().answer(vbOK);
    StartupStatistics();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].text.contains(QStringLiteral("»") + familyIni() + QStringLiteral("«")));
    EXPECT_TRUE(boxes()[0].text.contains(QStringLiteral("Eintrag »Stat_Starts«")))
        << boxes()[0].text.toStdString();
}

TEST_F(FileWriteFailureTest, ARegistryValueThatCannotBeStoredIsToldAsASettingNotStored) {
    const QString registry = blocked(registry::filePath());
    scriptedDialogs().answer(vbOK);
    EXPECT_EQ(RegistryValueSet(QString(), QStringLiteral("Dir"), QStringLiteral("/opt/x")),
              QStringLiteral("???"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].text.contains(QStringLiteral("»") + registry + QStringLiteral("«")))
        << boxes()[0].text.toStdString();
}

namespace {

// The reservation of the open file taken and released while NetWatch.ini
// cannot be replaced: each time the user learns that others see the file
// otherwise than it is.
class ReservationUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        // Decided before: its first use would store the mode.
        DebugModeSet(false);
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Bert"));
        const QString ini = netWatchIniPath();
        const QString section = QStringLiteral("UserJetzt_Verzalen.dat");
        scriptedDialogs().answer(vbOK);
        {
            faults::Armed armed;
            NetWatch(1, QStringLiteral("Verzalen.dat"));
        }
        EXPECT_EQ(ReadOnlyMode, 0) << "the run goes on writing, unreserved";
        QCoreApplication::processEvents();
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Korvins-Verzalen Datei-Reservierung"));
        EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("ließ sich nicht in »") + ini +
                                                           QStringLiteral("« schreiben")))
            << scriptedDialogs().last().text.toStdString();

        FileWriteFailuresReset();
        NetWatch(1, QStringLiteral("Verzalen.dat"));
        ASSERT_EQ(IniRead(ini, section, QStringLiteral("User")), QStringLiteral("Bert"));
        scriptedDialogs().answer(vbOK);
        {
            faults::Armed armed;
            NetWatch(0, QStringLiteral("Verzalen.dat"));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
        EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("»") + ini +
                                                           QStringLiteral("« ließ sich nicht aufheben")))
            << scriptedDialogs().last().text.toStdString();
        EXPECT_EQ(IniRead(ini, section, QStringLiteral("User")), QStringLiteral("Bert"));
        // Once the file takes writes again, the release goes through without a word.
        NetWatch(0, QStringLiteral("Verzalen.dat"));
        EXPECT_EQ(IniRead(ini, section, QStringLiteral("User")), QString());
        EXPECT_EQ(scriptedDialogs().calls().size(), 2u);
    }
};
TEST_CHILD_ROLE(ReservationUnderFaults) {
    return testenv::runFixture<ReservationUnderFaults>();
}

// The write test of the read-only check while the family INI cannot be
// replaced: the run goes read-only, which a run that ends by itself says on
// the error output; the window's caption says it where someone looks.
class WriteTestUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        DebugModeSet(false);
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), QStringLiteral("1"));
        const QString ini = ConfigFolder() + QStringLiteral("/Korvin.ini");
        for (const RunAttendance attendance : {RunAttendance::Attended, RunAttendance::EndsAlone}) {
            FileWriteFailuresReset();
            RunAttendanceSet(attendance);
            ErrorOutput output(faults::folder() + QStringLiteral(".stderr"));
            {
                faults::Armed armed;
                ReadOnlyCheck();
            }
            EXPECT_EQ(ReadOnlyMode, -1);
            const bool said =
                output.text().contains(QStringLiteral("»") + ini +
                                       QStringLiteral("« ließ sich nicht schreiben: Das Programm arbeitet in "
                                                      "diesem Lauf nur mit Leserechten"));
            EXPECT_EQ(said, attendance != RunAttendance::Attended);
            EXPECT_EQ(ProgramEndExitCode(), said ? 1 : 0);
            QCoreApplication::processEvents();
            EXPECT_TRUE(scriptedDialogs().calls().empty());
            ReadOnlyMode = 0;
        }
        RunAttendanceSet(RunAttendance::Attended);
    }
};
TEST_CHILD_ROLE(WriteTestUnderFaults) {
    return testenv::runFixture<WriteTestUnderFaults>();
}

} // namespace

TEST(FileWriteFailureFaults, AReservationNotStoredOrNotReleasedIsSaid) {
    EXPECT_NE(faults::run(QStringLiteral("ReservationUnderFaults"), {"rename", "EIO", 0}), QString());
}

TEST(FileWriteFailureFaults, AWriteTestThatFailsInARunThatEndsByItselfIsSaid) {
    EXPECT_NE(faults::run(QStringLiteral("WriteTestUnderFaults"), {"rename", "EIO", 0}), QString());
}
