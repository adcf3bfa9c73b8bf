/*
 * Runs the payment reminder menu handlers on one selected customer and checks three traces: the
 * files left in the reminder folder, the dialogs raised and the editor started. The editor is a
 * recording script, so the appearance and content of editorRecord show whether it ran and with
 * which path. Dialog answers are queued before a handler is called, and the last dialog is
 * examined afterwards. The clock is fixed, because the reminder text carries a date and time.
 */
#include "OfficeToolsFixture.h"

#include "env/Folders.h"
#include "office/PaymentReminders.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "support/TestFiles.h"

namespace {

class PaymentRemindersTest : public OfficeToolsTest {
protected:
    // The base class is set up first, since its folders and main form are used straight
    // afterwards.
    void SetUp() override {
        OfficeToolsTest::SetUp();
        folder = backOffice + QStringLiteral("/Post/eMail-Ausgang/AutoCyclus");
        editorRecord = dir() + QStringLiteral("/editor.txt");
        // The editor setting is a whole command, the shell plus a script, so starting it writes
        // the path it was given to editorRecord.
        IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"),
                 QStringLiteral("/bin/sh ") + recordingScript(QStringLiteral("editor.sh"), editorRecord));
        // A fixed time is needed because the reminder is compared byte for byte with a stored
        // file.
        setClock([] { return QDateTime(QDate(2026, 12, 15), QTime(9, 5, 30)); });
        writeFile(
            DataFolder() + QStringLiteral("/V_Zahlungserinnerung-per-eMail.Msk"),
            {QStringLiteral("Guten Tag {Nachname},"), QString(), QStringLiteral("bitte überweisen Sie.")});
        main->Liste().setItems({customerLine()});
        main->Liste().setListIndex(0);
    }
    void TearDown() override {
        QFile::remove(DataFolder() + QStringLiteral("/V_Zahlungserinnerung-per-eMail.Msk"));
        OfficeToolsTest::TearDown();
    }
    // Builds a list line of 36 columns counted from 0, each closed by a TAB, the last one
    // included. Column 1 is the name, 14 the mail address and 23 the customer index; the same
    // numbers address the form's fields through main->Feld().
    static QString customerLine(const QString& index = QStringLiteral("42")) {
        QString line;
        for (int i = 0; i < 36; ++i) {
            QString v = i == 0 ? QStringLiteral(" ") : QString();
            if (i == 1) v = QStringLiteral("Müller");
            if (i == 14) v = QStringLiteral("mueller@example.org");
            if (i == 23) v = index;
            line += v + u'\t';
        }
        return line;
    }
    QString folder;
    QString editorRecord;
};

TEST_F(PaymentRemindersTest, CreateWritesTheFileAndOpensIt) {
    mnuVertriebZahlungsMemoAutoEmail_Click();
    const QString path = folder + QStringLiteral("/Zahlungserinnerung_000042.etx");
    // firstDifference() gives an empty text when the bytes agree, so a failure shows where the two
    // files part instead of printing both.
    EXPECT_EQ(firstDifference(readBytes(path), readBytes(testenv::fixture(QStringLiteral(
                                                   "office/reminder/Zahlungserinnerung_000042.etx")))),
              "");
    // The editor is a process of its own and may write its record after the handler has returned,
    // so the test has to wait before reading it.
    ASSERT_TRUE(waitForFile(editorRecord, 10000));
    EXPECT_EQ(readBytes(editorRecord), path.toUtf8() + "\n");

    // A second reminder replaces the first, with the newer time.
    setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(18, 0)); });
    mnuVertriebZahlungsMemoAutoEmail_Click();
    // Still one file: the name depends on the index alone, so the second reminder lands on the
    // first.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(textfile::readLines(path).contains(QStringLiteral("Seit=16.12.2026 18:00")));
}

