#pragma once
// The newsletter dialog "eMails versenden": subject and body with
// placeholders, one attachment, the recipient list with its filters and
// selection commands, the previews for the highlighted recipient, and the
// send run through the built-in sender. The main window shows it modally and
// unloads it afterwards, so every opening starts from Form_Load.
//
// Its methods are defined in expEMAIL.cpp (controls, loading, closing),
// expEMAILRecipients.cpp (the recipient list and its selection commands),
// expEMAILPreview.cpp (the previews, placeholders, wrap width),
// expEMAILRun.cpp (the send run).
#include <QDialog>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class RecipientListBox;
class TextBox;

// The pause after each mail of a run, in seconds (tests and the benchmark
// shorten it).
extern double NewsletterPauseSeconds;

class expEMAIL : public QDialog {
    Q_OBJECT
public:
    expEMAIL();
    ~expEMAIL() override;

    // --- The frame ---
    void Form_Load();
    void ZeitInit_Timer();
    void mnuLaden_Click();
    void mnuSpeichern_Click();
    void mnuAddAttachment_Click();
    void mnuErrMsg_Click();
    void mnuLogbuch_Click();
    void mnuEnde_Click();
    // Esc sets LastKeyAscii to 27 and is swallowed; true when the key was taken.
    bool Form_KeyPress(int keyAscii);
    // --- The recipient list ---
    void befGetEmailList_Click();
    bool txtSuch_KeyPress(int index, int keyAscii);
    void mnuSelect_Click(int index);
    void Liste_Click();
    void mnueMailDatei_Click();
    void mnueMailZA_Click();
    // --- Texts and previews ---
    void PreviewUpdate(int index);
    void Text1_Change(int index);
    void befFeldEinfg_Click(int index);
    void ListeFelder_DblClick();
    void mnuEingabenCR_Click();
    void mnuZeichenAnpassen_Click();
    void mnuEingabenInfo_Click();
    void ZeitInfo_Timer();
    void Text1_DblClick(int index);
    void Text2_DblClick(int index);
    // --- The send run ---
    void mnuEmailSendIntern_Click();
    bool running() const { return m_running; }

    QGroupBox* Rahmen1;
    QGroupBox* Rahmen2;
    std::array<TextBox*, 2> txtSuch{};
    QLabel* Bezeichnung1;
    QLabel* Bezeichnung2;
    QLabel* Bezeichnung3;
    QLabel* Bezeichnung4;
    QLabel* Bezeichnung5;
    QPushButton* befGetEmailList;
    RecipientListBox* Liste;
    std::array<TextBox*, 2> Text1{};
    std::array<TextBox*, 2> Text2{};
    QListWidget* ListeFelder;
    std::array<QPushButton*, 2> befFeldEinfg{};
    QProgressBar* ProgressBar;
    QTimer* ZeitInit;
    QTimer* ZeitInfo;

    QAction* mnuEmailSendIntern;
    std::array<QAction*, 9> mnuSelect{};
    QAction* mnueMailZA;
    QAction* mnueMailDatei;
    QAction* mnuEnde;
    QAction* mnuAddAttachment;
    QAction* mnuErrMsg;
    QAction* mnuLogbuch;
    QAction* mnuLaden;
    QAction* mnuSpeichern;
    QAction* mnuEingabenCR;
    QAction* mnuZeichenAnpassen;
    QAction* mnuEingabenInfo;

    QString InputsFileToLoad;
    QString AttachmentPath;
    qint32 SelectedCount = 0;
    qint64 MailSize = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildMenu();
    void placeholdersFill();
    // Every command but Esc off while a run goes on.
    void commandsEnable(bool on);
    bool m_running = false;
    bool m_closeAfterRun = false;
};
