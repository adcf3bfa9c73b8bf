// The transfer form window: its start without settings, form pictures and
// signatures, the payer list kept per user, the keys typed into its boxes,
// the amount, the log, the log viewer, invoice mode and the main window's
// transfer command.
#include "TransferFixture.h"
#include "env/Folders.h"
#include "env/ini/IniPaths.h"
#include "platform/Codec.h"
#include "records/AddressFields.h"
#include "support/BoxTyping.h"
#include "support/MenuKeyPress.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "support/TristateBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Drives the transfer form through its boxes and menu handlers and checks what reaches the boxes,
// the settings, the log file, the message dialogs and the recording printer. The form is one
// shared instance that reads settings and folders while it loads, so a test stores these before it
// first asks for the form and unloads it to have them read again. Answers to message dialogs are
// queued before the action that asks. Windows that close before their command returns are read
// from inside the onWindow callback.
TEST_F(TransferTest, WithoutStoredSettingsTheFormStartsWithItsDefaults) {
    // Taken directly, not through form(), which would have run the start-up tick already: the
    // print button is disabled until that tick, and both states are checked here.
    FormPrnUeberweisung& f = formPrnUeberweisung();
    EXPECT_FALSE(f.befDrucken->isEnabled());
    EXPECT_EQ(f.TxtAuftraggeberName->Text(), QStringLiteral("Tester"));
    EXPECT_EQ(f.TxtWährung->currentText(), QStringLiteral("EUR"));
    // The 17 stored codes ("ATS" twice) and an empty entry.
    EXPECT_EQ(f.TxtWährung->count(), 18);
    // Entries count from 0, so the empty one is the last of the 18.
    EXPECT_EQ(f.TxtWährung->itemText(17), QString());
    EXPECT_EQ(f.strgPrintDate->checkState(), Qt::Checked);
    EXPECT_EQ(f.strgPrintAuftraggeberBLZ->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.optFormular[0]->isChecked());
    // Option 1 needs a form picture, and there is none in the folders of this test.
    EXPECT_FALSE(f.optFormular[1]->isEnabled());
    EXPECT_TRUE(f.ComboUnterschriftPrn->isHidden());
    EXPECT_EQ(f.TxtEmpfängerName->MaxLength(), 28);
    f.TimerInit_Timer();
    EXPECT_TRUE(f.befDrucken->isEnabled());
    EXPECT_TRUE(f.befZurück->isEnabled());
    // "Courier NEW" when the printer has it, else "ARIAL", else the first font.
    QStringList fonts;
    // Which fonts exist depends on the machine, so the expected name is worked out from the list
    // the form offers. Lower case on both sides makes the spelling of the font name irrelevant.
    for (int i = 0; i < f.ComboSchrift->count(); ++i)
        fonts << f.ComboSchrift->itemText(i).toLower();
    // The order of the conditions is the order of preference. With an empty list value(0) gives an
    // empty string, which then matches the empty box.
    const QString expected = fonts.contains(QStringLiteral("courier new")) ? QStringLiteral("courier new")
                             : fonts.contains(QStringLiteral("arial"))     ? QStringLiteral("arial")
                                                                           : fonts.value(0);
    EXPECT_EQ(f.ComboSchrift->currentText().toLower(), expected);
}

TEST_F(TransferTest, FormPicturesEnableOptionOneAndAStoredTypeWithoutThemFallsBack) {
    // The stored type is read at loading, so each case writes its value first and unloads the form
    // before the next. Type 1 without a picture would select a disabled option, hence the fall
    // back to 0.
    iniUser("BankForm", QStringLiteral("1"));
    EXPECT_TRUE(formPrnUeberweisung().optFormular[0]->isChecked());
    FormPrnUeberweisungUnload();
    // A number that belongs to no option has to end at option 0 as well, not at an index outside
    // the array.
    iniUser("BankForm", QStringLiteral("7"));
    EXPECT_TRUE(formPrnUeberweisung().optFormular[0]->isChecked());
    FormPrnUeberweisungUnload();

    // The program folder is read-only: pictures there, else in the configuration folder.
    const QString program = dir() + QStringLiteral("/prg");
    const QString config = dir() + QStringLiteral("/cfg");
    QDir().mkpath(program);
    QDir().mkpath(config);
    testFolders.program(program);
    testFolders.config(config);
    // The folders have just moved, so settings still cached from the old place have to go before
    // anything is written or read.
    inifile::cacheDrop();
    // The new configuration folder starts empty. The user name is stored again because the
    // per-user keys, such as User_Tester_BankForm, are built from it.
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
    iniUser("BankForm", QStringLiteral("1"));
    // Each folder gets a different extension, and the .bmp is the one taken although it lies in
    // the second folder. The contents are no real pictures: the option is enabled without the file
    // being decoded.
    writeBytes(program + QStringLiteral("/FormPrn_Ueberweisung.jpg"), "jpg");
    writeBytes(config + QStringLiteral("/FormPrn_Ueberweisung.bmp"), "bmp");
    FormPrnUeberweisung& f = formPrnUeberweisung();
    EXPECT_TRUE(f.optFormular[1]->isEnabled());
    EXPECT_TRUE(f.optFormular[1]->isChecked());
    EXPECT_EQ(f.optFormularTag1, config + QStringLiteral("/FormPrn_Ueberweisung.bmp"));
}

