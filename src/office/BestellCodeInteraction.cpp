// The order form's handlers of the choices and its small commands: the
// warnings of delivery and payment, the invoice texts that follow from the
// payment, cancel, the invoice copies, the no-invoice option, net to gross,
// the transfer form for the invoice and the enlarged note editors.
#include "office/BestellCode.h"

#include "banking/TransferForm.h"
#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "env/OrderNumber.h"
#include "env/Statistics.h"
#include "env/ini/Ini.h"
#include "fields/TextEditorLarge.h"
#include "office/InvoiceCopies.h"
#include "office/OrderCode.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "services/EMailCheck.h"
#include "templates/TemplatesIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

// Reads the address window at the moment of the call, so the checks below see the address as it
// stands now.
QString field(int index) {
    return addressWindow().Feld(index).Text();
}

} // namespace

// Covers one direction of the exclusion; the other, the package clearing the programs 1 to 4,
// waits for TimerCalc_Timer. Clearing the package here runs this handler again with index 0, which
// merely asks for a recalculation.
void BestellCode::strgArtikel_Click(int index) {
    // A single program of the package replaces the package.
    if (index >= 1 && index <= 4 && strgArtikel[index]->isChecked()) strgArtikel[0]->setChecked(false);
    calcStart();
}

// Both messages are warnings: the chosen delivery stays selected and goes into the order code. The
// isChecked tests keep an option that is being switched off from warning.
void BestellCode::optMedi_Click(int index) {
    if (index == 0 && optMedi[0]->isChecked() && field(FieldFax).isEmpty())
        MsgBox(QStringLiteral("Noch keine Fax-Nummer eingegeben!"), vbCritical | vbOKOnly,
               QStringLiteral("Keine Fax-Nummer"));
    if (index == 1 && optMedi[1]->isChecked() && !EMailCheck(field(FieldEmail)))
        MsgBox(QStringLiteral("Noch keine gültige eMail-Adresse eingegeben!"), vbCritical | vbOKOnly,
               QStringLiteral("Keine gültige eMail"));
    calcStart();
}

// The numbers given to txtRechnungsZahlung are positions in the unsorted list built by Form_Load.
// Inserting or moving an entry there would put the wrong payment sentence on the invoice.
void BestellCode::optZahlung_Click(int index) {
    calcStart();
    switch (index) {
    case 1:
        txtRechnungsZahlung->setCurrentIndex(1);
        // Just the digits count, so a country prefix before a five-digit postcode raises no
        // warning, while a four-digit postcode does.
        if (CharsKeep(field(FieldPostcode), QStringLiteral("0123456789")).size() != 5)
            MsgBox(QStringLiteral("Bitte noch einmal überprüfen, ob die Anschrift in Deutschland liegt."),
                   vbExclamation | vbOKOnly, QStringLiteral("Nachnamen nur innerhalb Deutschlands möglich"));
        break;
    case 2: {
        txtRechnungsZahlung->setCurrentIndex(5);
        txtAuftragsZusatz->setEditText(QStringLiteral("Online;ShareIt"));
        const QString reference =
            IniRead(QString(), QStringLiteral("Vertrieb"), QStringLiteral("ShareItRefNr"));
        // Built from the list entry and not from the shown text, so choosing this option twice
        // does not append the reference twice. With the reference 77 the payment text ends in
        // "ShareIt 77" and the order note reads "Online;ShareIt-77".
        txtRechnungsZahlung->setEditText(txtRechnungsZahlung->itemText(5) + u' ' + reference);
        txtAuftragsZusatz->setEditText(QStringLiteral("Online;ShareIt-") + reference);
        break;
    }
    case 5:
        txtRechnungsZahlung->setCurrentIndex(2);
        if (field(FieldAccount).isEmpty())
            MsgBox(QStringLiteral("Noch keine Bankverbindung eingegeben!"), vbCritical | vbOKOnly,
                   QStringLiteral("Keine Bankverbindung"));
        break;
    case 6: {
        // Payment on invoice has its own preset for the copies (kind 2); the default branch uses
        // kind 0 and the postal timer kind 1. A negative result leaves the selection alone.
        const int n = InvoiceCopiesPreset(2, comboRechnungsAnz->count());
        if (n >= 0) comboRechnungsAnz->setCurrentIndex(n);
        txtRechnungsZahlung->setCurrentIndex(3);
        break;
    }
    // Options 0, 3 and 4 end here: the amount counts as received, and the copies go back to the
    // general preset, which undoes what option 6 may have set.
    default: {
        txtRechnungsZahlung->setCurrentIndex(0);
        const int n = InvoiceCopiesPreset(0, comboRechnungsAnz->count());
        if (n >= 0) comboRechnungsAnz->setCurrentIndex(n);
        break;
    }
    }
    // Asked for again because the first tick may already have run while one of the messages was
    // open.
    calcStart();
}

bool BestellCode::Form_QueryUnload(int unloadMode) {
    // Mode 0 is the close box. The answer is false even when the operator confirms, because
    // befAbbrechen_Click has then already hidden the form through done().
    if (unloadMode != 0) return true;
    befAbbrechen_Click();
    return false;
}

void BestellCode::txtAnzahlLiz_Click() {
    calcStart();
}

void BestellCode::ListWerbegeschenk_Click() {
    calcStart();
}

void BestellCode::ListWerbegeschenk_DblClick() {
    befOk_Click();
}

void BestellCode::txtAuftragsnummer_Change() {
    calcStart();
}

void BestellCode::txtAuftragsnummer_Click() {
    calcStart();
}

