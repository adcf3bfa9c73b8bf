#pragma once
// The list printing window "Adressenliste drucken": its own copy of the
// record list in which the user chooses the addresses to print, the list
// printing tab and the label tab. Its openers show it modally and unload it
// afterwards, so every opening loads it afresh from the settings and from the
// main window's record list.
//
// Its methods are defined in Listendruck.cpp (controls, loading, the choice
// of addresses, closing), ListendruckList.cpp (the list print),
// ListendruckLabels.cpp (the label tab), ListendruckFiles.cpp (the file
// commands), ListendruckCommands.cpp (the smaller commands).
#include <QDialog>

#include <array>

class Coolbar;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class StepRunner;
class TextBox;

class Listendruck : public QDialog {
    Q_OBJECT
public:
    Listendruck();
    ~Listendruck() override;

    void Form_Load();
    void mnuSetupSave_Click();
    void SSTab1_Click();
    void BefAuswahl_Click(int index);
    void Coolbar_Event9(const QString& key);
    void Coolbar_Event13(const QString& key);
    void mnuZurück_Click();
    // --- List printing ---
    void mnuListeDrucken_Click();
    // --- Into files ---
    void mnuListeSpeichern_Click();
    void mnuAdressenSpeichern_Click();
    // --- Smaller commands ---
    void ZeitAutoBogen_Timer();
    void ZeitNeuauswahl_Timer();
    void Liste_DblClick();
    void ODruckenSeiteProAdr_Click();
    void mnuMskEdit_Click();
    void mnuSchrift_Click();
    // --- Labels ---
    void ComboEtiTyp_Click();
    void ComboEtiMasken_Click();
    void EtiVorschau(int listIndex);
    void EtiDrucken(double offsetX, double offsetY);
    // One label of the given text in the preview box's font.
    void EtiDrucken(double offsetX, double offsetY, const QString& text);
    void befEtiPos_Click(int index);
    void mnuEti0Drucken_Click();
    void mnuEti1Drucken_Click();
    void mnuEditEtikettenTxt_Click();

    QTabWidget* SSTab1;
    QGroupBox* RahmenListe;
    QListWidget* Liste;
    std::array<QPushButton*, 4> BefAuswahl{};
    QComboBox* KombiName;
    QComboBox* KombiFilter;
    QLabel* Bezeichnung1;
    QLabel* Bezeichnung2;
    QComboBox* ComboMasken;
    QLineEdit* TxtÜberschrift;
    QCheckBox* ODruckenWaitForPage;
    QCheckBox* ODruckenSeiteProAdr;
    QComboBox* ComboEtiMasken;
    QComboBox* ComboEtiTyp;
    QLabel* BezEtiTyp;
    TextBox* TxtEtiAnschrift;
    QComboBox* ComboEtiZeile;
    QComboBox* ComboEtiSpalte;
    std::array<QPushButton*, 3> befEtiPos{};
    QComboBox* ComboEtiAdressenAnz;
    QLabel* BezEtiAdressen;
    Coolbar* coolbar;
    QProgressBar* ProgressBar;
    TextBox* TextPrnFont;
    QTimer* ZeitNeuauswahl;
    QTimer* ZeitAutoBogen;

    QAction* mnuListeDrucken;
    QAction* mnuListeSpeichern;
    QAction* mnuAdressenSpeichern;
    QAction* mnuZurück;
    QAction* mnuEti1Drucken;
    QAction* mnuEti0Drucken;
    QAction* mnuSchrift;
    QAction* mnuEditEtikettenTxt;
    QAction* mnuSetupSave;
    QAction* mnuMskEdit;

    int ListPageNumber = 0;
    int ListStopRequested = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter in a filter box runs the new choice at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildMenu();
    QWidget* choiceTab();
    QWidget* listTab();
    QWidget* labelTab();
    void SelectionCountShow();
    void masksFill(QComboBox* box, const QString& chosen);
    // Shows the print dialog of the label type; false when it was cancelled.
    bool labelPresetShow();
    void ListPageStart();
    void listCopyPrint(const QString& mask, StepRunner& run);
    void readOnlySwitchesApply();
    // One line per chosen address (the mask's text or the record line) into a
    // file the user names; appended to an existing one.
    void chosenToFile(const QString& title, const QString& filter, bool throughMask);
    void labelPositionStep(int direction);
    bool m_unloading = false;
};

// The window, loaded on first access.
Listendruck& listendruck();
bool ListendruckLoaded();
void ListendruckUnload();

// The main window's "&Liste...": shows the window, unloads it afterwards.
void PulListe_Click();
// The automatic sheet print of the chosen addresses through the first of
// the masks the window lists; shown modally, unloaded afterwards.
void AutoSheetPrint(const QString& masks);
// "&Personenbogen" and "&Visitenkarte" of the main window.
void mnuPrnPersBogen_Click();
void mnuPrnVisitenkarte_Click();
// "Druckerein&richtung...": the platform's printer set-up.
void PulDruckEinrichten_Click();
