/*
 * Drives the synchronising of two address files, from loading through the plan to the real run,
 * mostly by comparing whole files byte for byte. The usual path is to write A and B, load them as
 * a pair, queue the answers to the coming dialogs, run, and read the files back. Answers have to
 * be queued first, because the run asks its questions while it works. Cases with failing file
 * calls are fixtures with a body of their own, started by role name from the SyncFaults tests. Two
 * helpers of the base fixture serve these and ordinary tests alike.
 */
#include "maintenance/SyncFiles.h"
#include "MaintenanceFixture.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "env/multiuser/NetWatchReservation.h"
#include "maintenance/SyncRun.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using recordlines::make;

namespace {

// Field 23 holds the index that pairs two addresses, field 16 the date that decides which is
// newer. The log names an address by index, field 2 and field 1: "#00001 Eva Alt". `extra` fills
// field 11, so two versions can differ while index, name and day agree.
QString person(const QString& index, const QString& name, const QString& changed, const QString& extra = {}) {
    return make({{1, name}, {2, "Eva"}, {11, extra}, {16, changed}, {23, index}});
}

// Written files and expected files both come from here, so one comparison covers title, encoding
// and line ends. With `lastLineEnd` false the file stops right after the last address, without CR
// LF.
QByteArray fileBytes(const QString& title, const QStringList& lines, bool lastLineEnd = true) {
    QStringList all = lines;
    if (!title.isEmpty()) all.prepend(title);
    QByteArray bytes = cp1252::encode(all.join(QStringLiteral("\r\n")));
    if (lastLineEnd) bytes += "\r\n";
    return bytes;
}

// `log` is what the plan lists; the real run adds one closing line. In `options` the first number
// governs missing addresses, the second changed ones: 0 copies nothing, 1 from A to B, 2 from B to
// A, 3 both ways. `newA` and `newB` leave out the title line.
struct GoldenCase {
    const char* what;
    QStringList a;
    QStringList b;
    SyncOptions options;
    QStringList log;
    QStringList newA; // the files after the run
    QStringList newB;
};

} // namespace

class SyncFilesTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        QDir().mkpath(dir() + "/a");
        QDir().mkpath(dir() + "/b");
        pathA = dir() + "/a/Adressen.dat";
        pathB = dir() + "/b/Kunden.dat";
        // Backup names carry date and time to the minute. With the clock standing still, the name
        // a test computes equals the one the run uses, even if the real minute changes in between.
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(19, 7)); });
    }
    void TearDown() override {
        setClock({});
        MaintenanceTest::TearDown();
    }
    void files(const QStringList& a, const QStringList& b, bool lastLineEndB = true) {
        writeBytes(pathA, fileBytes("..Titel A", a));
        writeBytes(pathB, fileBytes("..Titel B", b, lastLineEndB));
    }
    // Runs the pair and expects the refusal for file B, `why` the middle of
    // its message: one message box, no backup question, both files and both
    // folders as they were.
    void expectRefusedAndNothingWritten(const char* why);
    // Runs a pair of which only A needs writing while B's backup cannot be
    // made (`why` in the message): the message naming B's folder before
    // anything is written; "Nein" leaves everything as it was, "Ja" goes on
    // with A's backup alone. No error dialog either way.
    void expectBackupOfBSaidBeforeAnyWrite(const QString& why);

    // The names in the folders of both files, hidden ones too.
    QStringList folderListing() const {
        // Comparing two such lists finds a backup or temporary file left behind, but not changed
        // content; the callers compare the bytes for that.
        QStringList names;
        for (const QString& path : {pathA, pathB})
            names += QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);
        return names;
    }

    QString pathA;
    QString pathB;
};

