#pragma once
// The one pick-from-list dialog of the program. A caller sets the caption
// (and, when it wants, the OK button's caption, `CheckSingle` 0 for several
// choices, the file menu for a list of files), fills `Liste`, starts
// `TimerSize` to fit the window to the entries, shows the dialog with
// showModal and reads the result from `Liste`: single choice its ListIndex
// (-1 = nothing chosen), several choices every Selected entry. Every entry is
// cut before its first TAB when the dialog closes. The dialog only hides
// itself, so it keeps what the last caller left; it resets `CheckSingle` to
// ticked and disables `befOk` whenever it hides. The caller clears `Liste`.
//
// Its methods are defined in Auswahl.cpp (the dialog, its list and its
// closing), AuswahlFiles.cpp (the file commands for lists of paths).
#include "services/SortedListControl.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

class Auswahl : public QDialog {
public:
    explicit Auswahl(QWidget* parent = nullptr);
    ~Auswahl() override;

    // The entries, sorted ignoring case, several may be selected.
    ListControl& Liste() { return *m_liste; }
    QListWidget* ListeWidget = nullptr;
    QPushButton* befOk = nullptr;      // "Über&nehmen", default, disabled until a click (or ListIndex set)
    QPushButton* BefAbbruch = nullptr; // "&Abbruch"
    QCheckBox* CheckSingle = nullptr;  // hidden; ticked: one entry, clear: several
    QLabel* bezInfo = nullptr;
    QLabel* bezHiddenInfo = nullptr; // free text of the caller (the file masks)
    QTimer TimerSize;                // 10 ms; its first tick fits the window once
    QMenuBar* menuBar = nullptr;
    QAction* mnuListe = nullptr;
    QAction* mnuListCpy = nullptr;
    QAction* mnuDateiX = nullptr; // the file menu, hidden at load
    QMenu* mnuDateiMenu = nullptr;
    QAction* mnuDateiInfo = nullptr;
    std::array<QAction*, 2> mnuDateiOpen{}; // open, print
    QAction* mnuDateiRename = nullptr;
    QAction* mnuDateiLöschen = nullptr;
    QAction* mnuDateiExplorer = nullptr;
    QAction* mnuDateiMaske = nullptr;
    QAction* mnuSelX = nullptr;
    std::array<QAction*, 3> mnuSel{}; // none, all, by pattern

    void Form_Load();
    void Form_Resize();
    void Liste_Click();
    void Liste_DblClick(int index);
    void Liste_RightMouseDown();
    void befOk_Click();
    void BefAbbruch_Click();
    void mnuListCpy_Click();
    void mnuSel_Click(int index);
    void TimerSize_Timer();
    // The file commands, for lists of paths: on the selected entries in list
    // order (the folder command on the focused one).
    void mnuDateiInfo_Click();
    void mnuDateiOpen_Click(int index);
    void mnuDateiRename_Click();
    void mnuDateiLöschen_Click();
    void mnuDateiExplorer_Click();
    void mnuDateiMaske_Click();

    // Esc and the close box cancel; the dialog stays loaded.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Accept and cancel end here: entries cut at their TAB, the options reset.
    void closeWith(int result);
    // bezInfo: in multiple mode the number of chosen entries, else empty.
    void infoShow();
    QWidget* m_inner = nullptr;
    std::unique_ptr<SortedListControl> m_liste;
};

// The dialog of the run: loaded on first access, then only hidden.
Auswahl& auswahl();
// Drops the loaded dialog (the program's end, and tests that want a fresh one).
void AuswahlUnload();
