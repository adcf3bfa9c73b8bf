#pragma once
// The dial dialog "Telefonnummer wählen": a number of the current address,
// dialled through a modem on a serial device, the desktop's dialler, the
// TipKom program or the outside dialler of the settings; every attempt goes
// to "Log_TeleWahl.txt" in the data folder.
#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

class Telewahl : public QDialog {
    Q_OBJECT
public:
    explicit Telewahl(QWidget* parent = nullptr);

    void Form_Load();
    void befWählen_Click();
    void befAbbrechen_Click();
    void kombiModem_Change();
    void mnuLogbuch_Click();
    void mnuZurück_Click() { befAbbrechen_Click(); }

    QComboBox* txtNummer;
    QComboBox* kombiModem;
    QComboBox* kombiString;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* befWählen;
    QPushButton* befAbbrechen;
    QAction* mnuLogbuch;
    QAction* mnuZurück;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { befAbbrechen_Click(); }

private:
    void buttonsEnable(bool on);
    // The paths; false when the dial ended early (the dialog stays open).
    bool modemDial(const QString& path, const QString& prefix, const QString& number);
    bool windowsDial(const QString& number, const QString& filter);
    bool tipKomDial(const QString& number, const QString& filter);
    bool outsideDial(const QString& number, const QString& filter);
    // Sends a key sequence to the started program; false (and the user told)
    // when it could not.
    bool keysSend(qint64 process, const QString& keys, const QString& program);
    void failed(const class VbError& error);
};

// Fills the dialog with the current address's numbers and shows it.
void PulTeleWählen_Click();
