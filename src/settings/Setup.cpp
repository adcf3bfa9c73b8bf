// Opening and saving the settings dialog, its account test and its program chooser.
#include "settings/Setup.h"

#include "banking/BankCaptions.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/ExpertSettings.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "mail/MailPasswords.h"
#include "mail/MailSendSmtp.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFilePick.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "settings/SettingsCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

using namespace setupcatalogue;

namespace {

// Names both the INI section of the mail account and its entry in the password store, so a change
// here would lose both.
const QString kMailer = QStringLiteral("@Mailer");
const QString kLinks = QStringLiteral("Verknüpfung");
// The server offered as a suggestion in the account's server list: none,
// a provider's name would only be a guess about the user's account.

QString key(const char* name) {
    // Read as UTF-8 because some names hold umlauts, such as "ÜberweisungMaxLen".
    return QString::fromUtf8(name);
}
// The program section of the family INI.
QString readP(const char* name, const QString& fallback = {}) {
    return IniRead({}, {}, key(name), fallback);
}
void writeP(const char* name, const QString& value) {
    IniWrite({}, {}, key(name), value);
}
QString callByCallIni() {
    return DataFolder() + QStringLiteral("/CallByCall.ini");
}

void fill(QComboBox* box, const QStringList& entries) {
    // Clearing also drops the choice and, in an editable box, the typed text. A list must
    // therefore be filled before its value is set, or the text kept aside and put back.
    box->clear();
    box->addItems(entries);
}
// The chosen position, or the catalogue default when none is chosen.
QString indexText(const QComboBox* box, const QString& fallback) {
    return box->currentIndex() < 0 ? fallback : QString::number(box->currentIndex());
}
QString entryText(const QComboBox* box, const QString& fallback) {
    // The counterpart of indexText for lists whose stored value is the entry's text.
    return box->currentIndex() < 0 ? fallback : box->currentText();
}

} // namespace

