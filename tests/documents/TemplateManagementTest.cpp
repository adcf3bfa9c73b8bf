// The template commands of the document dialog on a real template folder:
// copy and rename with their questions, a rename onto a second name of the
// same file, delete into the desktop trash, and the template pointer reset.
#include "DocumentFixture.h"
#include "documents/TemplateFileList.h"
#include "documents/TemplateFiles.h"

#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The helpers open the dialog on a chosen template and turn the recorded questions into short
// lists, so a test can check the order of the questions and the files left on disk.
class TemplateManagementTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // A target folder of its own keeps it from defaulting to the template folder, which lets
        // the tests tell the two apart.
        settings(QStringLiteral("[def]\r\nDocNummer=1\r\nDocOrdner=") + targets + QStringLiteral("\r\n"));
    }
    std::unique_ptr<expDokument> dialogOn(const QString& name) {
        auto d = dialog();
        // The dialog's waiting time is set to zero so that the commands run without delay.
        d->waitSeconds = 0;
        // Selects by exact name. If no entry fits, the selection stays as the dialog made it.
        for (int i = 0; i < d->DateiQ->ListCount(); ++i)
            if (d->DateiQ->List(i) == name) d->DateiQ->setListIndex(i);
        return d;
    }
    // Hidden files are included, so a temporary file left behind would break the expected lists.
    // Sorting by name makes the order fixed.
    QStringList names() { return QDir(templates).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Gives each question as `kind:title` in the order asked, which shows repeated prompts as well
    // as missing ones.
    QStringList titles() {
        QStringList t;
        for (const DialogCall& c : scriptedDialogs().calls())
            t << c.kind + u':' + c.title;
        return t;
    }
};

TEST_F(TemplateManagementTest, CopyAsksForAPrefixedNewNameAndSelectsTheCopy) {
    templateFile(QStringLiteral("_Brief.doc"), "Brief");
    auto d = dialogOn(QStringLiteral("_Brief.doc"));
    // The answers are used in the order they are queued. `Brief2` lacks the underscore and
    // `_Brief` is the old name, so each brings a message, an OK and a new prompt; the third name
    // is accepted.
    scriptedDialogs().answerText(QStringLiteral("Brief2"));
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answerText(QStringLiteral("_Brief")); // the offered name unchanged
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answerText(QStringLiteral("_Brief2"));
    d->mnuVorlageKopieren_Click();
    EXPECT_EQ(titles(),
              (QStringList{"InputBox:Neue Vorlage erstellen", "MsgBox:Dateiname für neue Vorlage ungültig",
                           "InputBox:Neue Vorlage erstellen", "MsgBox:Dateiname für neue Vorlage ungültig",
                           "InputBox:Neue Vorlage erstellen"}));
    const auto& calls = scriptedDialogs().calls();
    EXPECT_EQ(calls[0].text,
              QStringLiteral("Bitte einen Dateinamen für die neue Vorlage eingeben, welche auf der "
                             "Basis von »_Brief« erstellt werden soll.\r\n\r\nDer Dateiname muss "
                             "mit »_« beginnen."));
    EXPECT_EQ(calls[1].text, QStringLiteral("Vorlagen müssen mit »_« beginnen."));
    EXPECT_EQ(calls[3].text, QStringLiteral("Bitte geben Sie einen neuen Dateinamen an."));
    // The user types the name without an ending, and the copy takes `.doc` from its source.
    EXPECT_EQ(names(), (QStringList{"_Brief.doc", "_Brief2.doc"}));
    EXPECT_EQ(readBytes(templates + QStringLiteral("/_Brief2.doc")), QByteArray("Brief"));
    // After copying, the new template is the selected one, so a following command works on the
    // copy.
    EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_Brief2.doc"));
}

