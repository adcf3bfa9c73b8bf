#pragma once
// The document dialog "Dokument erstellen": the templates of the template
// folder, the folder and name of the new document, and the commands around
// its creation (several documents for a selection, the cover document, the
// e-mail from a template, the logbook, the options). The main window shows it
// modally and unloads it afterwards, so every opening starts from Form_Load.
//
// Its methods are defined in expDokument.cpp (controls, menus, toolbar, keys,
// closing), expDokumentSettings.cpp (Vorgaben_Setzen, AdressParaSet),
// expDokumentCreate.cpp (the creation run), expDokumentRuns.cpp (the runs
// over a selection, the name to the clipboard), expDokumentTemplates.cpp (the
// menu "&Vorlage"), expDokumentCounters.cpp (the counters set by hand),
// expDokumentCommands.cpp (the cover document, e-mail, logbook, information,
// options, transfer files).
#include <QDialog>

#include <array>
#include <functional>

class Coolbar;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class TemplateFileList;
class TextBox;

class expDokument : public QDialog {
    Q_OBJECT
public:
    expDokument();
    ~expDokument() override;

    // --- Settings, names and counters ---
    void Vorgaben_Setzen();
    void AdressParaSet(const QString& key, const QString& value);
    // --- Creating documents ---
    void mnuDocErstellen_Click();
    void mnuDocErstellen2_Click();
    void mnuDocName2ZA_Click();
    // --- The dialog ---
    void Form_Load();
    void TimerInit_Timer();
    void Form_Resize();
    // Enter creates, Esc closes; true when the key was taken.
    bool Form_KeyPress(int keyAscii);
    // The character a typed key puts into the document name.
    int txtDatei_KeyPress(int keyAscii);
    void DateiQ_DblClick();
    void mnuEnde_Click();
    void mnuBegleitdokument_Click();
    void mnueMailToFromDoc_Click();
    void mnuLogbuch_Click();
    void mnuInfos_Click();
    void mnuDocAutoPrint_Click();
    void mnuSetupAdrSymb_Click();
    void mnuSetupPlatzhalterOfficeIntern_Click();
    void mnuSetupAdr_Speichern_In_Click();
    void mnuSetupAdrIniSpeichernIn_Click();
    // --- Templates and counters ---
    void mnuVorlageBearbeiten_Click();
    void mnuVorlageKopieren_Click();
    void mnuVorlageUmbenennen_Click();
    void mnuVorlageLöschen_Click();
    void mnuVorlageRefresh_Click();
    void mnuDotShow_Click();
    void mnuDocShow_Click();
    void mnuSetupVorlagenIni_Click();
    void mnuSetupVorlagenZeiger_Click();
    void mnuCounter_Click(int index);
    void mnuSetupDocNr_Click();
    void Coolbar_ButtonClick(const QString& key);
    void Coolbar_ButtonMenuClick(const QString& key);

    QLabel* bezVorlagen;
    TemplateFileList* DateiQ;
    QLabel* bezZiele1;
    QComboBox* OrdnerZ;
    QLabel* bezZiele2;
    TextBox* txtDatei;
    TextBox* txtSuffix;
    Coolbar* coolbar;
    QTimer* TimerInit;

    QMenu* mnuVorlage;
    QAction* mnuVorlageBearbeiten;
    QAction* mnuVorlageKopieren;
    QAction* mnuVorlageUmbenennen;
    QAction* mnuVorlageLöschen;
    QAction* mnuVorlageRefresh;
    QAction* mnuDotShow;
    QAction* mnuDocErstellen;
    QAction* mnuDocErstellen2;
    QAction* mnuBegleitdokument;
    QAction* mnueMailToFromDoc;
    QAction* mnuDocName2ZA;
    QAction* mnuLogbuch;
    QAction* mnuDocShow;
    QAction* mnuEnde;
    QAction* mnuDocAutoPrint;
    QAction* mnuSetupAdrSymb;
    QAction* mnuSetupDocNr;
    std::array<QAction*, 10> mnuCounter{};
    QAction* mnuSetupVorlagenZeiger;
    QAction* mnuSetupVorlagenIni;
    QAction* mnuSetupAdrIniSpeichernIn;
    QAction* mnuSetupAdr_Speichern_In;
    QAction* mnuSetupPlatzhalterOfficeIntern;
    QAction* mnuKompErhöhen;
    QAction* mnuInfos;

    // The sections of Vorlagen.ini that hold the settings and the counter.
    QString SettingsSection;
    QString CounterSection;
    // True while documents are made for the selected addresses.
    bool MultiDocRun = false;
    // Whether a Shift key is held (tests hold one without a keyboard).
    std::function<bool()> shiftHeld;
    // The pause after handing a folder or file to another program.
    double waitSeconds = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void buildMenu(QWidget* bar);
    void statusShow(const QString& text);
    void templateCopyOrRename(bool rename);
    // The template's folder with "/" and its name; "" without a template.
    QString templatePath() const;
    QString templateFileName() const;
    bool m_closing = false;
};
