#include "NewsletterFixture.h"
#include "env/SupportContacts.h"
#include "env/UserIdentity.h"
#include "platform/TextBox.h"
#include "support/MenuKeyPress.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>

namespace {

using NewsletterDialog = NewsletterTest;

QString dataFile(const QString& name) {
    return DataFolder() + "/" + name;
}

} // namespace

TEST_F(NewsletterDialog, OpensWithThePresetsWhenThereIsNoInputsFile) {
    auto form = opened();
    EXPECT_EQ(form->Text1[1]->Text(), "Betreff Zadaziz-Ezovaduda " + WebSiteAddress());
    EXPECT_EQ(form->Text1[0]->Text(), "eMail von " + UserNameGet());
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(form->windowTitle(), "eMails versenden");
    // The captions of the field labels and the three date and time entries, sorted.
    EXPECT_EQ(form->ListeFelder->count(), FieldCount + 3);
    EXPECT_TRUE(form->ListeFelder->findItems("{hh:mm}", Qt::MatchExactly).size() == 1);
    EXPECT_TRUE(form->mnuZeichenAnpassen->isChecked());
}

TEST_F(NewsletterDialog, LoadsTheInputsFileInAnyCaseWithoutAsking) {
    writeWin1252(dataFile("NEWSLETTER.TXT"), "Grüße für {Vorname}\r\nZeile 1\r\n\r\nZeile 3\r\n\r\n\r\n");
    auto form = opened();
    EXPECT_EQ(form->Text1[1]->Text(), "Grüße für {Vorname}");
    EXPECT_EQ(form->Text1[0]->Text(), "Zeile 1\r\n\r\nZeile 3");
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    // A later load always asks.
    scriptedDialogs().cancel();
    form->mnuLaden_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "Newsletter-Eingaben laden");
    EXPECT_EQ(form->Text1[1]->Text(), "Grüße für {Vorname}");
}

TEST_F(NewsletterDialog, SavesInputsByteForByteAndReadsThemBack) {
    auto form = opened();
    form->Text1[1]->setText("Betreff für {Vorname} €");
    form->Text1[0]->setText("Hallo\r\nWelt\r\n\r\n");
    const QString path = dataFile("Newsletter.txt");
    scriptedDialogs().answerText(path);
    form->mnuSpeichern_Click();
    EXPECT_EQ(readBytes(path), QByteArray("Betreff f\xFCr {Vorname} \x80\r\nHallo\r\nWelt\r\n\r\n\r\n"));
    EXPECT_EQ(played->played, QStringList{"#SystemExclamation"});
    // An existing file is replaced only after Yes.
    form->Text1[1]->setText("Anders");
    scriptedDialogs().answerText(path);
    scriptedDialogs().answer(vbNo);
    form->mnuSpeichern_Click();
    EXPECT_EQ(scriptedDialogs().last().text, "Soll die Datei »" + path + "« überschrieben werden?");
    const auto& calls = scriptedDialogs().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, "SaveFile");
    EXPECT_FALSE(calls[calls.size() - 2].askReplace) << "one question before the file is replaced";
    EXPECT_TRUE(readBytes(path).startsWith("Betreff f\xFCr"));
    auto again = opened();
    EXPECT_EQ(again->Text1[1]->Text(), "Betreff für {Vorname} €");
    EXPECT_EQ(again->Text1[0]->Text(), "Hallo\r\nWelt");
}

TEST_F(NewsletterDialog, InputsFilesThatFailGiveAMessageAndKeepTheBoxes) {
    auto form = opened();
    form->Text1[1]->setText("Betreff");
    form->Text1[0]->setText("Text");
    // A folder stands where the file would be: it can be neither read nor written.
    const QString folder = dataFile("Newsletter-Ordner.txt");
    QDir().mkpath(folder);
    played->played.clear();
    scriptedDialogs().answerText(folder);
    scriptedDialogs().answer(vbOK);
    form->mnuSpeichern_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              "Die Datei »" + folder + "« konnte nicht geschrieben werden. Sie ist unverändert geblieben.");
    EXPECT_TRUE(played->played.isEmpty());
    scriptedDialogs().answerText(folder);
    scriptedDialogs().answer(vbOK);
    form->mnuLaden_Click();
    EXPECT_EQ(scriptedDialogs().last().text, "Die Datei »" + folder + "« konnte nicht gelesen werden.");
    EXPECT_EQ(form->Text1[1]->Text(), "Betreff");
    EXPECT_EQ(form->Text1[0]->Text(), "Text");
    EXPECT_EQ(scriptedDialogs().pending(), 0);
}

