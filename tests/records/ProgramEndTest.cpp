/*
 * Runs the program's end inside a test by swapping the call that ends the process for one that
 * throws. The exception unwinds from ProgramEndSaving to the fixture's end(), which turns it into
 * a result and an exit status. Around that call the tests prepare the list, DataModified and the
 * settings, queue dialog answers beforehand, and then look at the files, dialogs and flags left
 * behind. The process ender, ReadOnlyMode, the backup name function and the DateiDS setting
 * outlive a test, so they are put back by TearDown or at the end of the test that changed them.
 */
#include "env/ProgramEnd.h"
#include "Records2Fixture.h"
#include "env/FileWriteFailure.h"
#include "env/ini/Ini.h"
#include "records/FileSettings.h"
#include "records/ProgramEndCommands.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>

using recordlines::make;

namespace {
// Thrown in place of ending the process, with the exit status the program would have had.
struct Ended {
    int code;
};
} // namespace

class ProgramEndTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        // Throwing instead of returning matters: nothing after the call to the ender runs, just as
        // after a real end.
        setProcessEnder([](int code) { throw Ended{code}; });
    }
    void TearDown() override {
        // An empty function takes the throwing ender away. Left in place, it would throw Ended
        // into a later test that has no handler for it.
        setProcessEnder({});
        setUnloadByProgram(false);
        Records2Test::TearDown();
    }
    // True when the program ended; `endedWith` gets its exit status.
    bool end(bool unattended = false) {
        // Only Ended is caught here, so another exception still fails the test. After a return of
        // false, endedWith keeps what an earlier call stored, or -1.
        try {
            ProgramEndSaving(unattended);
        } catch (const Ended& ended) {
            endedWith = ended.code;
            return true;
        }
        return false;
    }
    int endedWith = -1;
};

TEST_F(ProgramEndTest, SavesSortsWritesTheMailMergeFileAndEnds) {
    writeFile(DataFilePath, {QStringLiteral("..Titel")});
    // The list is deliberately out of order, so that the order in the files shows that the sort
    // came before both were written.
    main->Liste().setItems({make({{1, "Zahn"}}), make({{1, "Adler"}})});
    DataModified = -1;
    FileSettingWrite(QStringLiteral("SortAtClose"), QStringLiteral("1"));
    const QString merge = dir() + QStringLiteral("/Serienbrief.txt");
    FileSettingWrite(QStringLiteral("SerBrfFile"), merge);
    EXPECT_TRUE(end());
    EXPECT_EQ(DataModified, 0);
    const QByteArray saved = readBytes(DataFilePath);
    EXPECT_LT(saved.indexOf("Adler"), saved.indexOf("Zahn"));
    const QByteArray mail = readBytes(merge);
    EXPECT_LT(mail.indexOf("Adler"), mail.indexOf("Zahn"));
}

TEST_F(ProgramEndTest, AFailedSaveAsksAndNoKeepsTheProgramRunning) {
    DataFilePath = dir() + QStringLiteral("/fehlt/Adressen.dat"); // no such folder: the save fails
    main->Liste().setItems({make({{1, "A"}})});
    DataModified = -1;
    errorAnswer = 2;
    // Answers are queued before the end runs, because the question comes up inside end().
    scriptedDialogs().answer(vbNo);
    EXPECT_FALSE(end());
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Speichern und Beenden"));
    // The second button of a Yes/No box is No, so pressing Enter keeps the program running with
    // its unsaved data.
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
    // The folder is still missing, so the save fails again. This time Yes ends the program in
    // spite of it.
    scriptedDialogs().answer(vbYes);
    EXPECT_TRUE(end());
}

TEST_F(ProgramEndTest, TheIdleTimeOutDoesNotEndAfterAFailedSave) {
    DataFilePath = dir() + QStringLiteral("/fehlt/Adressen.dat");
    main->Liste().setItems({make({{1, "A"}})});
    DataModified = -1;
    EXPECT_FALSE(end(true)); // no question either
    // The command itself, as the clock runs it.
    const UnattendedEnd unattended;
    // Called without end() around it: if the command ended the program, Ended would leave the test
    // body and fail the test.
    PulEnde_Click();
    EXPECT_EQ(DataModified, -1);
}

TEST_F(ProgramEndTest, ReadOnlyEndsWithoutSavingOrCopying) {
    writeFile(DataFilePath, {QStringLiteral("..Titel")});
    const QString copy = dir() + QStringLiteral("/Kopie.dat");
    IniWrite(QString(), QString(), QStringLiteral("DateiDS"), copy);
    ReadOnlyMode = -1;
    main->Liste().setItems({make({{1, "A"}})});
    DataModified = -1;
    EXPECT_TRUE(end());
    // Had the save run, the record "A" would follow the title line.
    EXPECT_EQ(readBytes(DataFilePath), QByteArray("..Titel\r\n"));
    EXPECT_FALSE(QFile::exists(copy));
    IniWrite(QString(), QString(), QStringLiteral("DateiDS"), QString());
    ReadOnlyMode = 0;
}

