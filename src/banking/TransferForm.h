#pragma once
// The window "Überweisungsauftrag drucken": one transfer from one of the
// user's payer accounts to a payee, shown with the account check of the
// payee's details, printed onto one of four form types and logged per payer
// account. Its callers load it, may fill its boxes, show it modally and
// unload it once it has hidden itself; it never unloads itself.
#include "banking/TransferLayouts.h"
#include "platform/CheckBox.h"

#include <QDialog>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class TextBox;

// 1 while the order office's invoice command has asked the next transfer
// form to fill itself for an invoice; the form sets it to -1 once it has.
extern qint16 InvoiceTransferPending;

class FormPrnUeberweisung : public QDialog {
    Q_OBJECT
public:
    FormPrnUeberweisung();
    ~FormPrnUeberweisung() override;

    void Form_Load();
    void TimerInit_Timer();
    void mnuDrucken_Click();
    void mnuProtokoll_Click();
    void mnuFlipEA_Click_Click();
    void befZurück_Click();
    void mniEinstellSichern_Click();
    void mnuAuftraggeberMerken_Click();
    void mnuAuftraggeberLöschen_Click();
    void ComboAuftraggeber_Click();
    void bezKontoPrüfung_Click();
    // False when the amount is an expression that cannot be worked out.
    bool TxtBetrag_LostFocus();
    void Txt_GotFocus(TextBox& box);
    // A typed character of a box; 0 drops it.
    void Txt_KeyPress(QWidget& box, int& keyAscii);
    QString KontenLog() const;

    void TransferPrintEuStandard();
    void TransferPrintClassic();
    void TransferPrintSheet();

    // What the layouts read, as it stands in the controls.
    TransferPrintInput printInput() const;
    int selectedForm() const;

    TextBox* TxtEmpfängerName;
    TextBox* TxtEmpfängerKontoNr;
    TextBox* TxtEmpfängerBLZ;
    TextBox* TxtEmpfängerBank;
    TextBox* TxtBetrag;
    QComboBox* TxtWährung;
    TextBox* TxtVerwendung1;
    TextBox* TxtVerwendung2;
    TextBox* TxtAuftraggeberName;
    TextBox* TxtAuftraggeberKontoNr;
    TextBox* TxtAuftraggeberBLZ;
    TextBox* TxtAuftraggeberBank;
    CheckBox* strgPrintDate;
    CheckBox* strgPrintAuftraggeberBLZ;
    QComboBox* ComboSchrift;
    std::array<QRadioButton*, 4> optFormular{};
    QString optFormularTag1; // the form picture's path
    QComboBox* ComboUnterschriftPrn;
    QComboBox* ComboAuftraggeber;
    QLabel* bezKontoPrüfung;
    QPushButton* befDrucken;
    QPushButton* befZurück;
    QAction* mnuDrucken;
    QAction* mnuProtokoll;
    QAction* mnuFlipEA;
    QAction* mnuEnde;
    QAction* mniEinstellSichern;
    QAction* mnuAuftraggeberMerken;
    QAction* mnuAuftraggeberLöschen;
    QTimer* TimerInit;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QString setting(const QString& key, const QString& defaultValue = {}) const;
    QString userKey(const char* key) const;
    void invoiceFill();
    void logAppend();
    TextBox* payeeBank(TextBox* box) const;
};

// The window, loaded (its load steps run) on first access.
FormPrnUeberweisung& formPrnUeberweisung();
bool FormPrnUeberweisungLoaded();
void FormPrnUeberweisungUnload();

// The main window's transfer command: the payee and the purpose lines from
// the current address's masks, the payee's bank details from its field
// boxes; shown modally and unloaded.
void mnuPrnÜberweisung_Click();

// The order office's invoice command as far as it concerns this window:
// loaded in invoice mode, the amount and the invoice type in, the date not
// printed, shown modally and unloaded.
void TransferInvoiceShow(const QString& amount, const QString& invoiceType);