// Brings the stored settings into the controls. Settings of the program come from the INI, those
// of the open address file from FileSettingRead. A stored value that fits no entry leaves some
// lists without a choice (-1), and Setup_Save then writes that setting's default.
void Setup::Form_Load() {
    StepRunner steps(QStringLiteral("Setup.Form_Load"), StepRunner::Mode::Quiet);
    AddressWindow& main = addressWindow();
    steps.step(1, [&] {
        if (main.widget()) setWindowIcon(main.widget()->windowIcon());
        SSTab->setCurrentIndex(0);
    });
    steps.step(2, [&] {
        const QString caption = main.widget() ? main.widget()->windowTitle() : QString();
        Label8->setText(QStringLiteral("Einstellungen für die aktuelle Adressen-Datei »") + caption +
                        QStringLiteral("«"));
    });
    steps.step(3, [&] {
        fill(comboDblClick, doubleClickEntries());
        // A stored "7" lies outside the three entries and gives -1, so no entry is chosen and the
        // next save writes "2".
        comboDblClick->setCurrentIndex(indexFromStored(readP("DblClickMode", QStringLiteral("2")), 3));
        // The code behind the blanks is what is stored; the box shows the name only.
        QStringList sortNames;
        // Cuts at the first double blank, so "Keine Sortierung" with its single blank stays whole.
        // The names keep the catalogue's order, which lets the position lead back to the code when
        // saving.
        for (const QString& entry : sortAtEndEntries())
            sortNames << entry.section(QStringLiteral("  "), 0, 0);
        fill(kombiSortAtEnd, sortNames);
        kombiSortAtEnd->setCurrentIndex(sortAtCloseIndex(FileSettingRead(QStringLiteral("SortAtClose"))));
    });
    steps.step(4, [&] {
        fill(txtZahlung, paymentEntries());
        // The payment format is fixed: the stored value is not read, the box is disabled, and each
        // save writes position 2 again.
        txtZahlung->setCurrentIndex(2);
        txtZahlung->setEnabled(false);
    });
    steps.step(5, [&] {
        fill(kombiPosBem, remarksCursorEntries());
        kombiPosBem->setCurrentIndex(indexFromStored(FileSettingRead(QStringLiteral("PosBemAtChoose")), 2));
        fill(comboAutoFormatCase, caseEntries());
        comboAutoFormatCase->setCurrentIndex(
            indexFromStored(readP("AutoFormatUCase", QStringLiteral("0")), 5));
        fill(kombiAutoLogOut, autoLogOutEntries());
        // The position is the number of minutes: "90" selects "01 Std 30 Min".
        kombiAutoLogOut->setCurrentIndex(autoLogOutIndex(FileSettingRead(QStringLiteral("LogOutTimer"))));
        fill(comboKatalogStdLand, countryEntries());
        // "D-" is only the fallback for the reading; a stored text that equals no entry selects
        // the first one, "A-".
        comboKatalogStdLand->setCurrentIndex(
            textEntryIndex(countryEntries(), readP("KatalogStdLand", QStringLiteral("D-"))));
        fill(txtMailer, mailerEntries());
        txtMailer->setCurrentIndex(
            textEntryIndex(mailerEntries(), IniRead({}, kLinks, key("MailerName"), mailerEntries().first())));
        // Only filled here; the stored length is selected in step 11.
        fill(txtMaxBankLänge, bankLengthEntries());
        fill(txtEmpfMask, payeeSuggestions());
        // Set after the fill, which would wipe it. The mask is free text and need not be one of
        // the suggestions.
        txtEmpfMask->setCurrentText(readP("ÜberweisungEmpfMsk", QStringLiteral("{Vorname} {Nachname}")));
        // The suggestion is built with the current caption of field 10, since placeholders name
        // the fields by caption.
        fill(txtVZweckMask, purposeSuggestions(main.Bezeichnung1(10).text()));
        txtVZweckMask->setCurrentText(readP("ÜberweisungVZweck"));
        fill(txtOffice, officeEntries());
        txtOffice->setCurrentIndex(indexFromStored(readP("OfficeVers", QStringLiteral("1")), 2));
        for (int i = 0; i < 4; ++i) {
            fill(txtCodeWH[i], {QString()});
            txtCodeWH[i]->setCurrentText(IniRead({}, {}, QStringLiteral("WählhilfeCode%1").arg(i)));
            fill(txtTimeWH[i], waitEntries());
            txtTimeWH[i]->setCurrentText(
                IniRead({}, {}, QStringLiteral("WählhilfeZeit%1").arg(i), QStringLiteral("100")));
        }
        for (int i = 0; i < 4; ++i) {
            // Changing the suggestions clears the box, so the code loaded by the first loop is
            // kept aside and put back.
            const QString text = txtCodeWH[i]->currentText();
            fill(txtCodeWH[i], dialAidSuggestions(i));
            txtCodeWH[i]->setCurrentText(text);
        }
    });
    steps.step(6, [&] {
        txtSmtpSenderName->setCurrentText(IniRead({}, kMailer, key("SenderName")));
        txtSmtpSendereMail->setCurrentText(IniRead({}, kMailer, key("SendereMail")));
        txtSmtpServerName->setCurrentText(IniRead({}, kMailer, key("ServerName")));
        txtSmtpUserName->setCurrentText(IniRead({}, kMailer, key("UserName")));
    });
    steps.step(7, [&] {
        // The password comes from the password store only: the family INI's
        // "Password" was written with another program's table and stays unread.
        m_loadedPassword = MailPasswordGet(kMailer);
        // The loaded password is also kept apart from the box, so that saving can tell whether it
        // was changed.
        txtSmtpPassword->setText(m_loadedPassword);
    });
    steps.step(8, [&] {
        // Step 6 has already set the sender's name; it is saved over the fill that offers the
        // user's name as a suggestion.
        const QString typed = txtSmtpSenderName->currentText();
        fill(txtSmtpSenderName, {UserNameGet()});
        txtSmtpSenderName->setCurrentText(typed);
        const QString server = txtSmtpServerName->currentText();
        // Leaves the server list without suggestions; clearing takes the text too, hence the copy
        // before it.
        txtSmtpServerName->clear();
        txtSmtpServerName->setCurrentText(server);
    });
    steps.step(9, [&] {
        StrgAuswahl->setChecked(flagFromStored(readP("AuswahlÖffnen", QStringLiteral("0"))));
        StrgOrtPlz->setChecked(flagFromStored(readP("OrtAusPlz", QStringLiteral("1"))));
        strgAutoFormatTrim->setChecked(flagFromStored(readP("AutoFormatTrim", QStringLiteral("0"))));
        StrgAutoNameDoppelt->setChecked(
            flagFromStored(readP("AutoSucheDoppeltenNamen", QStringLiteral("0"))));
    });
    steps.step(10, [&] {
        const QString stored = IniRead(callByCallIni(), QStringLiteral("Allgemein"), key("aktiviert"));
        // The option shows only when CallByCall.ini holds a value for it. While it is hidden,
        // Setup_Save leaves that file alone.
        strgCallByCall->setVisible(!stored.isEmpty());
        strgCallByCall->setChecked(flagFromStored(stored.isEmpty() ? QStringLiteral("1") : stored));
    });
    steps.step(11, [&] {
        strgDragDrop->setChecked(dragDropFromStored(readP("DragDrop", QStringLiteral("1"))));
        // "28" selects position 8. A length outside 20 to 99 leaves no choice, and the next save
        // writes "28".
        txtMaxBankLänge->setCurrentIndex(bankLengthIndex(readP("ÜberweisungMaxLen", QStringLiteral("28"))));
        txtSerBrfFile->setText(FileSettingRead(QStringLiteral("SerBrfFile")));
        strgMin2Tray->setChecked(flagFromStored(readP("Min2Tray", QStringLiteral("0"))));
        txtLöschenNach->setText(FileSettingRead(QStringLiteral("LöschenNach")));
    });
    TimerSchriften->start();
}