// Preview and run are held against the same expected log, so they can't drift apart. In "A newer
// replaces B" index 1 goes from A to B (05.01. against 01.01.2024) and index 2 from B to A
// (01.01.2024 against 01.12.2023). The tie keeps both versions although field 11 differs, as
// 01.02.2024 and 1.2.2024 are one day. A log with a missing address ends in two blank lines, one
// with changed addresses or a bad date in one.
TEST_F(SyncFilesTest, GoldenCasesPreviewEqualsTheRealRun) {
    const QString a1 = person("1", "Alt", "01.01.2024");
    const QString a1new = person("1", "Neu", "05.01.2024");
    const QString b2 = person("2", "Bert", "01.01.2024");
    const QString b2old = person("2", "Bert", "01.12.2023", "alt");
    const QString a3 = person("3", "Cora", "01.02.2024");
    const QString a3sameDay = person("3", "Cora", "1.2.2024", "andere Fassung");
    const QString bad = person("4", "Dora", "");
    const QString bad2 = person("4", "Dora", "02.01.2024");
    const std::vector<GoldenCase> cases = {
        {"missing both ways",
         {a1},
         {b2},
         {3, 3},
         {"Datensatz fehlt in Datei B #00001 Eva Alt", "Datensatz fehlt in Datei A #00002 Eva Bert", "", ""},
         {a1, b2},
         {b2, a1}},
        {"missing A to B only",
         {a1},
         {b2},
         {1, 3},
         {"Datensatz fehlt in Datei B #00001 Eva Alt", "", ""},
         {a1},
         {b2, a1}},
        {"A newer replaces B",
         {a1new, b2old},
         {a1, b2},
         {0, 3},
         {"Datensatz aktueller in Datei A #00001 Eva Neu", "Datensatz aktueller in Datei B #00002 Eva Bert",
          ""},
         {a1new, b2},
         {a1new, b2}},
        {"changed but copying only B to A", {a1new}, {a1}, {0, 2}, {}, {a1new}, {a1}},
        {"the same day written two ways is a tie", {a3}, {a3sameDay}, {3, 3}, {}, {a3}, {a3sameDay}},
        {"an invalid date is listed with any option",
         {bad},
         {bad2},
         {0, 0},
         {"Fehler: Ungültiges Datum gefunden.", ""},
         {bad},
         {bad2}},
    };
    for (const GoldenCase& c : cases) {
        files(c.a, c.b);
        const SyncPair pair = SyncFilesLoad(pathA, pathB);
        ASSERT_TRUE(pair.valid) << c.what;
        EXPECT_EQ(SyncPlanMake(pair, c.options).log, c.log) << c.what;
        scriptedDialogs().answer(vbNo);
        const SyncRunOutcome outcome = SyncRunReal(pair, c.options);
        EXPECT_EQ(outcome.log, c.log + QStringList{"Daten sind synchronisiert..."}) << c.what;
        EXPECT_EQ(readBytes(pathA), fileBytes("..Titel A", c.newA)) << c.what;
        EXPECT_EQ(readBytes(pathB), fileBytes("..Titel B", c.newB)) << c.what;
    }
}

TEST_F(SyncFilesTest, AnIndexTooLargeForANumberIsListedAsItStands) {
    // Val refuses "1e999" with an overflow; the plan must not end on it.
    files({person("1e999", "Alt", "01.02.2024")}, {person("1e999", "Neu", "02.02.2024")});
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    ASSERT_TRUE(pair.valid);
    SyncPlan plan;
    ASSERT_NO_THROW(plan = SyncPlanMake(pair, {3, 3}));
    ASSERT_FALSE(plan.log.isEmpty());
    // An ordinary index is padded to five digits, as in #00001; this one keeps its text. B is
    // newer by one day.
    EXPECT_EQ(plan.log.first(), QStringLiteral("Datensatz aktueller in Datei B #1e999 Eva Neu"));
}