void BestellCode::txtAuftragsnummer_KeyPress(int& keyAscii) {
    // Code 8 is the backspace key, which has to pass for corrections.
    if (keyAscii == 8) return;
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

void BestellCode::txtEin_GotFocus() {
    // lineEdit() is null for a combo box that is not editable.
    if (QLineEdit* edit = txtEin->lineEdit()) edit->selectAll();
}

void BestellCode::txtAus_GotFocus() {
    txtAus->setSelStart(0);
    txtAus->setSelLength(int(txtAus->Text().size()));
}

void BestellCode::SSTab_Click(int) {
    // The page now shown decides, not the previous one passed in; a page without a case leaves the
    // focus where it is.
    switch (SSTab->currentIndex()) {
    case 0:
        txtEin->setFocus();
        break;
    case 1:
        comboRechnungsAnz->setFocus();
        break;
    case 3:
        ListWerbegeschenk->setFocus();
        break;
    default:
        break;
    }
}

void BestellCode::TimerAutomatisierung_Timer() {
    TimerAutomatisierung->stop();
    // Form_Load has raised levels below 1 to 10, so a form loaded by hand waits here instead of
    // saving itself.
    if (OrderAutomationLevel <= 4) befOk_Click();
}

void BestellCode::mnuCalcNet2Bru_Click() {
    const QString text = txtEin->currentText();
    if (text.isEmpty()) return;
    // Val reads a point as the decimal sign, hence the replaced comma. With a VatRate of 19,
    // "10,00" gives 119 * 10 / 100 = 11.90. The result replaces the net amount, so a second call
    // adds the tax again.
    const double net = Val(QString(text).replace(u',', u'.'));
    const double gross = (double(VatRate) + 100.0) * net / 100.0;
    txtEin->setEditText(Format(gross, QStringLiteral("0.00")));
    txtEin->setFocus();
}

void BestellCode::mnuFormÜberweisungRechnung_Click() {
    TransferInvoiceShow(txtEin->currentText(), txtRechnungsTyp->currentText());
    QCoreApplication::processEvents();
}

void BestellCode::mnuJobSpezi_Click(int index) {
    // An empty std::function would throw when called; without a handler the menu item does
    // nothing.
    if (jobHandler()) jobHandler()(*this, index);
}

namespace {

void noteZoom(QComboBox& note, const QString& caption) {
    ZoomText zoom(note.window());
    // A step that fails is skipped: the note stays as it was.
    try {
        // The text goes in before the font and colours are copied, so a failure in those later
        // steps costs just the look and not the note.
        zoom.Text->setText(note.currentText());
        zoom.Text->setMaxLength(249);
        QFont font = zoom.Text->editor()->font();
        font.setFamily(note.font().family());
        font.setBold(note.font().bold());
        font.setItalic(note.font().italic());
        zoom.Text->editor()->setPalette(note.palette());
        zoom.setWindowTitle(caption);
        font.setPointSizeF(note.font().pointSizeF());
        zoom.Text->setFont(font);
        zoom.Text->editor()->setFont(font);
    } catch (const std::exception&) {
    }
    showModal(&zoom);
    // Abbruch checked means the edit is discarded. Otherwise line breaks become spaces, since the
    // note's combo box holds a single line.
    if (!zoom.Abbruch->isChecked())
        note.setEditText(ReplaceAll(zoom.Text->Text(), QStringLiteral("\r\n"), QStringLiteral(" ")));
    note.setFocus();
}

} // namespace

void BestellCode::Label10_DblClick() {
    noteZoom(*txtErgänzung, QStringLiteral("Zoom (Hinweis für Kunden)"));
}

void BestellCode::Label5_DblClick() {
    noteZoom(*txtAuftragsZusatz, QStringLiteral("Zoom (Hinweis zum Auftrag)"));
}

// The form's small commands.

void BestellCode::befAbbrechen_Click() {
    // The second button, No, is the default, so a hasty Enter keeps the order.
    if (MsgBox(QStringLiteral("Sicher, dass der Auftrag abgebrochen werden soll?"),
               vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("Auftrag abbrechen?")) != vbYes)
        return;
    bezCode->setText(QString());
    // The form stays loaded after done(). A tick still pending would write a new code into the
    // emptied bezCode, and the automation tick could then save the cancelled order.
    TimerCalc->stop();
    TimerAutomatisierung->stop();
    done(QDialog::Rejected);
}

void BestellCode::befRechnungsAnz_Click(int index) {
    // Index 0 counts up, the other label down. With ten entries the result stays within 0 to 9;
    // from no selection (-1) both labels lead to 0. The list must not be empty, as std::clamp
    // needs a lower bound not above the upper one.
    int n = comboRechnungsAnz->currentIndex() + (index == 0 ? 1 : -1);
    n = std::clamp(n, 0, comboRechnungsAnz->count() - 1);
    comboRechnungsAnz->setCurrentIndex(n);
}

void BestellCode::checkKeineRechnung_Click() {
    // Without a transfer file there is nowhere to keep the option, so it lives in the check box
    // alone.
    if (TransferIniPath.isEmpty()) return;
    IniWrite(TransferIniPath, QStringLiteral("ZuletztBez"), QStringLiteral("DocKillRechnung"),
             checkKeineRechnung->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void BestellCode::bezEin_MouseDown(int button) {
    if (button != 2) return;
    // Adds the frame's offset to the box's own, giving a point in form coordinates at the right
    // edge of txtEin, half way down: a frame at x 10 with a box at x 5 and width 80 gives x 95.
    const QPoint at(Frame3->x() + txtEin->x() + txtEin->width(),
                    Frame3->y() + txtEin->y() + txtEin->height() / 2);
    mnuEinnahmen->popup(mapToGlobal(at));
}