TEST_F(ProgramEndTest, DateiDSCopiesOncePerDay) {
    // The program expands the name with the template variables; one of them does here.
    ProgramEndBackupNameSet([](const QString& setting) {
        // The setting is const and replace() works in place, hence the copy. On 15 June 2026 the
        // name becomes Kopie-2026-06-15.dat.
        return QString(setting).replace(QStringLiteral("{jjjj-mm-tt}"),
                                        QDate::currentDate().toString(Qt::ISODate));
    });
    writeFile(DataFilePath, {QStringLiteral("..Titel")});
    const QString copy = dir() + QStringLiteral("/Kopie-{jjjj-mm-tt}.dat");
    IniWrite(QString(), QString(), QStringLiteral("DateiDS"), copy);
    EXPECT_TRUE(end());
    const QString made = dir() + QStringLiteral("/Kopie-") + QDate::currentDate().toString(Qt::ISODate) +
                         QStringLiteral(".dat");
    EXPECT_EQ(readBytes(made), QByteArray("..Titel\r\n"));
    // Different bytes make a second copy visible. The date is part of the name, so a file that
    // already exists means that today's copy was made.
    writeBytes(made, "alt");
    EXPECT_TRUE(end());
    EXPECT_EQ(readBytes(made), QByteArray("alt"));
    IniWrite(QString(), QString(), QStringLiteral("DateiDS"), QString());
    ProgramEndBackupNameSet({});
}

TEST_F(ProgramEndTest, AMailMergeFileOrCopyNotWrittenIsSaidAndTheEndGoesOn) {
    writeFile(DataFilePath, {QStringLiteral("..Titel")});
    const QString merge = dir() + QStringLiteral("/fehlt/Serienbrief.txt");
    const QString copy = dir() + QStringLiteral("/fehlt/Kopie.dat");
    FileSettingWrite(QStringLiteral("SerBrfFile"), merge);
    IniWrite(QString(), QString(), QStringLiteral("DateiDS"), copy);
    // Someone at the window: the boxes come while the end lets pending events
    // run, and the run ends as the user ended it.
    scriptedDialogs().answer(vbOK);
    // One answer for each box: the mail merge file is reported first, the copy second.
    scriptedDialogs().answer(vbOK);
    EXPECT_TRUE(end());
    EXPECT_EQ(endedWith, 0);
    // ASSERT stops the test here if a box is missing, since both entries are indexed below.
    ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
    EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("Seriendruck-Datei"));
    EXPECT_TRUE(
        scriptedDialogs().calls()[0].text.contains(QStringLiteral("»") + merge + QStringLiteral("«")));
    EXPECT_EQ(scriptedDialogs().calls()[1].title, QStringLiteral("Datensicherung"));
    EXPECT_TRUE(scriptedDialogs().calls()[1].text.contains(QStringLiteral("»") + copy + QStringLiteral("«")));
    // Nobody there (the idle end): no box, and the exit status tells it.
    scriptedDialogs().clear();
    // Forgets the failures of the first run, so that the checks below speak for the unattended
    // one.
    FileWriteFailuresReset();
    EXPECT_TRUE(end(true));
    EXPECT_EQ(endedWith, 1);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_TRUE(FileWriteFailureTold(merge) && FileWriteFailureTold(copy));
    IniWrite(QString(), QString(), QStringLiteral("DateiDS"), QString());
}

TEST_F(ProgramEndTest, AnEndAskedForWhileTheEndRunsStartsNoSecondOne) {
    DataFilePath = dir() + QStringLiteral("/fehlt/Adressen.dat"); // the save fails
    main->Liste().setItems({make({{1, "A"}})});
    DataModified = -1;
    int reported = 0;
    // While the save's error is reported, the clock or the system asks for an end.
    setErrorHandler([&](const VbError&, const QString&) {
        ++reported;
        EXPECT_TRUE(ProgramEndRunning());
        // Both commands must return without effect. If one of them ended the program, Ended would
        // unwind through the outer end as well and make end() return true.
        PulEnde_Click();
        PulAbbruch_Click();
        return 2;
    });
    scriptedDialogs().answer(vbNo);
    EXPECT_FALSE(end()) << "the end beneath the first one ended the program";
    // Shows that the handler ran at all; without that, its inner checks would have proved nothing.
    EXPECT_GT(reported, 0);
    EXPECT_FALSE(ProgramEndRunning());
    int questions = 0;
    for (const DialogCall& call : scriptedDialogs().calls())
        if (call.title == QStringLiteral("Speichern und Beenden")) ++questions;
    // The one question belongs to the outer end. A nested end would have failed to save too and
    // asked again.
    EXPECT_EQ(questions, 1);
}