TEST_F(SyncFilesTest, EmptyFilesInvalidPairsAndTheSameFileTwice) {
    files({}, {person("1", "X", "01.01.2024")});
    SyncPair pair = SyncFilesLoad(pathA, pathB);
    EXPECT_TRUE(pair.valid);
    EXPECT_EQ(SyncPlanMake(pair, {}).log, QStringList{"Keine Daten geladen!"});
    EXPECT_EQ(SyncRunReal(pair, {}).log, QStringList{"Keine Daten geladen!"});
    EXPECT_TRUE(scriptedDialogs().calls().empty()); // no backup question
    // A missing file, the same path twice and a link to the same file are each refused as a pair.
    // The link shows that comparing the paths as text is not enough to keep a file from being
    // synchronised with itself.
    EXPECT_FALSE(SyncFilesLoad(pathA, dir() + "/fehlt.dat").valid);
    EXPECT_FALSE(SyncFilesLoad(pathA, pathA).valid);
    const QString link = dir() + "/b/Verweis.dat";
    ASSERT_TRUE(QFile::link(pathA, link));
    pair = SyncFilesLoad(pathA, link);
    EXPECT_FALSE(pair.valid);
    EXPECT_FALSE(pair.problem.isEmpty());
}

// B is written without a last line end. Index 1 put straight behind it would run into the line of
// noIndexB, so the missing CR LF has to come first. The two addresses without an index are neither
// paired nor treated as missing, though the options copy both ways; each stays in its own file.
TEST_F(SyncFilesTest, AnAppendedAddressStartsALineOfItsOwnAndIndexlessAddressesAreNotPaired) {
    const QString noIndexA = person("", "Ohne", "05.05.2024");
    const QString noIndexB = person("", "Anders", "01.01.2020");
    files({person("1", "A", "01.01.2024"), noIndexA}, {noIndexB}, false);
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    scriptedDialogs().answer(vbNo);
    const SyncRunOutcome outcome = SyncRunReal(pair, {3, 3});
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(readBytes(pathB), fileBytes("..Titel B", {noIndexB, person("1", "A", "01.01.2024")}));
    EXPECT_EQ(readBytes(pathA), fileBytes("..Titel A", {person("1", "A", "01.01.2024"), noIndexA}));
}

// A file written to after loading is written with what was added, the other
// one from its lines as loaded.
TEST_F(SyncFilesTest, AnAddressAddedAfterLoadingStaysInItsFile) {
    files({person("1", "A", "01.01.2024")}, {person("2", "B", "01.01.2024")});
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    // The loaded pair knows index 2 of B but not index 9, which is now on disk. B must keep 9 and
    // get 1 behind it; A gets 2 and not 9, because the plan comes from the loaded lines.
    writeBytes(pathB,
               fileBytes("..Titel B", {person("2", "B", "01.01.2024"), person("9", "Neu", "02.01.2024")}));
    scriptedDialogs().answer(vbNo);
    EXPECT_TRUE(SyncRunReal(pair, {3, 3}).done);
    EXPECT_EQ(readBytes(pathB),
              fileBytes("..Titel B", {person("2", "B", "01.01.2024"), person("9", "Neu", "02.01.2024"),
                                      person("1", "A", "01.01.2024")}));
    EXPECT_EQ(readBytes(pathA),
              fileBytes("..Titel A", {person("1", "A", "01.01.2024"), person("2", "B", "01.01.2024")}));
}