TEST_F(TransferTest, SignaturesAreListedAndTheUsersOwnIsChosen) {
    // The file has to exist before the form loads, as the list is filled then.
    writeFile(QStringLiteral("Unterschrift_Anna.bmp"), "bmp");
    {
        FormPrnUeberweisung& f = formPrnUeberweisung();
        EXPECT_FALSE(f.ComboUnterschriftPrn->isHidden());
        // Two entries: the one for no signature and Anna's file. Her name is not the user's, so
        // nothing is chosen and the index stays at -1.
        EXPECT_EQ(f.ComboUnterschriftPrn->count(), 2);
        EXPECT_EQ(f.ComboUnterschriftPrn->currentIndex(), -1);
        FormPrnUeberweisungUnload();
    }
    // The name is in lower case while the user is "Tester": the user's own signature is found
    // regardless of case.
    writeFile(QStringLiteral("Unterschrift_tester.jpg"), "jpg");
    FormPrnUeberweisung& f = formPrnUeberweisung();
    EXPECT_EQ(f.ComboUnterschriftPrn->itemText(0), QStringLiteral("--- keine Unterschrift ---"));
    EXPECT_EQ(f.ComboUnterschriftPrn->currentText(), QStringLiteral("Unterschrift_tester.jpg"));
}

// A stored payer is one line of four fields split by "|" and ended by ";". Either character inside
// a field would break the line apart on reading, so remembering a payer turns ";" into "," and "|"
// into "-": "Meier; Sohn" and "12|34" become "Meier, Sohn" and "12-34".
TEST_F(TransferTest, PayerListSurvivesSavingWithPastedSeparators) {
    FormPrnUeberweisung& f = form();
    // Pasted text passes no key rule.
    f.TxtAuftraggeberName->setText(QStringLiteral("Meier; Sohn"));
    f.TxtAuftraggeberKontoNr->setText(QStringLiteral("12|34"));
    f.TxtAuftraggeberBLZ->setText(QString());
    f.TxtAuftraggeberBank->setText(QStringLiteral("Sparkasse"));
    // Queued in advance for the message boxes of the whole test, those after the reload included.
    for (int i = 0; i < 4; ++i)
        scriptedDialogs().answer(vbOK);
    f.mnuAuftraggeberMerken_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Auftraggeber aufnehmen"));
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Wenn der gerade aufgenommene Auftraggeber dauerhaft "
                             "gesichert werden soll,\r\nwählen Sie bitte "
                             "->Einstellungen->Sichern."));
    // The same payer in other letters and with the separators already replaced counts as a
    // duplicate, so the list keeps one entry and its first spelling.
    f.TxtAuftraggeberName->setText(QStringLiteral("MEIER, SOHN"));
    f.TxtAuftraggeberKontoNr->setText(QStringLiteral("12-34"));
    f.mnuAuftraggeberMerken_Click();
    ASSERT_EQ(f.ComboAuftraggeber->count(), 1);
    // The name in the box at saving goes to a setting of its own, KontoName, apart from the list.
    // A name that is not in the list shows that the two do not mix.
    f.TxtAuftraggeberName->setText(QStringLiteral("Max Zahler"));
    f.mniEinstellSichern_Click();
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("User_Tester_AllKonto")),
              QStringLiteral("Meier, Sohn | 12-34 |  | Sparkasse;"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("User_Tester_KontoName")),
              QStringLiteral("Max Zahler"));
    FormPrnUeberweisungUnload();

    FormPrnUeberweisung& again = form();
    ASSERT_EQ(again.ComboAuftraggeber->count(), 1);
    // Loading chooses no entry, so the box shows the stored KontoName and not the first payer of
    // the list.
    EXPECT_EQ(again.ComboAuftraggeber->currentIndex(), -1);
    EXPECT_EQ(again.TxtAuftraggeberName->Text(), QStringLiteral("Max Zahler"));
    // Nothing is chosen yet: the command must ask for a choice and leave the entry, which is
    // picked a few lines further down.
    again.mnuAuftraggeberLöschen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Bitte wählen Sie vor dem Löschen das gewünschte Konto aus."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Konto löschen"));
    again.ComboAuftraggeber->setCurrentIndex(0);
    // Called by hand after the index is set. It splits the stored line back into the four boxes.
    again.ComboAuftraggeber_Click();
    EXPECT_EQ(again.TxtAuftraggeberName->Text(), QStringLiteral("Meier, Sohn"));
    EXPECT_EQ(again.TxtAuftraggeberKontoNr->Text(), QStringLiteral("12-34"));
    // The empty bank code between two bars has to come back empty. Were it dropped, "Sparkasse"
    // would move up into this box.
    EXPECT_EQ(again.TxtAuftraggeberBLZ->Text(), QString());
    EXPECT_EQ(again.TxtAuftraggeberBank->Text(), QStringLiteral("Sparkasse"));
    again.mnuAuftraggeberLöschen_Click();
    EXPECT_EQ(again.ComboAuftraggeber->count(), 0);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Auftraggeber löschen"));
}

