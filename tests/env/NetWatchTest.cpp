/*
 * Plays the reservation of a shared address file through in one process: who holds it, when a
 * claim has gone stale and what the user is asked. NetWatch(1, name) tries to take the file and
 * NetWatch(0, name) gives it back; the record sits in an INI section that the tests also read and
 * write directly, standing in for a second user. A refused claim shows in the globals ReadOnlyMode
 * and HeldFileName, and RestartForWriteAccess later works from the latter. Program end, restart
 * and clock are replaced by hooks, and dialog answers must be queued before the call that asks.
 */
#include "env/multiuser/NetWatch.h"
#include "env/CommandLine.h"
#include "env/ProgramEnd.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatchReservation.h"
#include "env/multiuser/SingleInstance.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Sounds.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>

namespace {
// The open address file as the records would hand it to the environment.
QString DataFilePath;
} // namespace

namespace {

// Thrown in place of ending the process, so control comes back to the test at the point where the
// program would have stopped. Code after that point does not run, just as in a real exit.
struct ProgramEnded {
    int code;
};

// The section name carries the file name in its capitalised form, so each address file has its own
// record within the one INI.
const QString kSection = QStringLiteral("UserJetzt_Verzalen.dat");
const QString kTitle = QStringLiteral("Korvins-Verzalen Datei-Reservierung");

class NetWatchTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The lambda reads DataFilePath at call time, so a test may set the path after SetUp.
        // TearDown does not clear that global; a test that sets it has to empty it again.
        OpenAddressFilePathSourceSet([] { return DataFilePath; });
        m_folders.under(dir());
        // Asked for after the folders are redirected, so that the path follows the test folder.
        ini = netWatchIniPath();
        ReadOnlyMode = 0;
        HeldFileName.clear();
        CommandLineSet({});
        // An empty path means the program's own settings rather than the reservation INI. This
        // makes Bert the user in whose name NetWatch reserves.
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Bert"));
        setProcessEnder([](int code) { throw ProgramEnded{code}; });
        // Returning true reports that the new run was started. The lambda holds this, which is why
        // TearDown has to remove it before the fixture goes away.
        setRestarter([this](const QStringList& arguments) {
            ++restarts;
            restartArguments = arguments;
            return true;
        });
        setClock([] { return CDate(QStringLiteral("05.03.2026 14:07:09")); });
    }
    void TearDown() override {
        setProcessEnder({});
        setRestarter({});
        ReadOnlyMode = 0;
        HeldFileName.clear();
        VerzalenTest::TearDown();
    }
    // Writes the record another user's run would have left. The default time is two hours before
    // the fixed clock of 14:07:09, well inside the five hours after which a claim counts as stale.
    void heldByAnna(const QString& since = QStringLiteral("05.03.2026 12:07:09")) {
        IniWrite(ini, kSection, QStringLiteral("User"), QStringLiteral("Anna"));
        IniWrite(ini, kSection, QStringLiteral("Seit"), since);
        IniWrite(ini, kSection, QStringLiteral("Rechner"), QStringLiteral("rechner-a"));
    }
    QString user() const { return IniRead(ini, kSection, QStringLiteral("User")); }
    QString ini;
    int restarts = 0;
    QStringList restartArguments;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(NetWatchTest, HeldFileAsksWithTheHolderAndOkGivesAReadOnlyRun) {
    heldByAnna();
    scriptedDialogs().answer(vbOK);
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    const DialogCall& box = scriptedDialogs().last();
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.style, 16657);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Korvins-Verzalen (Verzalen.dat) wird seit ")));
    EXPECT_TRUE(
        box.text.contains(QStringLiteral(" von Anna genutzt.\r\n\r\nWählen Sie bitte ...\r\n\r\nOK, um das "
                                         "Programm schreibgeschützt zu öffnen.\r\n\r\nAbbrechen, um das "
                                         "Programm nicht zu starten.\r\n")))
        << box.text.toStdString();
    EXPECT_EQ(ReadOnlyMode, -1);
    // The name is kept because RestartForWriteAccess needs it to look up whether the holder has
    // left.
    EXPECT_EQ(HeldFileName, QStringLiteral("Verzalen.dat"));
    // A read-only run neither takes nor releases.
    NetWatch(0, QStringLiteral("Verzalen.dat"));
    EXPECT_EQ(user(), QStringLiteral("Anna"));
    EXPECT_EQ(IniRead(ini, kSection, QStringLiteral("Seit")), QStringLiteral("05.03.2026 12:07:09"));
}