TEST_F(SyncFilesTest, BackupsBesideBothFilesOrCancelLeavesBothByteForByte) {
    files({person("1", "A", "01.01.2024")}, {person("2", "B", "01.01.2024")});
    const QByteArray beforeA = readBytes(pathA);
    const QByteArray beforeB = readBytes(pathB);
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    scriptedDialogs().answer(vbCancel);
    EXPECT_FALSE(SyncRunReal(pair, {}).done);
    EXPECT_EQ(readBytes(pathA), beforeA);
    EXPECT_EQ(readBytes(pathB), beforeB);
    const DialogCall& asked = scriptedDialogs().last();
    EXPECT_EQ(asked.title, "Datensicherung vor dem Synchronisieren durchführen?");
    // The name is built from the fixed date and time, the letter of the file and its own name;
    // `copyB` shows the same for B.
    const QString copyA = dir() + "/a/$DS-Synchro 2026-12-17 19-07 A Adressen.dat";
    const QString copyB = dir() + "/b/$DS-Synchro 2026-12-17 19-07 B Kunden.dat";
    EXPECT_TRUE(asked.text.contains("Datei »" + pathA + "«\r\nwird unter »" + copyA + "« gesichert"));
    EXPECT_EQ(SyncBackupPath(pathB, 1, now()), copyB);
    scriptedDialogs().answer(vbYes);
    EXPECT_TRUE(SyncRunReal(pair, {}).done);
    EXPECT_EQ(readBytes(copyA), beforeA);
    EXPECT_EQ(readBytes(copyB), beforeB);
    EXPECT_NE(readBytes(pathA), beforeA);
}

TEST_F(SyncFilesTest, ReadOnlyUseOrAnotherUsersReservationWritesNothing) {
    files({person("1", "A", "01.01.2024")}, {person("2", "B", "01.01.2024")});
    const QByteArray beforeA = readBytes(pathA);
    const QByteArray beforeB = readBytes(pathB);
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    // -1 is True in Visual Basic's terms. The mode goes back to 0 before the second half, so the
    // refusal there has to come from the reservation.
    ReadOnlyMode = -1;
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(SyncRunReal(pair, {}).done);
    ReadOnlyMode = 0;
    EXPECT_TRUE(scriptedDialogs().last().text.contains("nur gelesen"));
    // Another user holds B in the NetWatch.ini beside it.
    const QString watch = dir() + "/b/NetWatch.ini";
    IniWrite(watch, "UserJetzt_Kunden.dat", "User", "Kollegin");
    IniWrite(watch, "UserJetzt_Kunden.dat", "Seit", Format(now(), "dd.mm.yyyy hh:nn:ss"));
    IniWrite(watch, "UserJetzt_Kunden.dat", "Rechner", "anderswo");
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(SyncRunReal(pair, {}).done);
    EXPECT_TRUE(scriptedDialogs().last().text.contains("Kollegin"));
    EXPECT_EQ(readBytes(pathA), beforeA);
    EXPECT_EQ(readBytes(pathB), beforeB);
}