TEST_F(TemplateManagementTest, CopyCleansTheNameAndCancelEndsIt) {
    templateFile(QStringLiteral("_Brief.doc"), "Brief");
    auto d = dialogOn(QStringLiteral("_Brief.doc"));
    // `?` and `:` each become a blank, which turns the name into `_a b c.doc`. This happens
    // without a message.
    scriptedDialogs().answerText(QStringLiteral("_a?b:c"));
    d->mnuVorlageKopieren_Click();
    EXPECT_EQ(names(), (QStringList{"_Brief.doc", "_a b c.doc"}));
    // Cancel leaves the prompt loop at once: no further answer is queued, and no third file
    // appears.
    scriptedDialogs().cancel();
    d->mnuVorlageKopieren_Click();
    EXPECT_EQ(names().size(), 2);
}

TEST_F(TemplateManagementTest, NothingSelectedNamesTheCommand) {
    auto d = dialogOn(QString());
    // The folder is empty, and -1 makes the missing selection explicit.
    d->DateiQ->setListIndex(-1);
    // One OK for each of the two commands. Both must stop after their message and not go on to ask
    // for a name or a deletion.
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    d->mnuVorlageUmbenennen_Click();
    d->mnuVorlageLöschen_Click();
    EXPECT_EQ(titles(), (QStringList{"MsgBox:Vorlage umbenennen", "MsgBox:Vorlage löschen"}));
    EXPECT_EQ(scriptedDialogs().calls()[0].text,
              QStringLiteral("Wählen Sie bitte eine Vorlage, welche Sie umbenennen möchten."));
}