// Cancel leads to one dialog or two: with Benachrichtigen at 1 an input box follows and its text
// is stored for the holder, with 0 the program ends at once. An empty input stores neither text
// nor recipient.
TEST_F(NetWatchTest, CancelEndsTheProgramAndMayLeaveAMessage) {
    const struct {
        const char* notify;
        bool asked;
        QString answer;
        QString stored;
    } cases[] = {
        {"0", false, {}, {}},
        {"1", true, QString(), QString()},
        {"1", true, QStringLiteral("Bitte schließen"), QStringLiteral("Bitte schließen")},
    };
    for (const auto& c : cases) {
        // Starts from an empty INI, or the message and the switch of the previous case would still
        // be there.
        QFile::remove(ini);
        heldByAnna();
        IniWrite(ini, QStringLiteral("Allgemein"), QStringLiteral("Benachrichtigen"),
                 QString::fromLatin1(c.notify));
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbCancel);
        // Answers are used up in the order they are queued: first Cancel for the message box, then
        // the text for the input box.
        if (c.asked) scriptedDialogs().answerText(c.answer);
        ReadOnlyMode = 0;
        EXPECT_THROW(NetWatch(1, QStringLiteral("Verzalen.dat")), ProgramEnded) << c.notify;
        // The flag is already set when the ender throws, so a release during shutdown would leave
        // Anna's record alone, as it does in any read-only run.
        EXPECT_EQ(ReadOnlyMode, -1);
        EXPECT_EQ(scriptedDialogs().calls().size(), c.asked ? 2u : 1u);
        if (c.asked) {
            const DialogCall& input = scriptedDialogs().last();
            EXPECT_EQ(input.kind, QStringLiteral("InputBox"));
            EXPECT_EQ(input.text, QStringLiteral("Bitte geben Sie eine Nachricht für Anna ein."));
        }
        EXPECT_EQ(IniRead(ini, QStringLiteral("Nachricht"), QStringLiteral("Text")), c.stored);
        EXPECT_EQ(IniRead(ini, QStringLiteral("Nachricht"), QStringLiteral("User")),
                  c.stored.isEmpty() ? QString() : QStringLiteral("Anna"));
        EXPECT_EQ(user(), QStringLiteral("Anna"));
    }
}

TEST_F(NetWatchTest, FreeStaleOrSwitchedOff) {
    // Stale: taken without a question.
    heldByAnna(QStringLiteral("05.03.2026 09:06:09"));
    // Anna's claim dates from 09:06:09 and the clock says 14:07:09, which makes it five hours and
    // one minute old. No answer is queued because no dialog is expected.
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    EXPECT_EQ(ReadOnlyMode, 0);
    EXPECT_EQ(user(), QStringLiteral("Bert"));
    NetWatch(0, QStringLiteral("Verzalen.dat"));
    EXPECT_EQ(user(), QString());

    // Switched off: nothing is written either way.
    QFile::remove(ini);
    // The switch stands in the shared reservation INI, not in the user's own settings.
    IniWrite(ini, QStringLiteral("Allgemein"), QStringLiteral("NoNetWatch"), QStringLiteral("1"));
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    EXPECT_FALSE(IniSectionsList(ini, QStringLiteral(";")).contains(kSection));
    EXPECT_EQ(ReadOnlyMode, 0);
}