// Writes the dialog's settings whether they were changed or not; only the password is compared
// first, and the call-by-call flag is skipped while its box is hidden. It runs for OK, for closing
// and before the account test, so it may run several times in one session. It returns no result:
// after a failed password save the callers carry on.
void Setup::Setup_Save() {
    StepRunner steps(QStringLiteral("Setup.Setup_Save"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        writeP("AuswahlÖffnen", flagText(StrgAuswahl->isChecked()));
        writeP("OrtAusPlz", flagText(StrgOrtPlz->isChecked()));
        writeP("AutoSucheDoppeltenNamen", flagText(StrgAutoNameDoppelt->isChecked()));
        writeP("AutoFormatUCase", indexText(comboAutoFormatCase, QStringLiteral("0")));
        writeP("AutoFormatTrim", flagText(strgAutoFormatTrim->isChecked()));
        writeP("DragDrop", flagText(strgDragDrop->isChecked()));
    });
    steps.step(2, [&] {
        // The box holds names only, so the code is taken from the catalogue entry at the same
        // position: "PLZ" at position 3 stores "04". Without a choice "-1" is stored, no sorting.
        FileSettingWrite(QStringLiteral("SortAtClose"),
                         kombiSortAtEnd->currentIndex() < 0
                             ? QStringLiteral("-1")
                             : sortAtCloseCode(sortAtEndEntries().value(kombiSortAtEnd->currentIndex())));
        // Without a choice an empty text is stored, which loads as position 0 the next time.
        FileSettingWrite(QStringLiteral("PosBemAtChoose"), indexText(kombiPosBem, QString()));
    });
    steps.step(3, [&] {
        writeP("KatalogStdLand", entryText(comboKatalogStdLand, QStringLiteral("D-")));
        writeP("OfficeVers", indexText(txtOffice, QStringLiteral("1")));
        IniWrite({}, kLinks, key("MailerName"), entryText(txtMailer, mailerEntries().first()));
        writeP("DblClickMode", indexText(comboDblClick, QStringLiteral("2")));
    });
    steps.step(4, [&] {
        // isHidden tells only whether the box itself was hidden by Form_Load. isVisible would also
        // be false while another tab is in front, and the flag would then be lost.
        if (!strgCallByCall->isHidden())
            IniWrite(callByCallIni(), QStringLiteral("Allgemein"), key("aktiviert"),
                     flagText(strgCallByCall->isChecked()));
    });
    steps.step(5, [&] {
        // Reverses bankLengthIndex: position 8 is stored as "28".
        writeP("ÜberweisungMaxLen", txtMaxBankLänge->currentIndex() < 0
                                        ? QStringLiteral("28")
                                        : QString::number(txtMaxBankLänge->currentIndex() + 20));
        writeP("ÜberweisungEmpfMsk", txtEmpfMask->currentText());
        writeP("ÜberweisungVZweck", txtVZweckMask->currentText());
    });
    steps.step(6, [&] {
        FileSettingWrite(QStringLiteral("SerBrfFile"), txtSerBrfFile->text());
        // The position equals the minutes, so it is stored without conversion.
        FileSettingWrite(QStringLiteral("LogOutTimer"), indexText(kombiAutoLogOut, QStringLiteral("0")));
    });
    steps.step(7, [&] {
        writeP("Min2Tray", flagText(strgMin2Tray->isChecked()));
        writeP("Zahlungsformat", indexText(txtZahlung, QStringLiteral("2")));
        BankCaptionsApply();
    });
    steps.step(8, [&] { FileSettingWrite(QStringLiteral("LöschenNach"), txtLöschenNach->text()); });
    steps.step(9, [&] {
        IniWrite({}, kMailer, key("SenderName"), txtSmtpSenderName->currentText());
        IniWrite({}, kMailer, key("SendereMail"), txtSmtpSendereMail->currentText());
        IniWrite({}, kMailer, key("ServerName"), txtSmtpServerName->currentText());
        IniWrite({}, kMailer, key("UserName"), txtSmtpUserName->currentText());
    });
    steps.step(10, [&] {
        const QString password = txtSmtpPassword->text();
        // Leaves this step only; the dial aid settings after it are still written. An emptied box
        // differs from a loaded password and goes to the store like any other change.
        if (password == m_loadedPassword) return;
        QString error;
        // The remembered password changes only on success. After a failure the next save tries
        // again, while after a success a second save, such as OK after the account test, does not
        // write it twice.
        if (MailPasswordSave(kMailer, password, &error))
            m_loadedPassword = password;
        else
            MsgBox(QStringLiteral("Das Kennwort konnte nicht gespeichert werden:\n") + error,
                   vbExclamation | vbOKOnly, QStringLiteral("Einstellungen"));
    });
    steps.step(11, [&] {
        for (int i = 0; i < 4; ++i) {
            IniWrite({}, {}, QStringLiteral("WählhilfeCode%1").arg(i), txtCodeWH[i]->currentText());
            IniWrite({}, {}, QStringLiteral("WählhilfeZeit%1").arg(i), txtTimeWH[i]->currentText());
        }
    });
}

