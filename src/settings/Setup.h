#pragma once
// The settings dialog "Einstellungen": six tabs with the program-wide options
// and those of the open address file. Opening reads every option into its
// control; "&Ok", Enter, Esc and the close box all store them (Setup_Save)
// and hide the dialog. The buttons of the tab "Schriften" change the main
// window's field boxes at once; those of "Vorgaben" write the presets.
//
// Its methods are defined in Setup.cpp (opening, Setup_Save, the account
// test, the program chooser), SetupBuild.cpp (the controls, tab by tab),
// SetupFonts.cpp (the tab "Schriften"), SetupFieldPresets.cpp (the buttons of
// the tab "Vorgaben").
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TextBox;

class Setup : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs Form_Load.
    explicit Setup(QWidget* parent = nullptr);

    void Form_Load();
    void Setup_Save();
    void befOk_Click();
    // Ctrl+F1 (key code 112, shift state 2) opens the special settings.
    void Form_KeyUp(int keyCode, int shift);
    void befSmtpTest_Click();
    void BefCodeWH_Click(int index);
    // Fonts and colours of the field boxes.
    void BefSetFont_Click(int index);
    void BefSetBackCol_Click();
    void BefSetBackColCur_Click();
    void TimerSchriften_Timer();
    void befVorgabenSave_Click();
    void befVorgabenClear_Click();

    QTabWidget* SSTab;
    QPushButton* befOk;
    QTimer* TimerSchriften;
    // Allgemeines
    QCheckBox* strgMin2Tray;
    QComboBox* comboDblClick;
    QCheckBox* strgDragDrop;
    QCheckBox* StrgOrtPlz;
    QComboBox* comboKatalogStdLand;
    QComboBox* comboAutoFormatCase;
    QCheckBox* strgAutoFormatTrim;
    QCheckBox* StrgAutoNameDoppelt;
    QCheckBox* strgCallByCall;
    QCheckBox* StrgAuswahl;
    // Schriften
    QPushButton* BefSetFont[2];
    QPushButton* BefSetBackCol;
    QPushButton* BefSetBackColCur;
    TextBox* txtSetFont[3];
    // Externes
    QComboBox* txtOffice;
    QComboBox* txtCodeWH[4];
    QComboBox* txtTimeWH[4];
    QLabel* bezWH[8];
    QPushButton* BefCodeWH;
    // Aktuelle Adressen-Datei
    QLabel* Label8;
    QComboBox* kombiPosBem;
    QLineEdit* txtLöschenNach;
    QComboBox* kombiAutoLogOut;
    QComboBox* kombiSortAtEnd;
    QLineEdit* txtSerBrfFile;
    QPushButton* befVorgabenSave;
    QPushButton* befVorgabenClear;
    // Buchungen
    QComboBox* txtZahlung;
    QComboBox* txtMaxBankLänge;
    QComboBox* txtEmpfMask;
    QComboBox* txtVZweckMask;
    // eMail-Konten
    QComboBox* txtMailer;
    QComboBox* txtSmtpSenderName;
    QComboBox* txtSmtpSendereMail;
    QComboBox* txtSmtpServerName;
    QComboBox* txtSmtpUserName;
    QLineEdit* txtSmtpPassword;
    QPushButton* befSmtpTest;

public slots:
    // Esc and the close box store as "&Ok" does.
    void reject() override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void build();
    QWidget* generalTab();
    QWidget* fontsTab();
    QWidget* externalTab();
    QWidget* fileTab();
    QWidget* bookingsTab();
    QWidget* mailTab();
    void fontChoose(int index);

    // The password as the store held it on opening: saving leaves the store
    // alone while the box still shows it.
    QString m_loadedPassword;
};