namespace {

// Both files of a run under failing file calls: each holds its old bytes or
// its new ones, and a failure reaches the user.
class SyncUnderFaults : public SyncFilesTest {
public:
    // A class with a TestBody of its own is not registered as a test; the child role below starts
    // it. Both files move into the fault folder, so failing calls can hit A as well as B.
    void TestBody() override {
        pathA = faults::folder() + "/A.dat";
        pathB = faults::folder() + "/B.dat";
        const QStringList a = {person("1", "A", "01.01.2024"), person("3", "C", "09.09.2024")};
        const QStringList b = {person("2", "B", "01.01.2024"), person("3", "C", "01.01.2024")};
        writeBytes(pathA, fileBytes("..A", a));
        writeBytes(pathB, fileBytes("..B", b));
        const QByteArray oldA = readBytes(pathA);
        const QByteArray oldB = readBytes(pathB);
        // Index 3 is newer in A, so its line replaces B's in place; index 1 is appended to B and
        // index 2 to A. Old and new bytes differ for both files, so the results can be told apart.
        const QByteArray newA = fileBytes("..A", {a[0], a[1], b[0]});
        const QByteArray newB = fileBytes("..B", {b[0], a[1], a[0]});
        const SyncPair pair = SyncFilesLoad(pathA, pathB);
        scriptedDialogs().answer(vbNo);
        errorAnswer = 5;
        SyncRunOutcome outcome;
        {
            // Calls fail inside this block alone. Writing the files before it and reading them
            // after it have to work, or the checks would judge the test's own file access.
            faults::Armed armed;
            outcome = SyncRunReal(pair, {3, 3});
        }
        const QByteArray gotA = readBytes(pathA);
        const QByteArray gotB = readBytes(pathB);
        EXPECT_TRUE(gotA == oldA || gotA == newA);
        EXPECT_TRUE(gotB == oldB || gotB == newB);
        // Three ends are possible. Both files old and no error dialog: a message box must have
        // given the reason. Otherwise, with at least one file old, the run must not report done
        // and an error must have been shown. Both new: the run is done, whatever failed on the
        // way.
        if (gotA == oldA && gotB == oldB && errors.empty()) {
            // Refused before the first write, or a backup that could not be
            // made was said and the answer "Nein" ended the run.
            EXPECT_FALSE(outcome.done);
            const QString said = scriptedDialogs().last().text;
            EXPECT_TRUE(said.contains("die Synchronisation schreibt sie nicht") ||
                        said.startsWith("Die Sicherungskopie"))
                << said.toStdString();
            scriptedDialogs().clear(); // the backup question never came
        } else if (gotA == oldA || gotB == oldB) {
            EXPECT_FALSE(outcome.done);
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.front().context, "Es ist ein Fehler bei der Synchronisation aufgetreten.");
        } else {
            EXPECT_TRUE(outcome.done);
        }
    }
};
TEST_CHILD_ROLE(SyncUnderFaults) {
    return testenv::runFixture<SyncUnderFaults>();
}

} // namespace

TEST(SyncFaults, BothFilesOldOrNewAndTheUserIsTold) {
    EXPECT_GT(faults::countdown(QStringLiteral("SyncUnderFaults"),
                                {QStringLiteral("all"), QStringLiteral("EIO"), 1}),
              0);
}

TEST(SyncFaults, AWriteProtectedFolderKeepsBothFiles) {
    EXPECT_NE(faults::run(QStringLiteral("SyncUnderFaults"),
                          {QStringLiteral("open,rename"), QStringLiteral("EACCES"), 0}),
              QString());
}

TEST(SyncLinesApplied, AppendsThenEveryEqualLineReplacedInOrder) {
    // Trace: alt to mitte gives mitte, x, mitte, mitte; mitte to ende gives ende, x, ende, ende;
    // the second entry for alt then finds no line, so "nie" appears nowhere. Order matters: with
    // the first two entries swapped, the lines that were alt would stop at mitte.
    SyncWrites writes;
    writes.appended = {"neu"};
    writes.replaced = {{"alt", "mitte"}, {"mitte", "ende"}, {"alt", "nie"}};
    // Two equal lines are both replaced; a new text replaced later follows on.
    EXPECT_EQ(SyncLinesApplied({"alt", "x", "alt", "mitte"}, writes),
              (QStringList{"ende", "x", "ende", "ende", "neu"}));
}

// Both lines of B have index 5. The first, 01.01.2024, is compared with A's 09.09.2024 and listed
// for replacement; "Zweite" from 2023 is older still, yet must bring no second entry.
TEST_F(SyncFilesTest, AnIndexTwiceInTheTargetComparesItsFirstLineOnly) {
    const QString newer = person("5", "Neu", "09.09.2024");
    const QString first = person("5", "Erste", "01.01.2024");
    const QString second = person("5", "Zweite", "01.01.2023");
    files({newer}, {first, second});
    const SyncPlan plan = SyncPlanMake(SyncFilesLoad(pathA, pathB), {3, 3});
    EXPECT_EQ(plan.log, (QStringList{"Datensatz aktueller in Datei A #00005 Eva Neu", ""}));
    // writes[1] holds what goes into B. Each replacement is a pair of the old line and the new
    // one.
    ASSERT_EQ(plan.writes[1].replaced.size(), 1u);
    EXPECT_EQ(plan.writes[1].replaced[0].first, first);
}

