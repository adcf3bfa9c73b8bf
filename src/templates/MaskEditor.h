#pragma once
// The mask editor "Masken-Editor": one mask file of the data folder at a
// time, placeholders inserted from a list, open, save and recent masks, the
// mask's print font and colour switcher in Masken.Ini, and a preview for the
// current address that can be printed. The caller shows it modal and unloads
// it once it has hidden itself.
#include <QDialog>
#include <QString>
#include <QTimer>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class StatusBarPanels;
class TextBox;

// A mask the editor loads right after it opens (full path); emptied once used.
extern QString MaskEditorStartFile;

class MaskenEdit : public QDialog {
public:
    explicit MaskenEdit(QWidget* parent = nullptr);
    ~MaskenEdit() override;

    QLabel* Bezeichnung1 = nullptr;
    QListWidget* ListeFelder = nullptr;
    QPushButton* befFeldEinfg = nullptr;
    QLabel* Bezeichnung2 = nullptr;
    TextBox* Text1 = nullptr;
    QLineEdit* txtMaskenWechslerFarbe = nullptr;
    StatusBarPanels* StatusBar = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* mnuLaden = nullptr;
    std::array<QAction*, 2> mnuSpeichern{};
    std::array<QAction*, 10> mnuZuletzt{};
    QAction* mnuEnde = nullptr;
    QAction* mnuSchriftFarbe = nullptr;
    QAction* mnuWechslerFarbe = nullptr;
    QAction* mnuVorschau = nullptr;
    QTimer TimerInit;
    QTimer TimerHinweise;

    // The mask loaded or last saved, without folder and extension.
    QString CurrentMaskName;
    bool MaskChanged = false;

    void Form_Load();
    void Form_Resize();
    void TimerInit_Timer();
    void TimerHinweise_Timer();
    void Text1_Change() { MaskChanged = true; }
    void befFeldEinfg_Click();
    void ListeFelder_DblClick() { befFeldEinfg_Click(); }
    void mnuLaden_Click();
    // True when the mask was written.
    bool mnuSpeichern_Click(int index);
    void mnuZuletzt_Click(int index);
    // False when the user wanted the changes saved and they could not be.
    bool mnuEnde_Click();
    void mnuSchriftFarbe_Click();
    void mnuWechslerFarbe_Click();
    void mnuVorschau_Click();

    void Maske_Laden(const QString& mlDatei);

    // Esc closes as "&Ende" does.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The close box runs "&Ende" and only hides the window.
    void closeEvent(QCloseEvent* event) override;

private:
    // Before another mask replaces this one: false when the user wanted the
    // changes saved and they could not be, and the mask must stay.
    bool maskLeave();
    void status(const QString& text);
    void captionFor(const QString& name);

    QWidget* m_inner = nullptr;
};

// Menu "&Masken-Editor...": the editor shown modal, then unloaded.
void mnuMaskenEdit_Click();