void Setup::befOk_Click() {
    Setup_Save();
    // Ends the dialog directly; going through reject() would lead back into this method.
    QDialog::done(QDialog::Accepted);
}

// Qt calls this for Escape and for the window's close button, so leaving the dialog that way saves
// as well instead of discarding the changes.
void Setup::reject() {
    befOk_Click();
}

void Setup::Form_KeyUp(int keyCode, int shift) {
    // 112 is F1 and 2 is Ctrl alone: Ctrl+F1 opens the special settings, while Ctrl+Shift+F1
    // arrives as 3 and does nothing.
    if (keyCode == 112 && shift == 2) SettingsSpecial();
}

void Setup::keyReleaseEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Builds the Visual Basic shift mask that Form_KeyUp expects: Shift 1, Ctrl 2, Alt 4, added up
    // when held together.
    int shift = 0;
    if (mods & Qt::ShiftModifier) shift |= 1;
    if (mods & Qt::ControlModifier) shift |= 2;
    if (mods & Qt::AltModifier) shift |= 4;
    if (event->key() == Qt::Key_F1) {
        // Help opens for F1 without a modifier only, so Ctrl+F1 does not bring up both the help
        // and the special settings.
        if (shift == 0) HelpShow(HelpFile(), 301);
        Form_KeyUp(112, shift);
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void Setup::befSmtpTest_Click() {
    // The call that sends the mail is given no server, user or password, so the entries on screen
    // are stored first. They stay stored however the test ends.
    Setup_Save();
    DoEvents();
    // The test mail goes to the sender's own address, where the user can check its arrival.
    const QString to = txtSmtpSendereMail->currentText();
    const QString subject = QStringLiteral("Korvins-Verzalen") + QStringLiteral(" Test-eMail vom ") +
                            Format(now(), QStringLiteral("dd.mm.yyyy hh:nn"));
    const QString body = QStringLiteral(
        "Die ist eine Test-eMail zur Überprüfung der Einstellungen.~~Wenn diese Nachricht zugestellt wurde, "
        "sind die Einstellungen richtig.");
    // A failure has been reported by the sender itself; the hint to look in
    // the mailbox belongs only to a mail that went out.
    if (MailSendSmtp(to, subject, body, 0, {}, {}, {}, {}) < 0) return;
    MsgBox(
        MsgTextFormat(QStringLiteral(
            "Es wurde eine Test-eMail an Ihr eigenes Konto gesendet.~~Sehen Sie bitte in Ihrem eMailer nach, "
            "ob die Nachricht zugestellt wurde.~Falls dies nicht der Fall sein sollte, dann überprüfen Sie "
            "bitte noch einmal die Einstellungen.~~Die Zustellung kann bis zu 30 Minuten dauern.")),
        vbInformation | vbOKOnly, QStringLiteral("Kontoeinstellungen testen..."));
}

// The index is not used: the program is read from and written to row 0, the row whose suggestion
// is a program call.
void Setup::BefCodeWH_Click(int) {
    const QString path = txtCodeWH[0]->currentText();
    FileDialogRequest request;
    request.title = QStringLiteral("Wählhilfe-Programm bestimmen");
    request.filter = QStringLiteral("Programme|*|Alles|*|");
    request.initialDir = PathPart(path, -1);
    request.fileName = PathPart(path, 3);
    const std::optional<QString> chosen = openProgramFile(request);
    // Cancelling leaves the row as it was.
    if (!chosen) return;
    // Replaces the whole text of the row, including a "{Nummer}" typed after the old path. Nothing
    // is stored until Setup_Save runs.
    txtCodeWH[0]->setCurrentText(*chosen);
    CurDirSet();
}
