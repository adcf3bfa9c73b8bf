#pragma once
// The list view "Listen-Ansicht": every address as a row of a sortable grid,
// one column per field. Marked rows are taken over as the selection; the
// grid's sort and column widths are there again at the next opening.
#include <QDialog>
#include <QTimer>

class ListViewModel;
class ListViewProxy;
class QAction;
class QLabel;
class QMenuBar;
class QTableView;

class ListenAnsicht : public QDialog {
public:
    explicit ListenAnsicht(QWidget* parent = nullptr);

    QTableView* ListBox = nullptr;
    QLabel* bezInfo = nullptr;
    QTimer TimerInit; // 333 ms: fills the grid once after opening
    QMenuBar* menuBar = nullptr;
    QAction* mnuSelektion = nullptr;
    QAction* mnuZurück = nullptr;

    void Form_Load();
    void TimerInit_Timer();
    void mnuSelektion_Click();
    void mnuZurück_Click();
    // The grid's event 11: a double-click takes the marked rows over.
    void ListBox_Event11() { mnuSelektion_Click(); }
    // Marks the grid rows of these record-list rows.
    void markRecords(const QList<int>& records);
    // The record-list rows of the marked grid rows.
    QList<int> markedRecords() const;
    ListViewModel& model() const { return *m_model; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ListViewModel* m_model = nullptr;
    ListViewProxy* m_proxy = nullptr;
};

// Main's "&Listen-Ansicht" (F2): a fresh window, shown modally, unloaded after.
void mnuListenAnsicht_Click();