namespace {

// File B can be read but not written (the calls below its folder fail as for
// a file of another owner); A lies elsewhere. The run refuses before it
// writes anything: no backup, A and B as they were.
class SyncWithFileBNotWritable : public SyncFilesTest {
public:
    void TestBody() override {
        pathB = faults::folder() + "/B.dat";
        files({person("1", "A", "01.01.2024")}, {person("2", "B", "01.01.2024")});
        expectRefusedAndNothingWritten(" kann nicht geschrieben werden: ");
    }
};
TEST_CHILD_ROLE(SyncWithFileBNotWritable) {
    return testenv::runFixture<SyncWithFileBNotWritable>();
}

} // namespace

// Bytes and folder listing are taken before the run and compared after it, so a write, a backup or
// a leftover file shows. The one queued answer belongs to the refusal; a second dialog would break
// the count. A failed ASSERT leaves this helper, not the calling test, which goes on behind the
// call.
void SyncFilesTest::expectRefusedAndNothingWritten(const char* why) {
    const QByteArray beforeA = readBytes(pathA);
    const QByteArray beforeB = readBytes(pathB);
    const QStringList foldersBefore = folderListing();
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    ASSERT_TRUE(pair.valid);
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbOK);
    SyncRunOutcome outcome;
    {
        std::optional<faults::Armed> armed;
        // In a child role the fault folder is set, and calls fail from here to the end of the
        // block. In an ordinary test it is empty, and the cause has to lie in the file itself, as
        // with mode 0444.
        if (!faults::folder().isEmpty()) armed.emplace();
        outcome = SyncRunReal(pair, {3, 3});
    }
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u) << "no backup question";
    const QString said = scriptedDialogs().last().text;
    EXPECT_TRUE(
        said.startsWith("Die Datei »" + pathB + "«" + QString::fromUtf8(why) +
                        "die Synchronisation schreibt sie nicht.\r\n\r\nEs wurde keine Datei geändert."))
        << said.toStdString();
    EXPECT_EQ(scriptedDialogs().last().title, "Synchronisation");
    EXPECT_EQ(readBytes(pathA), beforeA);
    EXPECT_EQ(readBytes(pathB), beforeB);
    EXPECT_EQ(folderListing(), foldersBefore);
}

TEST(SyncFaults, AFileBThatCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
    EXPECT_NE(faults::run(QStringLiteral("SyncWithFileBNotWritable"),
                          {QStringLiteral("open,rename"), QStringLiteral("EACCES"), 0}),
              QString());
}

