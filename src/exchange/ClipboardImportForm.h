#pragma once
// The dialog impZwischenAb "Adressen-Import aus der Zwischenablage": the
// clipboard text and 19 rows of target field and value, filled by matching
// the text's lines against field captions and synonyms and corrected by hand.
#include "exchange/ClipboardImportRules.h"

#include <QDialog>

#include <array>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class ClipboardImportForm : public QDialog {
    Q_OBJECT
public:
    explicit ClipboardImportForm(QWidget* parent = nullptr);

    void Form_Load();
    void mnuZALoad_Click();
    void mnuZA2Feld_Click();
    void mnuZeigeEingaben_Click();
    void mnuNeueAdresseAnlegen_Click();
    void mnuEinstellungenSave_Click();
    void befOk_Click();
    void befAbbrechen_Click();
    void TimerInit_Timer();
    void TimerRefresh_Timer();
    // Editing the rows by hand.
    void mnuAktFeldC_Click(int index);
    void mnuMark2AktFeld_Click();
    void befAdd_Click(int row);
    void befAdd_RightClick(int row);
    void mnuClrFeld_Click();
    void mnuFormatieren_Click(int index);
    // The pop-up menu of a value box: prepared for the row, then one entry.
    void popupPrepare(int row);
    void mnuInhaltEdit_Click(int index);
    void mnuZurodnungSynonyme_Click();

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    bool newAddressMode() const;
    ClipboardRows rows() const;
    void setRows(const ClipboardRows& rows);
    // The synonyms file: Import_Zwischenablage.ini in the data folder.
    static QString synonymsFile();

    QPlainTextEdit* txtZA;
    std::array<QPushButton*, ClipboardRowCount> befAdd{};
    std::array<QComboBox*, ClipboardRowCount> KombiFeldZiel{};
    std::array<QLineEdit*, ClipboardRowCount> txtFeld{};
    QPushButton* befOk;
    QPushButton* befAbbrechen;
    QAction* mnuNeueAdresseAnlegen;
    QMenu* mnuPopUp;
    std::array<QAction*, 5> mnuInhaltEdit{};
    QAction* mnuZurodnungSynonyme;
    QTimer* TimerInit;
    QTimer* TimerRefresh;
    bool strgAbbruch = false;
    bool chkInitEingabenAnzeigen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString listText(int position) const;
    void fieldChosen(int row);
    void refresh();

    int m_current = 0;
    int m_popupRow = -1;
};

// "Import einer Adresse aus &Zwischenablage" (Ctrl+F8): the dialog, then the
// rows into the current or a new address.
void mnuImpZwischenablage_Click();
// The same, with "Init: Bereits vorhandene Eingaben anzeigen" ticked when
// `showEntries`: the form then shows what the current address holds already.
void ClipboardImportOpen(bool showEntries);
// The transfer after the dialog: rows with a field and a value into the
// field boxes (the later of two rows on one field wins), then joined.
void ClipboardImportTransfer(const ClipboardImportForm& form);
