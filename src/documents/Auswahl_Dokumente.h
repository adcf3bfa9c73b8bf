#pragma once
// The document manager "Dokumente verwalten und suchen": the documents of
// the address on show, found by the search masks of Vorlagen.ini, in a
// five-column grid, with selecting, filtering and the commands on them. The
// main window shows it modally and unloads it afterwards, so every opening
// reads the list afresh for the address current at that moment.
//
// Its methods are defined in Auswahl_Dokumente.cpp (the grid, the search,
// selecting and filtering), Auswahl_DokumenteActions.cpp (open, e-mail,
// rename, delete and the other commands on the chosen documents).
#include <QDialog>

#include <array>

class DocumentGrid;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class StatusBarPanels;

class Auswahl_Dokumente : public QDialog {
    Q_OBJECT
public:
    Auswahl_Dokumente();

    void Form_Load();
    void Form_Resize();
    void TimerInit_Timer();
    void TimerInfo_Timer();
    void mnuListRead_Click();
    void mnuListKomplett_Click();
    void mnuZurück_Click();
    void mnuAuswahl_Click(int index);
    void mnuFilter_Click();
    void ListBox_Click();
    void ListBox_DblClick();
    // --- Commands on the listed documents ---
    void mnuDocOpen_Click(int index);
    void mnuDocEmail_Click();
    void mnuDocRename_Click();
    void mnuDocDelete_Click();
    void mnuInfoDateiMaske_Click();
    void mnuCpyDateiName_Click();

    DocumentGrid* ListBox;
    StatusBarPanels* StatusBar;
    QLabel* bezHiddenInfo;
    QTimer* TimerInit;
    QTimer* TimerInfo;
    QMenu* mnuDoc;
    QAction* mnuListRead;
    QAction* mnuListKomplett;
    QAction* mnuInfoDateiMaske;
    QAction* mnuCpyDateiName;
    QAction* mnuZurückEntry;
    std::array<QAction*, 2> mnuDocOpen{};
    QAction* mnuDocEmail;
    QAction* mnuDocRename;
    QAction* mnuDocDelete;
    std::array<QAction*, 3> mnuAuswahl{};
    QAction* mnuFilter;
    // The pause after each document handed to its program.
    double waitSeconds = 1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void statusShow(const QString& text);
    // Asks for a term as selecting and filtering do: "" when cancelled.
    QString termAsk(const QString& prompt);
    // True when there are selected rows; otherwise the message under that title.
    bool rowsChosen(const QString& title, const QString& text);
    bool m_closing = false;
};