// NetWatch changes the caller's variable and builds the section name from the changed form. Runs
// that spell the name in different case therefore meet in the same record.
TEST_F(NetWatchTest, FileNameIsCapitalisedInPlace) {
    QString name = QStringLiteral("meine adressen.dat");
    NetWatch(1, name);
    EXPECT_EQ(name, QStringLiteral("Meine Adressen.dat"));
    EXPECT_EQ(IniRead(ini, QStringLiteral("UserJetzt_Meine Adressen.dat"), QStringLiteral("User")),
              QStringLiteral("Bert"));
}

TEST_F(NetWatchTest, RestartOfferComesOnceTheHolderHasLeft) {
    heldByAnna();
    scriptedDialogs().answer(vbOK);
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    // Drops the dialog from opening the file, so the counts below cover the restart offer alone.
    scriptedDialogs().clear();

    RestartForWriteAccess();
    EXPECT_TRUE(scriptedDialogs().calls().empty()) << "the holder is still there";

    // An emptied User is what a release leaves behind; the section itself may stay.
    IniWrite(ini, kSection, QStringLiteral("User"), QString());
    scriptedDialogs().answer(vbNo);
    RestartForWriteAccess();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(
        scriptedDialogs().last().text,
        QStringLiteral("Korvins-Verzalen (Verzalen.dat) wird nicht mehr von anderen Usern genutzt.\r\n\r\n"
                       "Möchten Sie das Programm neu starten um auch Schreibrechte zu erlangen?"));
    EXPECT_EQ(scriptedDialogs().last().style, 16676);
    // Answering No forgets the name, and that is what keeps the next call silent.
    EXPECT_TRUE(HeldFileName.isEmpty());
    RestartForWriteAccess();
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u) << "never again after No";

    // Puts the name back by hand, because the No above ended the waiting and the Yes branch needs
    // a file to wait for.
    HeldFileName = QStringLiteral("Verzalen.dat");
    scriptedDialogs().answer(vbYes);
    EXPECT_THROW(RestartForWriteAccess(), ProgramEnded);
    EXPECT_EQ(restarts, 1);

    IniWrite(ini, QStringLiteral("Allgemein"), QStringLiteral("NoUnlockWatch"), QStringLiteral("1"));
    RestartForWriteAccess();
    // Still the two questions from No and Yes: with NoUnlockWatch set, the last call adds none.
    EXPECT_EQ(scriptedDialogs().calls().size(), 2u);
}

TEST_F(NetWatchTest, RestartAfterFolderMoveReleasesCountsAndStartsAgain) {
    DataFilePath = DataFolder() + QStringLiteral("/Verzalen.dat");
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    ASSERT_EQ(user(), QStringLiteral("Bert"));
    // One hour before the fixed clock, so the run that is ending adds 60 minutes to the
    // statistics.
    IniWrite({}, {}, QStringLiteral("Stat_StartLast"), QStringLiteral("05.03.2026 13:07:09"));
    EXPECT_THROW(RestartAfterFolderMove(), ProgramEnded);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(restartArguments, QStringList()) << "the new run takes its folder from the key";
    EXPECT_EQ(user(), QString()) << "released before the new run starts";
    EXPECT_EQ(IniRead({}, {}, QStringLiteral("Stat_RunMinutes")), QStringLiteral("60"));

    // A restart that cannot start: the run goes on, reserved again, and is told.
    setRestarter([](const QStringList&) { return false; });
    // The first call left the record empty, so finding Bert in it afterwards shows that the failed
    // restart reserved the file anew.
    EXPECT_THROW(RestartAfterFolderMove(), VbError);
    EXPECT_EQ(user(), QStringLiteral("Bert"));
    DataFilePath.clear();
    // The run that went on listens as the running copy again; the next test
    // starts without it.
    instanceServerStop();
}