TEST_F(NewsletterDialog, CancellingTheAttachmentDialogRemovesTheAttachment) {
    auto form = opened();
    const QString file = dataFile("anhang.pdf");
    writeBytes(file, QByteArray(2048, 'x'));
    scriptedDialogs().answerText(file);
    form->mnuAddAttachment_Click();
    EXPECT_EQ(form->AttachmentPath, file);
    scriptedDialogs().cancel();
    form->mnuAddAttachment_Click();
    EXPECT_EQ(scriptedDialogs().last().text, DataFolder() + "|anhang.pdf");
    EXPECT_EQ(form->AttachmentPath, "");
}

TEST_F(NewsletterDialog, ChecksFollowTheMainWindowsSelection) {
    recordsFill(6);
    mainList().setSelected(1, true);
    mainList().setSelected(4, true);
    auto form = opened();
    EXPECT_EQ(checkedRows(*form), (QList<int>{1, 4}));
    EXPECT_EQ(form->Liste->ListIndex(), 1);
    // A single selected record is only the current one: every entry stays checked.
    mainList().setSelected(4, false);
    EXPECT_EQ(checkedRows(*opened()).size(), 6);
}

TEST_F(NewsletterDialog, ResumeQuestionUnchecksWhatWasSent) {
    recordsFill(20);
    IniWrite({}, {}, "NewsletterLastSendID", "4");
    scriptedDialogs().answer(vbYes);
    auto form = opened();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "eMails auswählen");
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo + vbExclamation);
    EXPECT_EQ(
        scriptedDialogs().last().text,
        "Beim letzten Newsletter versenden scheint es ein Problem gegeben zu haben. Es wurden nur 5 eMails "
        "versendet.\r\n\r\nSollen nur die eMails von 6 bis 20 zum Versenden markiert werden?");
    EXPECT_EQ(checkedRows(*form).first(), 5);
    EXPECT_EQ(checkedRows(*form).size(), 15);
    EXPECT_EQ(form->Liste->ListIndex(), 5);
    EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), "4"); // asked again until a run ends
    // No leaves every check.
    scriptedDialogs().answer(vbNo);
    EXPECT_EQ(checkedRows(*opened()).size(), 20);
}

TEST_F(NewsletterDialog, ResumePositionPastTheEndUnchecksAllAndKeepsTheHighlight) {
    recordsFill(3);
    IniWrite({}, {}, "NewsletterLastSendID", "7");
    scriptedDialogs().answer(vbYes);
    auto form = opened();
    EXPECT_TRUE(checkedRows(*form).isEmpty());
    EXPECT_EQ(form->Liste->ListIndex(), 0);
    IniWrite({}, {}, "NewsletterLastSendID", "2");
    scriptedDialogs().answer(vbYes);
    auto last = opened();
    EXPECT_TRUE(checkedRows(*last).isEmpty());
    EXPECT_EQ(last->Liste->ListIndex(), 2);
}

TEST_F(NewsletterDialog, EnterInAFilterRebuildsTheList) {
    mainList().setItems({recordlines::make({{1, "Müller"}, {14, "m@example.org"}}),
                         recordlines::make({{1, "Möller"}, {14, "o@example.org"}})});
    auto form = opened();
    form->txtSuch[0]->setText("MÜLLER");
    EXPECT_TRUE(form->txtSuch_KeyPress(0, 13));
    EXPECT_EQ(checkedRows(*form), QList<int>{0});
    EXPECT_FALSE(form->txtSuch_KeyPress(0, 'a'));
    form->mnuSelect_Click(1);
    EXPECT_EQ(checkedRows(*form), (QList<int>{0, 1}));
    form->mnuSelect_Click(2); // the rebuild drops checks set by hand
    EXPECT_EQ(checkedRows(*form), QList<int>{0});
}

TEST_F(NewsletterDialog, CountAndSizeLinesFollowTheList) {
    recordsFill(4);
    auto form = opened();
    form->Text1[1]->setText(QString(24, 's'));
    form->Text1[0]->setText(QString(1000, 'b'));
    const QString file = dataFile("anhang.bin");
    writeBytes(file, QByteArray(2048, 'x'));
    scriptedDialogs().answerText(file);
    form->mnuAddAttachment_Click();
    form->Liste->setSelected(3, false);
    form->ZeitInfo_Timer();
    EXPECT_EQ(form->SelectedCount, 3);
    EXPECT_EQ(form->MailSize, 3072);
    EXPECT_EQ(form->Rahmen1->title(), "3 von 4 eMail-Adressen sind ausgewählt");
    EXPECT_EQ(form->Bezeichnung3->text(), "Die Vorschau + »" + file + "« (3,00 KiB x 3 = 9,00 KiB)");
}