// Write-protected for everybody (mode 0444), which binds root too.
TEST_F(SyncFilesTest, AWriteProtectedFileBIsRefusedBeforeAnythingIsWritten) {
    files({person("1", "A", "01.01.2024")}, {person("2", "B", "01.01.2024")});
    ASSERT_TRUE(QFile::setPermissions(pathB, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ReadOther));
    expectRefusedAndNothingWritten(" ist schreibgeschützt: ");
    // Reached even if an assertion in the helper failed, so B is writable again before TearDown.
    QFile::setPermissions(pathB, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Index 1 has the same date in both files and is a tie; index 2 is missing in A. So A is the one
// file to write while the trouble lies with B's copy, and the user must hear of it although B
// stays unchanged. `why` is the passage specific to the cause, checked besides the common
// beginning.
void SyncFilesTest::expectBackupOfBSaidBeforeAnyWrite(const QString& why) {
    // B holds A's address already: only A is written.
    files({person("1", "A", "01.01.2024")}, {person("1", "A", "01.01.2024"), person("2", "B", "01.01.2024")});
    const QByteArray beforeA = readBytes(pathA);
    const QByteArray beforeB = readBytes(pathB);
    const QStringList foldersBefore = folderListing();
    const SyncPair pair = SyncFilesLoad(pathA, pathB);
    ASSERT_TRUE(pair.valid);
    const QString copyA = SyncBackupPath(pathA, 0, now());
    const QString copyB = SyncBackupPath(pathB, 1, now());
    const QString said = "Die Sicherungskopie kann nicht angelegt werden:\r\n\r\nDatei B im Ordner »" +
                         QFileInfo(pathB).absolutePath() + "«\r\n";
    // "Nein" has to come first: it leaves the files as loaded, so the second round can use the
    // same pair and the same saved bytes. "Ja" changes A.
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer == vbNo ? "Nein" : "Ja");
        scriptedDialogs().clear();
        scriptedDialogs().answer(answer);
        if (answer == vbYes) scriptedDialogs().answer(vbYes); // the backup of A
        SyncRunOutcome outcome;
        {
            std::optional<faults::Armed> armed;
            if (!faults::folder().isEmpty()) armed.emplace();
            outcome = SyncRunReal(pair, {3, 3});
        }
        EXPECT_TRUE(errors.empty()) << "no error dialog";
        const auto& calls = scriptedDialogs().calls();
        ASSERT_EQ(calls.size(), answer == vbNo ? 1u : 2u);
        EXPECT_EQ(calls[0].title, "Datensicherung vor dem Synchronisieren durchführen?");
        EXPECT_TRUE(calls[0].text.startsWith(said)) << calls[0].text.toStdString();
        EXPECT_TRUE(calls[0].text.contains(why)) << calls[0].text.toStdString();
        // The second button, "Nein", is the default, so Enter alone does not go on without B's
        // backup.
        EXPECT_EQ(calls[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
        EXPECT_EQ(readBytes(pathB), beforeB);
        if (answer == vbNo) {
            EXPECT_FALSE(outcome.done);
            EXPECT_EQ(readBytes(pathA), beforeA);
            EXPECT_EQ(folderListing(), foldersBefore);
            continue;
        }
        EXPECT_TRUE(calls[1].text.contains("»" + copyA + "«"));
        EXPECT_FALSE(calls[1].text.contains(copyB));
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(readBytes(copyA), beforeA);
        // isFile() and not exists(), because one caller has put a folder of that very name there.
        EXPECT_FALSE(QFileInfo(copyB).isFile());
        EXPECT_NE(readBytes(pathA), beforeA);
    }
}

namespace {

// B's folder takes no new file (a read-only mount): file calls that create
// or write below it fail, reading B still works.
class SyncWithFolderBReadOnly : public SyncFilesTest {
public:
    void TestBody() override {
        pathB = faults::folder() + "/B.dat";
        // The passage is the system's English wording for EROFS, the error the test below makes
        // the calls return.
        expectBackupOfBSaidBeforeAnyWrite(QStringLiteral("Read-only file system"));
    }
};
TEST_CHILD_ROLE(SyncWithFolderBReadOnly) {
    return testenv::runFixture<SyncWithFolderBReadOnly>();
}

} // namespace

TEST(SyncFaults, APartnerOnAReadOnlyFolderIsSaidBeforeAnythingIsWritten) {
    EXPECT_NE(faults::run(QStringLiteral("SyncWithFolderBReadOnly"),
                          {QStringLiteral("open,write,rename"), QStringLiteral("EROFS"), 0}),
              QString());
}

// A folder named like B's backup stands in the way.
TEST_F(SyncFilesTest, AFolderInTheWayOfBsBackupIsSaidBeforeAnythingIsWritten) {
    // The run arrives at the same name because the clock stands still. No call is made to fail
    // here; the folder itself blocks the copy.
    ASSERT_TRUE(QDir().mkpath(SyncBackupPath(pathB, 1, now())));
    expectBackupOfBSaidBeforeAnyWrite("Ein Ordner namens »" + SyncBackupPath(pathB, 1, now()) +
                                      "« ist im Weg.");
}