// When the lock on the reservation INI cannot be had, the holder is unknown. The run then opens
// read-only without writing a record, and with no name kept there is no later restart offer.
TEST_F(NetWatchTest, ReservationThatCannotBeCheckedGivesAReadOnlyRun) {
    const QString lock = reservationLockPath(ini) + QStringLiteral(".lock");
    // Held by a run on another host, fresh: not taken over within the wait.
    ASSERT_TRUE(writeBytes(lock, "4242\nverzalen\nrechner-b\n"));
    scriptedDialogs().answer(vbOK);
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    QFile::remove(lock);
    EXPECT_EQ(ReadOnlyMode, -1);
    EXPECT_TRUE(HeldFileName.isEmpty()) << "no holder to wait for";
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(
        QStringLiteral("Das Programm wird schreibgeschützt geöffnet.")));
    EXPECT_EQ(user(), QString());
}

TEST_F(NetWatchTest, RunningHolderKeepsItsFileBeyondFiveHours) {
    QDateTime clock = CDate(QStringLiteral("05.03.2026 08:00:00"));
    // Captured by reference, so assigning to clock moves the time for all later calls.
    setClock([&clock] { return clock; });
    NetWatch(1, QStringLiteral("Verzalen.dat"));
    ASSERT_EQ(user(), QStringLiteral("Bert"));
    const auto alive = [this] { return IniRead(ini, kSection, QStringLiteral("Lebenszeichen")); };

    clock = clock.addSecs(5 * 60);
    // In a run that holds the file, this same call renews the sign of life instead of offering a
    // restart. Five minutes after the claim is too early for that; at 12:00 it is due.
    RestartForWriteAccess();
    EXPECT_EQ(alive(), QString()) << "not before ten minutes";
    clock = CDate(QStringLiteral("05.03.2026 12:00:00"));
    RestartForWriteAccess();
    EXPECT_EQ(alive(), QStringLiteral("05.03.2026 12:00:00"));
    // The sign of life goes into its own key, so the time of the original claim survives.
    EXPECT_EQ(IniRead(ini, kSection, QStringLiteral("Seit")), QStringLiteral("05.03.2026 08:00:00"));

    const ReservationIdentity anna{QStringLiteral("Anna"), QStringLiteral("rechner-a"), 77};
    clock = CDate(QStringLiteral("05.03.2026 13:01:00"));
    EXPECT_EQ(reservationTake(ini, kSection, anna).outcome, ReservationOutcome::HeldByOther)
        << "Seit is older than five hours, the sign of life is not";
    clock = CDate(QStringLiteral("05.03.2026 17:01:00"));
    EXPECT_EQ(reservationTake(ini, kSection, anna).outcome, ReservationOutcome::Taken)
        << "no sign of life for five hours: the run is gone";

    // The old holder's next sign does not win the file back.
    clock = clock.addSecs(60);
    RestartForWriteAccess();
    EXPECT_EQ(user(), QStringLiteral("Anna"));
    // The takeover dropped Bert's sign from 12:00, and his late call must not write one into
    // Anna's record.
    EXPECT_EQ(alive(), QString());
}

// Staleness is measured from the later usable time of since and alive. At 14:07:09 a claim from
// 08:00 is over six hours old, but a sign from 13:00 keeps it fresh, while one from 09:00 is
// itself past five hours. Text that is no date is ignored, leaving since to decide.
TEST(ReservationStaleTest, LatestSignOfLifeCounts) {
    const QDateTime now = CDate(QStringLiteral("05.03.2026 14:07:09"));
    const struct {
        const char* since;
        const char* alive;
        bool stale;
    } cases[] = {
        {"05.03.2026 08:00:00", "", true},
        {"05.03.2026 08:00:00", "05.03.2026 13:00:00", false},
        {"05.03.2026 08:00:00", "05.03.2026 09:00:00", true},
        {"05.03.2026 08:00:00", "kein Datum", true},
        {"05.03.2026 13:00:00", "", false},
    };
    for (const auto& c : cases) {
        ReservationRecord r;
        r.since = QString::fromLatin1(c.since);
        r.alive = QString::fromLatin1(c.alive);
        EXPECT_EQ(reservationIsStale(r, now), c.stale) << c.since << " / " << c.alive;
    }
}