TEST_F(NewsletterDialog, PreviewFollowsTheHighlightedEntry) {
    mainList().setItems({recordlines::make({{1, "Ohne"}}),
                         recordlines::make({{1, "Schmidt"}, {2, "Anna"}, {14, "anna@example.org"}}),
                         recordlines::make({{1, "Müller"}, {2, "Jörg"}, {14, "j@example.org"}})});
    auto form = opened();
    form->Text1[1]->setText("Für {Vorname}");
    form->Text1[0]->setText("Hallo {Vorname} {Nachname}");
    EXPECT_EQ(form->Text2[0]->Text(), "Hallo Anna Schmidt");
    EXPECT_EQ(form->Text2[1]->Text(), "Fuer Anna");
    form->Liste->setListIndex(1);
    form->ZeitInfo_Timer();
    EXPECT_EQ(form->Text2[0]->Text(), "Hallo Joerg Mueller");
    form->mnuZeichenAnpassen_Click();
    EXPECT_EQ(form->Text2[0]->Text(), "Hallo Jörg Müller");
    EXPECT_EQ(RecordFields[14], "j@example.org");
}

TEST_F(NewsletterDialog, WrapWidthPromptStoresAndProposes) {
    auto form = opened();
    const auto ask = [&](const QString& answer) {
        scriptedDialogs().answerText(answer);
        form->mnuEingabenCR_Click();
        return scriptedDialogs().last().text;
    };
    ask("5");
    EXPECT_EQ(IniRead({}, {}, "NewsletterCR"), "1024");
    ask("");
    EXPECT_EQ(IniRead({}, {}, "NewsletterCR"), "1024");
    ask("7,5");
    EXPECT_EQ(IniRead({}, {}, "NewsletterCR"), "1024"); // not a whole number: nothing changes
    IniWrite({}, {}, "NewsletterCR", "8");
    scriptedDialogs().cancel();
    form->mnuEingabenCR_Click();
    const DialogCall& call = scriptedDialogs().last();
    EXPECT_EQ(call.title, "Automatischer Zeilenumbruch");
    EXPECT_TRUE(call.text.startsWith("Automatischer Zeilenumbruch bei welcher Zeilenlänge?"))
        << call.text.toStdString();
    EXPECT_EQ(IniRead({}, {}, "NewsletterCR"), "8");
}

TEST_F(NewsletterDialog, AddressFileHoldsTheCheckedAddresses) {
    mainList().setItems(
        {recordlines::make({{14, "Eins@Example.org"}}), recordlines::make({{14, "zwei@example.org"}}),
         recordlines::make({{14, "drei@example.org"}}), recordlines::make({{14, "vier@example.org"}}),
         recordlines::make({{14, "fuenf@example.org"}})});
    auto form = opened();
    form->Liste->setSelected(1, false);
    const QString path = dataFile("eMail-Adressen.txt");
    scriptedDialogs().answerText(path);
    scriptedDialogs().answer(vbOK);
    form->mnueMailDatei_Click();
    EXPECT_EQ(readBytes(path), QByteArray("Eins@Example.org\r\ndrei@example.org\r\nvier@example.org\r\n"
                                          "fuenf@example.org\r\n"));
    EXPECT_EQ(scriptedDialogs().last().text, "Es wurden 4 eMail-Adressen in »" + path + "«gespeichert.");
    EXPECT_EQ(scriptedDialogs().calls().front().title, "eMail-Adressen speichern unter");
    EXPECT_EQ(scriptedDialogs().calls().front().text, DataFolder() + "|eMail-Adressen.txt");
    EXPECT_EQ(IniRead({}, {}, "Newslette_eMailFile"), path);
    // An existing file stays as it is unless the answer is OK.
    form->mnuSelect_Click(0);
    scriptedDialogs().answerText(path);
    scriptedDialogs().answer(vbCancel);
    form->mnueMailDatei_Click();
    EXPECT_EQ(scriptedDialogs().last().title, "eMail-Adressen speichern");
    EXPECT_FALSE(scriptedDialogs().calls().front().askReplace) << "one question before the file is replaced";
    EXPECT_EQ(readBytes(path).count('\n'), 4);
}

