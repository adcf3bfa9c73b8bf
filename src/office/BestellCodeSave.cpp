// Saving an order ("&Ok"): the two questions, then the invoice number, the
// family INI's last choices, the order file, the transfer INI, the monthly
// counters and, for cash on delivery, the delivery notice. Everything that
// could stop the save is checked before the invoice number is drawn; a write
// that fails after it tells the user the step and the used-up number, notes
// it in the back-office log and leaves the form open.
#include "office/BestellCode.h"

#include "common/HtmlNumbers.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/OrderNumber.h"
#include "env/Statistics.h"
#include "env/UserIdentity.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniWriteKeys.h"
#include "mail/MailSendSmtp.h"
#include "office/BackOffice.h"
#include "office/OrderCode.h"
#include "office/OrderEntry.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/EMailCheck.h"
#include "templates/MaskApply.h"
#include "templates/TemplatesIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

using Entries = std::vector<std::pair<QString, QString>>;

constexpr int kQuestion = vbYesNo | vbQuestion | vbDefaultButton2;

// A write of the save that failed: the step's name for the user.
struct SaveFailure {
    QString step;
};

void writeOrFail(const QString& path, const QString& section, const Entries& entries, const QString& step) {
    if (!QFileInfo(path).dir().exists() || !IniWriteKeys(path, section, entries)) throw SaveFailure{step};
}

QString currentRecordLine() {
    const RecordList& list = addressWindow().Liste();
    const int current = list.ListIndex();
    return current >= 0 ? list.List(current) : QString();
}

} // namespace

void BestellCode::befOk_Click() {
    // The automatic OK may come while a question of this save is open.
    if (m_saving) return;
    m_saving = true;
    const std::unique_ptr<bool, void (*)(bool*)> saving(&m_saving, [](bool* flag) { *flag = false; });
    AddressWindow& w = addressWindow();
    // 1. A dealer order books without questions.
    const bool dealer = txtAuftragsZusatz->currentText().contains(QStringLiteral("Händler"));
    // 2., 3. The two questions.
    if (!dealer && OrderAmountParse(txtEin->currentText()) <= 0 &&
        MsgBox(QStringLiteral("Keine Einnahmen zu verbuchen. Trotzdem fortfahren?"), kQuestion,
               QStringLiteral("Auswahl ok?")) != vbYes) {
        txtEin->setFocus();
        return;
    }
    bool anyArticle = false;
    for (QCheckBox* box : strgArtikel)
        anyArticle = anyArticle || box->isChecked();
    if (!dealer && !anyArticle && !optMedi[3]->isChecked() &&
        MsgBox(QStringLiteral("Kein Programm oder CD gewählt. Trotzdem fortfahren?"), kQuestion,
               QStringLiteral("Auswahl ok?")) != vbYes) {
        strgArtikel[0]->setFocus();
        return;
    }
    // Nothing is booked that could not be finished: the back-office folders,
    // a VAT rate the prices can be worked out with, and room in the remarks
    // for the order line (the next invoice number standing in for the one to
    // be drawn).
    const QString problem = BackOfficeFolderProblem({QStringLiteral("Post"), QStringLiteral("Statistik")});
    if (!problem.isEmpty()) {
        MsgBox(MsgTextFormat(problem), vbExclamation, QStringLiteral("Auftrag speichern"));
        return;
    }
    const float rate = float(NumberParse(comboMwSt->currentText()));
    if (!TransferIniPath.isEmpty() && !(rate > -100.0f)) {
        MsgBox(
            QStringLiteral("Mit dem MwSt-Satz »") + comboMwSt->currentText() +
                QStringLiteral("« lässt sich kein Netto-Preis berechnen. Bitte den MwSt-Satz berichtigen."),
            vbExclamation, QStringLiteral("Auftrag speichern"));
        return;
    }
    const auto normalised = [](const QString& text) { return Trim(text).replace(u',', u'.'); };
    {
        qint32 next = 0;
        try {
            next = InvoiceNumberAdvance(0) + 1;
        } catch (const std::exception&) {
        }
        const QString provisional = OrderLineBuild(
            Trim(bezCode->text()) + QStringLiteral(" §:") + QString::number(next),
            normalised(txtEin->currentText()), normalised(txtAus->Text()), txtAuftragsZusatz->currentText());
        if (!OrderLineFits(w.Feld(FieldRemarks).Text(), provisional, RemarksBoundNow())) {
            MsgBox(RemarksFullMessage(), vbExclamation, RemarksFullTitle());
            return;
        }
    }

    TimerCalc->stop();
    TimerAutomatisierung->stop();
    WaitCursor wait;
    statusSet(QStringLiteral("Auftrag wird erstellt..."));
    // 5. The invoice number, before anything else is written.
    qint32 invoice = 0;
    try {
        invoice = InvoiceNumberAdvance(1);
    } catch (const std::exception&) {
        MsgBox(
            QStringLiteral("Die nächste Rechnungsnummer konnte nicht in »Vertrieb.ini« gespeichert werden. "
                           "Es wurde nichts gebucht."),
            vbExclamation, QStringLiteral("Auftrag speichern"));
        statusSet(QStringLiteral("Bereit"));
        return;
    }
    const QString codeBefore = bezCode->text();
    bezCode->setText(Trim(codeBefore) + QStringLiteral(" §:") + QString::number(invoice));
    if (!saveRecords(invoice)) {
        bezCode->setText(codeBefore);
        return;
    }
    statusSet(QStringLiteral("Auftrag wird erstellt...Abschluss"));
    WindowPosSave(this, QStringLiteral("Bestellcode"));
    done(QDialog::Accepted);
}

