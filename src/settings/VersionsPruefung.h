#pragma once
// The update dialog "Korvins-Verzalen im Internet / Updates": the installed
// and the offered version with a coloured verdict, the change history of
// the information page, and three buttons: the information page, the
// download and installation of the newest version, the home page.
//
// Its methods are defined in VersionsPruefung.cpp (the versions, the history,
// the buttons), VersionsPruefungDownload.cpp (the download and installation).
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class TextBox;

// The form VersionsPrüfung (moc takes no umlaut in a class name).
class VersionsPruefung : public QDialog {
    Q_OBJECT
public:
    explicit VersionsPruefung(QWidget* parent = nullptr);
    ~VersionsPruefung() override;

    void Form_Load();
    // The version check, once, a moment after loading.
    void TimerInit_Timer();
    void befAbbrechen_Click();
    // 0 information page, 1 download and installation, 2 home page.
    void befOk_Click(int index);
    // Left (37) and Right (39) jump between the "@" marks; true when consumed.
    bool txtInfo2_KeyDown(int keyCode);

    TextBox* txtInfo1;
    TextBox* txtInfo2;
    QPushButton* befOk[3];
    QPushButton* befAbbrechen;
    QTimer* TimerInit;
    QLabel* bezFile;
    // Why the installation is not offered here (the system's packages).
    QLabel* bezPaket;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();
    void appendInfo2(const QString& text);
    void waitCursor(bool on);
    QString versionCopy(const QString& section, const QString& key, const QString& fallback) const;

    bool m_waitCursor = false;
    bool m_installable = true;
};