TEST_F(NewsletterDialog, AddressFileThatCannotBeWrittenGivesTheMessage) {
    recordsFill(2);
    auto form = opened();
    const QString path = dir() + "/fehlt/eMail-Adressen.txt";
    scriptedDialogs().answerText(path);
    scriptedDialogs().answer(vbOK);
    form->mnueMailDatei_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              "Die Datei »" + path + "« konnte nicht geschrieben werden. Sie ist unverändert geblieben.");
    EXPECT_EQ(scriptedDialogs().pending(), 0);
}

struct ClipboardCase {
    const char* stored;
    const char* text;
};

class NewsletterClipboard : public NewsletterTest, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(NewsletterClipboard, SeparatorFollowsEveryAddress) {
    mainList().setItems({recordlines::make({{14, "a@example.org"}}),
                         recordlines::make({{14, "b@example.org"}}),
                         recordlines::make({{14, "c@example.org"}})});
    auto form = opened();
    form->Liste->setSelected(1, false);
    if (GetParam().stored) IniWrite({}, {}, "eMailTrenn", QString::fromUtf8(GetParam().stored));
    scriptedDialogs().answer(vbOK);
    form->mnueMailZA_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(scriptedDialogs().last().text, "Es befinden sich 2 eMail in der Zwischenablage.");
    EXPECT_EQ(IniRead({}, {}, "eMailTrenn"), GetParam().stored ? QString::fromUtf8(GetParam().stored) : ";");
}

INSTANTIATE_TEST_SUITE_P(Newsletter, NewsletterClipboard,
                         ::testing::Values(ClipboardCase{nullptr, "a@example.org;c@example.org;"},
                                           ClipboardCase{"~", "a@example.org\r\nc@example.org\r\n"},
                                           ClipboardCase{"^t", "a@example.org\tc@example.org\t"},
                                           ClipboardCase{",~", "a@example.org,\r\nc@example.org,\r\n"}));

TEST_F(NewsletterDialog, LongClipboardTextIsWarnedAbout) {
    QStringList lines;
    for (int i = 0; i < 1200; ++i)
        lines << recordlines::make(
            {{14, QString("empfaenger%1@beispiel-firma.de").arg(i, 4, 10, QChar('0'))}});
    mainList().setItems(lines);
    auto form = opened();
    scriptedDialogs().answer(vbOK);
    form->mnueMailZA_Click();
    const qsizetype length = QGuiApplication::clipboard()->text().size();
    EXPECT_EQ(length, 1200 * 33);
    EXPECT_EQ(scriptedDialogs().last().text,
              "Es befinden sich 1200 eMail in der Zwischenablage.\r\n\r\nAlle eMails zusammen bilden einen "
              "sehr langen "
              "Text.\r\nEventuell kann Ihr eMail-Programm nicht alle verarbeiten (121%).");
    // Nothing checked: the clipboard is emptied.
    form->mnuSelect_Click(0);
    scriptedDialogs().answer(vbOK);
    form->mnueMailZA_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(scriptedDialogs().last().text, "Es befinden sich 0 eMail in der Zwischenablage.");
}

TEST_F(NewsletterDialog, EscIsSwallowedAndNotedAndClosingStoresTheOption) {
    auto form = opened();
    LastKeyAscii = 0;
    EXPECT_TRUE(form->Form_KeyPress(27));
    EXPECT_EQ(LastKeyAscii, 27);
    EXPECT_FALSE(form->Form_KeyPress('a'));
    form->mnuErrMsg_Click();
    form->show();
    form->close(); // the close box acts as "&Zurück"
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(IniRead({}, {}, "MailerErrMsg"), "1");
    EXPECT_FALSE(IniRead({}, {}, "MailNewsForm_Weite").isEmpty());
    EXPECT_TRUE(opened()->mnuErrMsg->isChecked());
}

// Ctrl+A in the mail text checks every recipient: the menu's key, not the
// text box's select-all.
TEST_F(NewsletterDialog, CtrlAInTheMailTextChecksEveryRecipient) {
    recordsFill(3);
    auto form = opened();
    form->mnuSelect_Click(0);
    ASSERT_EQ(checkedRows(*form), QList<int>{});
    form->Text2[0]->setText(QStringLiteral("Hallo"));
    EXPECT_EQ(menukeys::pressInBox(*form, form->Text2[0]->editor(), form->mnuSelect[1],
                                   Qt::ControlModifier | Qt::Key_A),
              1);
    EXPECT_EQ(checkedRows(*form), (QList<int>{0, 1, 2}));
    EXPECT_EQ(form->Text2[0]->Text(), QStringLiteral("Hallo"));
}