TEST_F(TemplateManagementTest, RenameOntoAnExistingTemplateAsksFirst) {
    templateFile(QStringLiteral("_A.rtf"), "A");
    templateFile(QStringLiteral("_B.rtf"), "B");
    auto d = dialogOn(QStringLiteral("_A.rtf"));
    scriptedDialogs().answerText(QStringLiteral("_B"));
    // Cancel at the overwrite question does not end the command. It leads back to the name prompt,
    // which is then cancelled by the next answer.
    scriptedDialogs().answer(vbCancel);
    scriptedDialogs().cancel(); // the name asked again, with an empty default
    d->mnuVorlageUmbenennen_Click();
    EXPECT_EQ(scriptedDialogs().calls()[1].text,
              QStringLiteral("Die Vorlage »") + templates +
                  QStringLiteral("/_B.rtf« existiert schon! Soll sie überschrieben werden?"));
    // vbDefaultButton2 makes Cancel the default, so pressing Enter does not overwrite a template.
    EXPECT_EQ(scriptedDialogs().calls()[1].style, vbOKCancel | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(names(), (QStringList{"_A.rtf", "_B.rtf"}));
    EXPECT_EQ(readBytes(templates + QStringLiteral("/_B.rtf")), QByteArray("B"));

    // Clearing the recorded calls and answers gives the second attempt a fresh start.
    scriptedDialogs().clear();
    scriptedDialogs().answerText(QStringLiteral("_B"));
    scriptedDialogs().answer(vbOK);
    d->mnuVorlageUmbenennen_Click();
    // After OK the old name is gone and `_B.rtf` holds the content of `_A.rtf`.
    EXPECT_EQ(names(), (QStringList{"_B.rtf"}));
    EXPECT_EQ(readBytes(templates + QStringLiteral("/_B.rtf")), QByteArray("A"));
    EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_B.rtf"));
}

TEST_F(TemplateManagementTest, RenameOntoASecondNameOfTheSameFileLosesNothing) {
    templateFile(QStringLiteral("_A.txt"), "Inhalt");
    // A hard link gives one file two names. A POSIX rename() between two such names does nothing
    // and still reports success, so the command needs its own handling to get rid of the old name.
    ASSERT_EQ(::link(QFile::encodeName(templates + QStringLiteral("/_A.txt")).constData(),
                     QFile::encodeName(templates + QStringLiteral("/_B.txt")).constData()),
              0);
    auto d = dialogOn(QStringLiteral("_A.txt"));
    scriptedDialogs().answerText(QStringLiteral("_B"));
    d->mnuVorlageUmbenennen_Click();
    EXPECT_EQ(titles(), (QStringList{"InputBox:Vorlage umbenennen"})); // no overwrite question
    // One name is left and the content is intact. Deleting the target first, as for a normal
    // overwrite, is harmless here only while the other name still holds the file.
    EXPECT_EQ(names(), (QStringList{"_B.txt"}));
    EXPECT_EQ(readBytes(templates + QStringLiteral("/_B.txt")), QByteArray("Inhalt"));
}

// Copying a file onto itself could empty it, so a second name of the same file is treated like the
// unchanged name: a new name is asked for, and no overwriting is offered.
TEST_F(TemplateManagementTest, CopyOntoASecondNameOfTheSameFileAsksForAnotherName) {
    templateFile(QStringLiteral("_A.txt"), "Inhalt");
    ::link(QFile::encodeName(templates + QStringLiteral("/_A.txt")).constData(),
           QFile::encodeName(templates + QStringLiteral("/_B.txt")).constData());
    auto d = dialogOn(QStringLiteral("_A.txt"));
    scriptedDialogs().answerText(QStringLiteral("_B"));
    scriptedDialogs().answer(vbOK);
    // Ends the command at the prompt that follows the message.
    scriptedDialogs().cancel();
    d->mnuVorlageKopieren_Click();
    EXPECT_EQ(scriptedDialogs().calls()[1].text,
              QStringLiteral("Bitte geben Sie einen neuen Dateinamen an."));
    EXPECT_EQ(names(), (QStringList{"_A.txt", "_B.txt"}));
    EXPECT_EQ(readBytes(templates + QStringLiteral("/_B.txt")), QByteArray("Inhalt"));
}

TEST_F(TemplateManagementTest, DeleteAsksAndMovesToTheTrash) {
    // Each file holds its own name as content, so the file in the trash can be recognised for
    // certain.
    for (const char* n : {"_1.txt", "_2.txt", "_3.txt"})
        templateFile(QString::fromUtf8(n), n);
    auto d = dialogOn(QStringLiteral("_1.txt"));
    // With Cancel all three files must still be there.
    scriptedDialogs().answer(vbCancel);
    d->mnuVorlageLöschen_Click();
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Soll die Vorlage »_1.txt« in den Papierkorb verschoben werden?"));
    scriptedDialogs().answer(vbOK);
    d->mnuVorlageLöschen_Click();
    EXPECT_EQ(names(), (QStringList{"_2.txt", "_3.txt"}));
    // The selection moves on to the template that took the deleted one's place in the list.
    EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_2.txt"));
    // The freedesktop home trash: deleted files lie in `Trash/files` under the user's data folder.
    // Finding the content there proves that the file was moved and not erased.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash/files");
    EXPECT_EQ(readBytes(trash + QStringLiteral("/_1.txt")), QByteArray("_1.txt"));
}

TEST_F(TemplateManagementTest, DeletingTheOnlyTemplateLeavesNoSelection) {
    templateFile(QStringLiteral("_Einzig.txt"), "x");
    auto d = dialogOn(QStringLiteral("_Einzig.txt"));
    scriptedDialogs().answer(vbOK);
    d->mnuVorlageLöschen_Click();
    EXPECT_EQ(d->DateiQ->ListCount(), 0);
    // With nothing left to move on to, the index goes to -1, the state that the other commands
    // answer with a message.
    EXPECT_EQ(d->DateiQ->ListIndex(), -1);
}

TEST_F(TemplateManagementTest, ThePointerResetWritesOnlyAfterOk) {
    templateFile(QStringLiteral("_Brief.txt"), "x");
    // Both sections get a pointer of their own, so the test can see which of them the reset
    // touches.
    settings(
        QStringLiteral("[def]\r\nWordVorlagen=/anderswo/_*.*\r\n[Tester]\r\nWordVorlagen=/eigen/_*.*\r\n"));
    auto d = dialogOn(QStringLiteral("_Brief.txt"));
    scriptedDialogs().answer(vbCancel);
    d->mnuSetupVorlagenZeiger_Click();
    // After Cancel neither the template pointer nor the path of the transfer file may have
    // changed.
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("WordVorlagen")), QStringLiteral("/anderswo/_*.*"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), QString()), transfer);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Vorlagenzeiger zurücksetzen"));
    scriptedDialogs().answer(vbOK);
    d->mnuSetupVorlagenZeiger_Click();
    // The reset also moves the transfer file back to its default name in the temporary folder.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), QString()),
              TempFolder() + QStringLiteral("/TmpVerzalen.tmp"));
    // Emptied, the templates are looked for again and found in WordPost.
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("WordVorlagen")),
              templates + QStringLiteral("/_*.*"));
    // The user's own section is left alone; the reset works on `[def]`.
    EXPECT_EQ(ini(QStringLiteral("Tester"), QStringLiteral("WordVorlagen")), QStringLiteral("/eigen/_*.*"));
    EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_Brief.txt"));
}

