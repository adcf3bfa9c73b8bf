#pragma once
// The print dialog every print job goes through ("Drucken"): printer, copies,
// range, orientation, margins and size of the printed area, kept per job as a
// preset in Korv_Prn.ini. The dialog never prints: the chosen printer becomes
// the current one, and the job reads the other choices from the controls
// after the dialog has hidden itself.
#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class PrinterSet : public QDialog {
    Q_OBJECT
public:
    PrinterSet();
    ~PrinterSet() override;

    void PresetLoad();
    void PresetSave();

    void befOk_Click();
    void befAbbrechen_Click();
    void befRand_Click(int index);
    void optAusrichtung_Click(int index);
    void bezDrucker_DblClick();
    void mnuEinstellungenSave_Click();
    void mnuEinstellungenAutoPrint_Click();
    void ComboDrucker_Click();
    void TimerInit_Timer();
    void TimerAutoPrint_Timer();

    // The choices the job reads.
    int copies() const;
    int marginXmm() const;
    int marginYmm() const;
    int widthMm() const;
    int heightMm() const;
    bool portrait() const;
    bool cancelled() const;

    QGroupBox* frame6;
    QPushButton* befOk;
    QPushButton* befAbbrechen;
    QCheckBox* Abbruch;
    QGroupBox* Frame4;
    QComboBox* ComboDrucker;
    QLabel* bezDrucker;
    QGroupBox* frmAnzahl;
    QComboBox* ComboAnzahl;
    QGroupBox* frmRänder;
    QLabel* bezRandX;
    QLabel* bezRandY;
    QComboBox* ComboRandX;
    QComboBox* ComboRandY;
    QWidget* frmWeiten;
    QComboBox* ComboRandW;
    QComboBox* ComboRandH;
    std::array<QPushButton*, 10> befRand{};
    QGroupBox* frmAusrichtung;
    std::array<QRadioButton*, 2> optAusrichtung{};
    QGroupBox* frmBereich;
    std::array<QRadioButton*, 2> optBereich{};
    QAction* mnuEinstellungenSave;
    QAction* mnuEinstellungenAutoPrint;
    QTimer* TimerInit;
    QTimer* TimerAutoPrint;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void Form_Load();
    void printerInfoShow();
    bool printerListEnabled() const;
    bool m_printerListEnabled = true;
};

// The dialog, loaded (and its preset read) on first access.
PrinterSet& printerSet();
bool PrinterSetLoaded();
// Makes the printer named "DruckerLastDefault" current again and unloads the
// dialog; nothing when it is not loaded.
void PrinterSetUnload();