TEST_F(PaymentRemindersTest, CreateRefusesWithoutMailOrIndexOrFolder) {
    struct Case {
        QString email, index;
        bool folderThere;
        QString message;
    };
    // Each case breaks one condition and leaves the others valid. The case without a folder must
    // stay last, because the folder is removed and not made again. An index of "0" is refused just
    // like an empty one.
    for (const Case& c :
         {Case{"kein-at.example.org", "42", true, "Keine gültige eMail angegeben."},
          Case{"a@example.org", "", true, "Ohne Index kann keine Zahlungserinnerung erstellt werden."},
          Case{"a@example.org", "0", true, "Ohne Index kann keine Zahlungserinnerung erstellt werden."},
          Case{"a@example.org", "7", false, "Der Ordner der Zahlungserinnerungen '" + folder + "' fehlt."}}) {
        if (!c.folderThere) QDir(folder).removeRecursively();
        main->Feld(14).setText(c.email);
        main->Feld(23).setText(c.index);
        scriptedDialogs().answer(vbOK);
        mnuVertriebZahlungsMemoAutoEmail_Click();
        EXPECT_EQ(scriptedDialogs().last().text, c.message);
        // A folder that does not exist also lists no files, so this check holds for the last case
        // too.
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(PaymentRemindersTest, UnwritableReminderIsReported) {
    // A folder in the place of the reminder file makes the write fail although the reminder folder
    // itself is there, so the handler gets past the missing folder message.
    QDir().mkpath(folder + QStringLiteral("/Zahlungserinnerung_000042.etx"));
    scriptedDialogs().answer(vbOK);
    mnuVertriebZahlungsMemoAutoEmail_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(QStringLiteral("Die Zahlungserinnerung '")));
    // Nothing can signal that an editor was not started, so a short wait without a record has to
    // do.
    EXPECT_FALSE(waitForFile(editorRecord, 500));
}

// Files count as the customer's when the reminder name for index 42 appears in them, even behind
// "Kopie von ". The file for 43 must survive.
TEST_F(PaymentRemindersTest, RemoveMovesEveryFileOfTheCustomerIntoTheTempFolder) {
    const QStringList names{QStringLiteral("Zahlungserinnerung_000042.etx"),
                            QStringLiteral("Kopie von Zahlungserinnerung_000042.etx"),
                            QStringLiteral("Zahlungserinnerung_000043.etx")};
    // Each file contains its own name, so its content still tells which one it was after the move.
    for (const QString& n : names)
        writeFile(folder + u'/' + n, {n});
    // A file of the same name already waits in the temp folder. It must keep its content "alt",
    // and the moved one has to take the name with (01).
    writeFile(TempFolder() + QStringLiteral("/Zahlungserinnerung_000042.etx"), {QStringLiteral("alt")});

    // The question names 2 files, and after a No all 3 are still in the folder.
    scriptedDialogs().answer(vbNo);
    mnuVertriebZahlungsMemoAutoEmailDel_Click();
    EXPECT_EQ(
        scriptedDialogs().last().text,
        QStringLiteral("Sollen jetzt 2 Zahlungserinnerungen per Auto-eMail für Kunde #42 gelöscht werden?"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);

    scriptedDialogs().answer(vbYes);
    mnuVertriebZahlungsMemoAutoEmailDel_Click();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{names[2]});
    EXPECT_EQ(textfile::readLines(TempFolder() + QStringLiteral("/Zahlungserinnerung_000042.etx")),
              QStringList{QStringLiteral("alt")});
    EXPECT_EQ(textfile::readLines(TempFolder() + QStringLiteral("/Zahlungserinnerung_000042(01).etx")),
              QStringList{names[0]});
    EXPECT_EQ(textfile::readLines(TempFolder() + QStringLiteral("/Kopie von Zahlungserinnerung_000042.etx")),
              QStringList{names[1]});

    // The Yes above took both files of customer 42, so this call finds none and only reports that.
    scriptedDialogs().answer(vbOK);
    mnuVertriebZahlungsMemoAutoEmailDel_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Keine Zahlungserinnerung per Auto-eMail für Kunde #42 gefunden."));
    // Taken away so that these names are free in the temp folder when the test runs again.
    QFile::remove(TempFolder() + QStringLiteral("/Zahlungserinnerung_000042.etx"));
    QFile::remove(TempFolder() + QStringLiteral("/Zahlungserinnerung_000042(01).etx"));
    QFile::remove(TempFolder() + QStringLiteral("/Kopie von Zahlungserinnerung_000042.etx"));
}

TEST_F(PaymentRemindersTest, EditOpensTheChosenFileAndCancelDoesNothing) {
    scriptedDialogs().cancel();
    mnuVertriebZahlungsMemoAutoEmailEdit_Click();
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("OpenFile"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Zahlungserinnerung bearbeiten"));
    // The recorded text is the start folder, a bar and nothing after it.
    EXPECT_EQ(scriptedDialogs().last().text, folder + u'|');
    EXPECT_FALSE(waitForFile(editorRecord, 500));

    // No x.etx is created here: the chosen path goes to the editor as it is.
    scriptedDialogs().answerText(folder + QStringLiteral("/x.etx"));
    mnuVertriebZahlungsMemoAutoEmailEdit_Click();
    ASSERT_TRUE(waitForFile(editorRecord, 10000));
    EXPECT_EQ(readBytes(editorRecord), (folder + QStringLiteral("/x.etx\n")).toUtf8());
}

// Six digits are a minimum, not a limit: 42 is filled up to 000042, while the seven digits of
// 1234567 stay whole.
TEST(PaymentReminderNames, IndexInSixDigits) {
    EXPECT_EQ(PaymentReminderFileName(QStringLiteral("42")), QStringLiteral("Zahlungserinnerung_000042.etx"));
    EXPECT_EQ(PaymentReminderFileName(QStringLiteral("1234567")),
              QStringLiteral("Zahlungserinnerung_1234567.etx"));
}

} // namespace