TEST_F(TemplateManagementTest, EditAndShowHandTheFilesToTheirPrograms) {
    templateFile(QStringLiteral("_Brief.rtf"), "{\\rtf1}");
    templateFile(QStringLiteral("_Mail.txe"), "Betreff");
    // Stand-ins for the text editor and the file manager that note their arguments.
    QString notes;
    // The note taker writes its arguments to a file, each followed by `|`. The words `edit` and
    // `files` tell the two roles apart.
    const QString note = noteTaker(notes);
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"),
             note + QStringLiteral(" edit"));
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("DateiManager"),
             note + QStringLiteral(" files {Ordner}"));
    auto d = dialogOn(QStringLiteral("_Brief.rtf"));
    d->mnuVorlageBearbeiten_Click();
    // An .rtf template goes to the desktop's default program, while the .txe template below goes
    // to the text editor from the settings.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(templates + QStringLiteral("/_Brief.rtf"))}));
    // Entry 1 is `_Mail.txe`, which sorts after `_Brief.rtf`.
    d->DateiQ->setListIndex(1);
    d->mnuVorlageBearbeiten_Click();
    d->mnuSetupVorlagenIni_Click();
    // The programs run on their own, so the test waits until both editor calls are noted. ASSERT
    // stops it here if they do not arrive, as the checks below need them.
    ASSERT_TRUE(waitUntil([&] { return readBytes(notes).count("edit|") == 2; }));
    d->mnuDotShow_Click();
    d->mnuDocShow_Click();
    ASSERT_TRUE(waitUntil([&] { return readBytes(notes).count("files|") == 2; }));
    // Read once, after all four calls have arrived. Their order within the file does not matter,
    // because each check looks for its own line.
    const QString text = QString::fromUtf8(readBytes(notes));
    EXPECT_TRUE(text.contains(QStringLiteral("edit|") + templates + QStringLiteral("/_Mail.txe|")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("edit|") + TemplatesIniPath + u'|')) << text.toStdString();
    // The template folder is passed with a slash at its end, the target folder below without one.
    EXPECT_TRUE(text.contains(QStringLiteral("files|") + templates + u'/')) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("files|") + targets + u'|')) << text.toStdString();
    // Still one: neither the editor nor the file manager went through the desktop's opener.
    EXPECT_EQ(opened.size(), 1);
}

// The two functions work as a pair. The first takes the ending off for the prompt, and the second
// puts the source's ending back on the typed name, so a template keeps its format. A source
// without an ending, like `_Ohne`, adds nothing.
TEST(TemplateFilesTest, OfferedAndTargetNames) {
    EXPECT_EQ(TemplateOfferedName(QStringLiteral("_Brief.doc")), QStringLiteral("_Brief"));
    EXPECT_EQ(TemplateOfferedName(QStringLiteral("_Mail.txe")), QStringLiteral("_Mail"));
    EXPECT_EQ(TemplateOfferedName(QStringLiteral("_Tabelle.xlsx")), QStringLiteral("_Tabelle"));
    EXPECT_EQ(TemplateTargetName(QStringLiteral("_Neu"), QStringLiteral("_Tabelle.xlsx")),
              QStringLiteral("_Neu.xlsx"));
    EXPECT_EQ(TemplateTargetName(QStringLiteral("_Neu"), QStringLiteral("_Ohne")), QStringLiteral("_Neu"));
}

} // namespace