bool BestellCode::saveRecords(qint32 invoice) {
    AddressWindow& w = addressWindow();
    const QString invoiceText = QString::number(invoice);
    const QString orderText = QString::number(m_orderNumber);
    QString step = QStringLiteral("Rechnungsnummer");
    try {
        // 6. Amounts with a decimal point.
        txtEin->setEditText(Trim(txtEin->currentText()).replace(u',', u'.'));
        txtAus->setText(Trim(txtAus->Text()).replace(u',', u'.'));

        const QString typ = Trim(txtRechnungsTyp->currentText());
        const QString modus = Trim(txtRechnungsModus->currentText());
        const QString zahlung = Trim(txtRechnungsZahlung->currentText());
        const QString anzL = Format(double(txtAnzahlLiz->currentIndex()), QStringLiteral("000"));
        const QString hinweis =
            ReplaceAll(Trim(txtErgänzung->currentText()), QStringLiteral("\r\n"), QStringLiteral(" "));
        const QString reseller = txtReseller->currentText();
        const QString copies = Format(double(comboRechnungsAnz->currentIndex()), QStringLiteral("0"));
        const int payment = selectedPayment();
        const int medium = selectedMedium();

        // 7., 10. The last choices in the family INI.
        step = QStringLiteral("Letzte Auswahl in der Korvin.ini");
        Entries family{{QStringLiteral("RechnungsTyp"), typ},
                       {QStringLiteral("RechnungsZahlung"), zahlung},
                       {QStringLiteral("RechnungsWährung"), QStringLiteral("EUR")},
                       {QStringLiteral("RechnungsAnz"), copies}};
        if (payment >= 0) family.emplace_back(QStringLiteral("Zahlungsart"), Tag(optZahlung[payment]));
        if (!IniWriteKeys(QString(), QStringLiteral("Vertrieb"), family)) throw SaveFailure{step};

        // 8. The order file: the customer and the invoice data.
        statusSet(QStringLiteral("Auftrag wird erstellt...Auftrags-Daten speichern"));
        step = QStringLiteral("Auftrags-Datei");
        const QString orderFile = OrderFilePath(m_orderNumber);
        Entries customer;
        for (int i = 0; i < FieldCount; ++i) {
            const QString value = Trim(w.Feld(i).Text());
            if (!value.isEmpty()) customer.emplace_back(w.Bezeichnung1(i).text(), value);
        }
        Entries info{{QStringLiteral("Auftrag_DoneAt"), Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss"))},
                     {QStringLiteral("User"), UserNameGet()},
                     {QStringLiteral("RechnungsTyp"), typ},
                     {QStringLiteral("Rechnungsmodus"), modus},
                     {QStringLiteral("RechnungsZahlung"), zahlung},
                     {QStringLiteral("RechnungsWährung"), QStringLiteral("EUR")},
                     {QStringLiteral("RechnungsNummer"), invoiceText},
                     {QStringLiteral("AnzL"), anzL},
                     {QStringLiteral("HinweisFuerKunde"), hinweis},
                     {QStringLiteral("Reseller"), reseller},
                     {QStringLiteral("DocKillRechnung"),
                      checkKeineRechnung->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
                     {QStringLiteral("$D"), QStringLiteral("DM")},
                     {QStringLiteral("$E"), QStringLiteral("EUR")},
                     {QStringLiteral("MwSt"), QString::number(double(VatRate), 'g', 7)}};

        // 9. Prices and the operator's account (only with a transfer INI).
        Entries transfer;
        Entries priceKeys;
        if (!TransferIniPath.isEmpty()) {
            const float rate = float(NumberParse(comboMwSt->currentText()));
            const float gross = OrderAmountParse(txtEin->currentText());
            const float net = gross * 100.0f / (rate + 100.0f);
            const float vat = gross * rate / (rate + 100.0f);
            const QString ini = BackOfficeIniPath();
            priceKeys = {{QStringLiteral("PreisBrutto"), Format(double(gross), QStringLiteral("0.00"))},
                         {QStringLiteral("PreisNetto"), Format(double(net), QStringLiteral("0.00"))},
                         {QStringLiteral("PreisMwSt"), Format(double(vat), QStringLiteral("0.00"))},
                         {QStringLiteral("PreisMwStSatz"), Format(double(rate), QStringLiteral("0"))},
                         // VKonto takes the bank's name and VBank the account, as the templates expect.
                         {QStringLiteral("VKonto"),
                          IniRead(ini, QStringLiteral("Kontakt_Laut"), QStringLiteral("Bank"))},
                         {QStringLiteral("VBank"),
                          IniRead(ini, QStringLiteral("Kontakt_Laut"), QStringLiteral("KontoNr"))},
                         {QStringLiteral("VBLZ"),
                          IniRead(ini, QStringLiteral("Kontakt_Laut"), QStringLiteral("BLZ"))}};
            transfer = {{QStringLiteral("RechnungsTyp"), typ},
                        {QStringLiteral("Rechnungsmodus"), modus},
                        {QStringLiteral("RechnungsZahlung"), zahlung},
                        {QStringLiteral("RechnungsWährung"), QStringLiteral("EUR")},
                        {QStringLiteral("RechnungsNummer"), invoiceText},
                        {QStringLiteral("AnzL"), anzL},
                        {QStringLiteral("PreisEin"), txtEin->currentText()},
                        {QStringLiteral("PreisAus"), txtAus->Text()},
                        {QStringLiteral("HinweisFuerKunde"), hinweis},
                        {QStringLiteral("Reseller"), reseller}};
            transfer.insert(transfer.end(), priceKeys.begin(), priceKeys.end());
            QStringList articles;
            for (QCheckBox* box : strgArtikel)
                if (box->isChecked()) articles << Tag(box);
            transfer.emplace_back(QStringLiteral("VArtikel"), articles.join(u' '));
            if (medium >= 0) transfer.emplace_back(QStringLiteral("VMedium"), Tag(optMedi[medium]).mid(1));
            transfer.emplace_back(QStringLiteral("RechnungsAnz"), copies);
            if (payment >= 0) {
                transfer.emplace_back(QStringLiteral("Zahlungscode"), Tag(optZahlung[payment]));
                transfer.emplace_back(QStringLiteral("Zahlungsart"), paymentCaption(payment));
            }
        }
        info.insert(info.end(), priceKeys.begin(), priceKeys.end());
        info.emplace_back(QStringLiteral("RechnungsAnz"), copies);
        if (payment >= 0) {
            info.emplace_back(QStringLiteral("Zahlungscode"), Tag(optZahlung[payment]));
            info.emplace_back(QStringLiteral("Zahlungsart"), paymentCaption(payment));
        }
        {
            // Both sections in one rewrite: the file holds the old order or all of the new.
            inifile::WriteBackScope scope;
            for (const auto& [key, value] : customer)
                IniWrite(orderFile, QStringLiteral("Kunde"), key, value);
            for (const auto& [key, value] : info)
                IniWrite(orderFile, QStringLiteral("Info"), key, value);
            if (!scope.flush() || !QFileInfo::exists(orderFile)) throw SaveFailure{step};
        }

        statusSet(QStringLiteral("Auftrag wird erstellt...Kunden-Daten speichern"));
        step = QStringLiteral("Übergabe-Datei");
        if (!TransferIniPath.isEmpty())
            writeOrFail(TransferIniPath, QStringLiteral("ZuletztBez"), transfer, step);
        statusSet(QStringLiteral("Auftrag wird erstellt...Allgemeine Daten speichern"));

        // 11. The delivery notice for cash on delivery.
        statusSet(QStringLiteral("Auftrag wird erstellt...Benachrichtigung per eMail"));
        const QString email = w.Feld(FieldEmail).Text();
        if (optZahlung[1]->isChecked() && EMailCheck(email)) {
            QString body = MaskApply(QStringLiteral("V_Lieferung-per-NN"), currentRecordLine());
            body =
                ReplaceAll(body, QStringLiteral("{@Preis}"), txtEin->currentText() + QStringLiteral(" EUR"));
            body = ReplaceAll(body, QStringLiteral("{@Artikel}"), txtRechnungsTyp->currentText());
            MailSendSmtp(email, QStringLiteral("Zadaziz-Ezovaduda - Lieferbestätigung ") + orderText, body, 0,
                         QString(), QString(), QString(), QString());
        }

        // 12. The monthly counters.
        step = QStringLiteral("Monats-Statistik");
        AuftragsStatistik();
        return true;
    } catch (const SaveFailure&) {
    } catch (const std::exception&) {
    }
    const QString message = QStringLiteral("Der Auftrag +") + orderText +
                            QStringLiteral(" konnte nicht vollständig gespeichert werden: Schritt »") + step +
                            QStringLiteral("« ist fehlgeschlagen.~~Die Rechnungsnummer ") + invoiceText +
                            QStringLiteral(" ist damit verbraucht. Bitte die Ursache beheben und den Auftrag "
                                           "erneut speichern.");
    try {
        BackOfficeLogWrite(QStringLiteral("Fehler: Auftrag +") + orderText + QStringLiteral(", Rechnung ") +
                           invoiceText + QStringLiteral(": Schritt »") + step +
                           QStringLiteral("« beim Speichern fehlgeschlagen"));
    } catch (const std::exception&) {
        // The message below tells the user all the same.
    }
    statusSet(QStringLiteral("Bereit"));
    MsgBox(MsgTextFormat(message), vbExclamation, QStringLiteral("Auftrag speichern"));
    return false;
}
