// The two ways the transfer form is opened: the main window's transfer
// command and the order office's invoice command.
#include "banking/TransferForm.h"

#include "common/MessageText.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/TransferPrefill.h"

#include <QCheckBox>
#include <QLabel>

// The first access to the form creates it and loads its settings, so the texts set here come after
// the stored ones and replace them.
void mnuPrnÜberweisung_Click() {
    AddressWindow& w = addressWindow();
    const RecordList& list = w.Liste();
    const int current = list.ListIndex();
    const TransferPrefill prefill = TransferPrefillFor(current >= 0 ? list.List(current) : QString());
    FormPrnUeberweisung& form = formPrnUeberweisung();
    form.TxtEmpfängerName->setText(prefill.payeeName);
    form.TxtVerwendung1->setText(prefill.purpose1);
    form.TxtVerwendung2->setText(prefill.purpose2);
    form.bezKontoPrüfung->setText(QString());
    form.TxtEmpfängerKontoNr->setText(w.Feld(FieldAccount).Text());
    form.TxtEmpfängerBLZ->setText(w.Feld(FieldBankCode).Text());
    form.TxtEmpfängerBank->setText(w.Feld(FieldBankName).Text());
    showModal(&form);
    // Destroys the form, so the next transfer starts with a new one and freshly read settings.
    FormPrnUeberweisungUnload();
}

void TransferInvoiceShow(const QString& amount, const QString& invoiceType) {
    FormPrnUeberweisung& form = formPrnUeberweisung();
    // Must be set before the form is shown: its start timer looks for the 1 and then fills in
    // payee and payer.
    InvoiceTransferPending = 1;
    form.TxtBetrag->setText(amount);
    // Because this line is filled, invoiceFill keeps it and does not put the invoice number there.
    form.TxtVerwendung1->setText(
        Trim(ReplaceAll(invoiceType, QStringLiteral(" incl. Bankgebühren"), QString())));
    form.strgPrintDate->setChecked(false);
    showModal(&form);
    FormPrnUeberweisungUnload();
}