TEST_F(TransferTest, KeysTypedIntoTheBoxes) {
    FormPrnUeberweisung& f = form();
    f.show();
    // Key presses and focus changes need an active window; without it the focus checks below would
    // not hold.
    QApplication::setActiveWindow(&f);
    const auto type = [](TextBox* box, const QString& keys) {
        typeOver(*box, keys);
        return box->Text();
    };
    // The payer's box replaces the two list separators while typing, the same replacement that
    // remembering applies to pasted text.
    EXPECT_EQ(type(f.TxtAuftraggeberName, QStringLiteral("a;b|c")), QStringLiteral("a,b-c"));
    // The payee is not kept in that list, so its box lets both characters through.
    EXPECT_EQ(type(f.TxtEmpfängerName, QStringLiteral("a;b|c")), QStringLiteral("a;b|c"));
    // The point becomes the decimal comma which the amount is written with.
    EXPECT_EQ(type(f.TxtBetrag, QStringLiteral("12.5")), QStringLiteral("12,5"));
    // Each key a purpose line does not accept becomes a blank and is not dropped: "!", ":" and "€"
    // give three blanks, so seven keys still make seven characters. The umlaut is accepted.
    EXPECT_EQ(type(f.TxtVerwendung1, QStringLiteral("Nr!1:ä€")), QStringLiteral("Nr 1 ä "));
    // Entering a purpose line selects it: Ctrl+D replaces it by the date.
    f.TxtVerwendung2->setText(QStringLiteral("alt"));
    f.TxtVerwendung1->editor()->setFocus();
    f.TxtVerwendung2->editor()->setFocus();
    QTest::keyClick(f.TxtVerwendung2->editor(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.TxtVerwendung2->Text(), QStringLiteral("17.12.2026 "));
    // After Ctrl+D nothing is selected any more, so the time is added behind the date. The fixed
    // clock stands at 09:05:30 and the seconds are left out.
    QTest::keyClick(f.TxtVerwendung2->editor(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.TxtVerwendung2->Text(), QStringLiteral("17.12.2026 09:05 "));
    // Enter goes on to the next box, as Tab does.
    f.TxtEmpfängerName->editor()->setFocus();
    QTest::keyClick(f.TxtEmpfängerName->editor(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.TxtEmpfängerKontoNr->editor());
    EXPECT_EQ(f.TxtEmpfängerName->Text(), QStringLiteral("a;b|c"));
}

// An amount may be a sum, worked out when the box is left or the form is printed. "10+" lacks its
// second number, so printing has to stop at the message, before the log is written and before the
// print dialog opens, and the typed text stays for correction.
TEST_F(TransferTest, AnAmountThatCannotBeWorkedOutIsNeitherLoggedNorPrinted) {
    FormPrnUeberweisung& f = form();
    f.TxtBetrag->setText(QStringLiteral("10+"));
    scriptedDialogs().answer(vbOK);
    f.mnuDrucken_Click();
    ASSERT_FALSE(scriptedDialogs().calls().empty());
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Der Betrag »10+« kann nicht berechnet werden."));
    EXPECT_EQ(f.TxtBetrag->Text(), QStringLiteral("10+"));
    EXPECT_FALSE(QFile::exists(f.KontenLog()));
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(rec->ops().isEmpty());
    f.TxtBetrag->setText(QStringLiteral("10+2,5"));
    // 10 + 2,5 is 12,5, written back with two decimals; true reports that the amount could be
    // worked out.
    EXPECT_TRUE(f.TxtBetrag_LostFocus());
    EXPECT_EQ(f.TxtBetrag->Text(), QStringLiteral("12,50"));
}

TEST_F(TransferTest, WithoutAnAmountCancelDoesNothingAndOkLogsThePaddedCurrency) {
    FormPrnUeberweisung& f = form();
    f.TxtEmpfängerName->setText(QStringLiteral("Erika Muster"));
    f.TxtEmpfängerKontoNr->setText(QStringLiteral("DE89370400440532013000"));
    f.TxtVerwendung1->setText(QStringLiteral("Miete "));
    f.TxtAuftraggeberKontoNr->setText(QStringLiteral("12/345"));
    f.TxtAuftraggeberBLZ->setText(QStringLiteral("37040044"));
    scriptedDialogs().answer(vbCancel);
    f.mnuDrucken_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Formular ohne Betrag drucken?"));
    // The second button, Cancel, is the default, so pressing Enter without reading does not print
    // an empty amount.
    EXPECT_EQ(scriptedDialogs().last().style, vbOKCancel | vbQuestion | vbDefaultButton2);
    EXPECT_FALSE(QFile::exists(f.KontenLog()));
    EXPECT_EQ(dialogsShown, 0);

    scriptedDialogs().answer(vbOK);
    f.mnuDrucken_Click();
    // The slash of the account would start a new folder in the path, so the file name has "-" in
    // its place. The record itself keeps 12/345.
    EXPECT_EQ(f.KontenLog(), dir() + QStringLiteral("/Konto_12-345.log"));
    // The expected bytes are Windows-1252 with CR LF. Each label is padded to six characters,
    // "EUR:" by two blanks, so that the values stand in one column. The amount is empty here, and
    // "Miete " keeps its trailing blank.
    const QByteArray record =
        cp1252::encode(QStringLiteral("\r\n") + QString(79, u'-') +
                       QStringLiteral("\r\n\r\nWann: 17.12.2026 09:05, Donnerstag\r\n"
                                      "Von:  Tester, Konto: 12/345, BLZ: 37040044\r\n"
                                      "EUR:  \r\n"
                                      "An:   Erika Muster, Konto: DE89370400440532013000, BLZ: \r\n"
                                      "Bem:  Miete \r\n"
                                      "      \r\n"));
    EXPECT_EQ(readBytes(f.KontenLog()), record);
    // The sheet (option 0) printed once, and the log is only ever appended to.
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(rec->documentsEnded(), 1);
    f.TxtBetrag->setText(QStringLiteral("0,50"));
    f.mnuDrucken_Click();
    // The boxes keep their contents after printing, so the second record differs from the first in
    // the amount alone. No answer is queued this time because an amount is present and nothing is
    // asked.
    QByteArray second = record;
    second.replace("EUR:  \r\n", "EUR:  0,50\r\n");
    EXPECT_EQ(readBytes(f.KontenLog()), record + second);
}

// Editor and data folder both have a blank in their names. A command line split at blanks would
// start the wrong program or hand over the path in pieces.
TEST_F(TransferTest, TheLogCommandStartsTheEditorWithTheLogPathAsOneArgument) {
    const QString data = dir() + QStringLiteral("/Meine Daten");
    const QString tools = dir() + QStringLiteral("/mein Editor");
    QDir().mkpath(data);
    QDir().mkpath(tools);
    testFolders.data(data);
    const QString editor = tools + QStringLiteral("/aufzeichnen.sh");
    writeBytes(editor, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.argv\"\n");
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The stored path is in quotes, which must be taken off before the program is started.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"), u'"' + editor + u'"');
    FormPrnUeberweisung& f = form();
    // Blank and semicolon stay in the file name as typed, and the account has to arrive whole
    // inside the one argument.
    f.TxtAuftraggeberKontoNr->setText(QStringLiteral("12 34; rm -rf x"));
    f.mnuProtokoll_Click();
    const QString argv = editor + QStringLiteral(".argv");
    // The editor is a process of its own, so its output may come after the command has returned.
    ASSERT_TRUE(waitForFile(argv, 10000));
    EXPECT_EQ(QString::fromUtf8(readBytes(argv)), data + QStringLiteral("/Konto_12 34; rm -rf x.log\n"));
}

TEST_F(TransferTest, InvoiceModeFillsThePayeeFromTheBackOfficeAndThePayerFromTheAddress) {
    const QString office = dir() + QStringLiteral("/Vertrieb Büro");
    // The payee is put together from two places: the name from the program's own settings, the
    // account, bank code, bank and order number from Vertrieb.ini in this folder.
    QDir().mkpath(office);
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), office);
    IniWrite(QString(), QStringLiteral("Vertrieb"), QStringLiteral("BetreiberName"),
             QStringLiteral("Zadaziz GmbH"));
    writeBytes(office + QStringLiteral("/Vertrieb.ini"),
               "[Allgemein]\r\nAuftragsNr=4711\r\n[Kontakt_Laut]\r\nKontoNr=DE89370400440532013000\r\n"
               "BLZ=COBADEFFXXX\r\nBankKurz=Commerzbank\r\n");
    // Vertrieb.ini was written past the settings code, so a cached state would not contain it.
    inifile::cacheDrop();
    AddressWindow& w = addressWindow();
    w.Feld(FieldLastName).setText(QStringLiteral("Müller"));
    w.Feld(FieldFirstName).setText(QStringLiteral("Jürgen"));
    w.Feld(FieldIndex).setText(QStringLiteral("42"));
    // A stored payer account that must not appear: the invoice's payer comes from the address, and
    // the account stays empty.
    iniUser("KontoNr", QStringLiteral("999"));

    std::optional<TransferFields> seen;
    // Runs while the invoice window is open. The fields are copied out because the form is already
    // unloaded when TransferInvoiceShow returns.
    onWindow = [&](QWidget* form) {
        auto& f = *static_cast<FormPrnUeberweisung*>(form);
        f.TimerInit_Timer();
        seen = f.printInput().fields;
        EXPECT_FALSE(f.strgPrintDate->isChecked());
        // While its window is open the invoice shows itself by -1 in this shared variable.
        EXPECT_EQ(InvoiceTransferPending, -1);
    };
    // With an empty invoice type the purpose lines are made up from the order number, 4711, and
    // the address's index, 42.
    TransferInvoiceShow(QStringLiteral("119,00"), QString());
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->payeeName, QStringLiteral("Zadaziz GmbH"));
    EXPECT_EQ(seen->payeeAccount, QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(seen->payeeBankCode, QStringLiteral("COBADEFFXXX"));
    EXPECT_EQ(seen->payeeBank, QStringLiteral("Commerzbank"));
    EXPECT_EQ(seen->amount, QStringLiteral("119,00"));
    EXPECT_EQ(seen->purpose1, QStringLiteral("Rechnung 4711"));
    EXPECT_EQ(seen->purpose2, QStringLiteral("Kunde 42"));
    // The payer's name is put as first name, last name, with the umlauts written out: "Jürgen" and
    // "Müller" give "Juergen Mueller".
    EXPECT_EQ(seen->payerName, QStringLiteral("Juergen Mueller"));
    EXPECT_EQ(seen->payerAccount, QString());
    EXPECT_FALSE(FormPrnUeberweisungLoaded());

    // An invoice type is line 1 as it stands; a later plain form is no invoice.
    TransferInvoiceShow(QStringLiteral("50"), QStringLiteral(" Jahresbeitrag incl. Bankgebühren "));
    // The outer blanks and the ending "incl. Bankgebühren" are gone from the type that was passed.
    EXPECT_EQ(seen->purpose1, QStringLiteral("Jahresbeitrag"));
    onWindow = {};
    // The next form shows no trace of the invoice: the payee is empty and the stored account 999
    // is back.
    FormPrnUeberweisung& plain = form();
    EXPECT_EQ(plain.TxtEmpfängerName->Text(), QString());
    EXPECT_EQ(plain.TxtAuftraggeberKontoNr->Text(), QStringLiteral("999"));
}

TEST_F(TransferTest, WithoutABackOfficeFolderInvoiceModeLeavesThePayeeEmpty) {
    // An entry of the same section and key in the program's own settings. With no back office
    // folder set, it must not be taken for the payee's account.
    IniWrite(QString(), QStringLiteral("Kontakt_Laut"), QStringLiteral("KontoNr"), QStringLiteral("family"));
    InvoiceTransferPending = 1;
    FormPrnUeberweisung& f = form();
    EXPECT_EQ(f.TxtEmpfängerKontoNr->Text(), QString());
    // No order number can be read, so it counts as 0.
    EXPECT_EQ(f.TxtVerwendung1->Text(), QStringLiteral("Rechnung 0"));
}

TEST_F(TransferTest, TheAccountCheckIsShownAsThePayeeIsFilledAndTheSwapRestores) {
    FormPrnUeberweisung& f = form();
    // One digit above the valid number used below. By the IBAN rule DE89 moves to the end as the
    // six digits 131489, so the raised digit adds 1 000 000, which is 27 modulo 97: the remainder
    // is 28 where 1 is required.
    f.TxtEmpfängerKontoNr->setText(QStringLiteral("DE89370400440532013001"));
    EXPECT_EQ(f.bezKontoPrüfung->text(), QStringLiteral("Die IBAN ist ungültig"));
    EXPECT_TRUE(f.bezKontoPrüfung->styleSheet().contains(QStringLiteral("255, 0, 0")));
    f.TxtEmpfängerKontoNr->setText(QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(f.bezKontoPrüfung->text(), QString());
    // Four characters, while a BIC has 8 or 11. The check follows each change of the text without
    // the box being left.
    f.TxtEmpfängerBLZ->setText(QStringLiteral("COBA"));
    EXPECT_EQ(f.bezKontoPrüfung->text(), QStringLiteral("Der BIC besitzt eine ungültige Länge"));

    f.TxtEmpfängerName->setText(QStringLiteral("Erika"));
    f.TxtEmpfängerBank->setText(QStringLiteral("Commerzbank"));
    f.TxtAuftraggeberName->setText(QStringLiteral("Max"));
    // The payer's account and bank code are empty, so after the swap the payee has nothing to
    // check and the message about the BIC has to disappear.
    f.TxtAuftraggeberKontoNr->setText(QString());
    f.TxtAuftraggeberBLZ->setText(QString());
    f.TxtBetrag->setText(QStringLiteral("5"));
    f.mnuFlipEA_Click_Click();
    EXPECT_EQ(f.TxtEmpfängerName->Text(), QStringLiteral("Max"));
    EXPECT_EQ(f.TxtAuftraggeberKontoNr->Text(), QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(f.TxtAuftraggeberBank->Text(), QStringLiteral("Commerzbank"));
    EXPECT_EQ(f.bezKontoPrüfung->text(), QString());
    // A second swap brings both sides back; the amount belongs to neither and stays.
    f.mnuFlipEA_Click_Click();
    EXPECT_EQ(f.TxtEmpfängerName->Text(), QStringLiteral("Erika"));
    EXPECT_EQ(f.TxtEmpfängerBLZ->Text(), QStringLiteral("COBA"));
    EXPECT_EQ(f.TxtAuftraggeberName->Text(), QStringLiteral("Max"));
    EXPECT_EQ(f.TxtBetrag->Text(), QStringLiteral("5"));
}

TEST_F(TransferTest, TheMainWindowsCommandFillsThePayeeFromTheCurrentAddress) {
    records({recordlines::make({{1, QStringLiteral("Muster")}, {2, QStringLiteral("Erika")}})});
    // The purpose is a template: {Nachname} is replaced from the current address and "~" starts
    // the second line, so this gives "Beitrag Muster" and "2026".
    IniWrite(QString(), QString(), QStringLiteral("ÜberweisungVZweck"),
             QStringLiteral("Beitrag {Nachname}~2026"));
    AddressWindow& w = addressWindow();
    w.Feld(FieldAccount).setText(QStringLiteral("DE89370400440532013000"));
    w.Feld(FieldBankCode).setText(QString());
    w.Feld(FieldBankName).setText(QStringLiteral("Commerzbank"));
    std::optional<TransferFields> seen;
    // Copied while the window is open, as the form is unloaded by the time the command returns.
    onWindow = [&](QWidget* form) { seen = static_cast<FormPrnUeberweisung*>(form)->printInput().fields; };
    mnuPrnÜberweisung_Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->payeeName, QStringLiteral("Erika Muster"));
    EXPECT_EQ(seen->purpose1, QStringLiteral("Beitrag Muster"));
    EXPECT_EQ(seen->purpose2, QStringLiteral("2026"));
    EXPECT_EQ(seen->payeeAccount, QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(seen->payeeBank, QStringLiteral("Commerzbank"));
    EXPECT_FALSE(FormPrnUeberweisungLoaded());
}

// One click on the unticked date box ticks it, and the settings store "1":
// the grey state is the program's only, for every tristate box of the form.
TEST_F(TransferTest, ClicksOnTheDateBoxTickAndUntickAndTheSettingsStoreWhatTheyShow) {
    FormPrnUeberweisung& f = form();
    EXPECT_EQ(tristate::boxesClickedFromEachState(f),
              (std::vector<QCheckBox*>{f.strgPrintDate, f.strgPrintAuftraggeberBLZ}));
    const QString ini = IniResolve(QString()).path;
    // State before the clicks (0 off, 1 on, 2 grey), number of clicks, and the value the settings
    // must then hold.
    struct Case {
        int from, clicks;
        const char* stored;
    };
    // From off, one click gives 1 and two give 0, so clicking does not pass through grey. From
    // grey, one click leads to on.
    for (const Case& c : {Case{0, 1, "1"}, Case{1, 1, "0"}, Case{2, 1, "1"}, Case{0, 2, "0"}}) {
        SCOPED_TRACE(std::to_string(c.from) + " clicked " + std::to_string(c.clicks) + " times");
        f.strgPrintDate->setValue(c.from);
        for (int i = 0; i < c.clicks; ++i)
            QTest::mouseClick(f.strgPrintDate, Qt::LeftButton);
        // Goes through the menu action, so its connection to the saving code is tested too.
        f.mniEinstellSichern->trigger();
        // The line breaks on both sides make the search match the whole line and not a part of a
        // longer key or value.
        EXPECT_TRUE(readBytes(ini).contains(QByteArray("\r\nUser_Tester_DruckeDatum=") + c.stored + "\r\n"))
            << readBytes(ini).toStdString();
    }
}

// Ctrl+V in a purpose line is the menu's swap, not a paste; Ctrl+D, which no
// menu entry has, stays the box's date key.
TEST_F(TransferTest, CtrlVInAPurposeLineSwapsPayeeAndPayer) {
    FormPrnUeberweisung& f = form();
    f.TxtEmpfängerName->setText(QStringLiteral("Erika"));
    f.TxtAuftraggeberName->setText(QStringLiteral("Max"));
    f.TxtVerwendung1->setText(QStringLiteral("Rechnung"));
    // A text that would show up in the purpose line if the key were still a paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    // The result is how often the menu entry was triggered: 1 means neither swallowed by the text
    // box nor run twice.
    EXPECT_EQ(
        menukeys::pressInBox(f, f.TxtVerwendung1->editor(), f.mnuFlipEA, Qt::ControlModifier | Qt::Key_V), 1);
    EXPECT_EQ(f.TxtEmpfängerName->Text(), QStringLiteral("Max"));
    EXPECT_EQ(f.TxtAuftraggeberName->Text(), QStringLiteral("Erika"));
    EXPECT_EQ(f.TxtVerwendung1->Text(), QStringLiteral("Rechnung"));
    // The log's Ctrl+E too, where a text box claims it (as under X11); the
    // editor it starts is not wanted here.
    QObject::disconnect(f.mnuProtokoll, &QAction::triggered, nullptr, nullptr);
    EXPECT_EQ(menukeys::pressInBox(f, f.TxtVerwendung1->editor(), f.mnuProtokoll,
                                   Qt::ControlModifier | Qt::Key_E, true),
              1);
    f.TxtVerwendung1->setText(QString());
    QTest::keyClick(f.TxtVerwendung1->editor(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.TxtVerwendung1->Text(), QStringLiteral("17.12.2026 "));
}
