#pragma once
// The selection window "Selektion (Mehrfachauswahl)": modeless, its criteria
// select in the main window's record list. The main window also drives it
// unseen: a job number written into `bezAutoJobID` runs at the next tick of
// `TimerInfo` (101 unfinished auction deals, 201 invalid e-mail addresses,
// 202 invalid bank data), and the window hides again.
#include "platform/CheckBox.h"
#include "records/RecordLine.h"
#include "search/SelectionCriteria.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class Coolbar;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class RecordList;

class Selektion : public QWidget {
public:
    explicit Selektion(QWidget* parent = nullptr);

    std::array<QLineEdit*, 3> txtSuche1{};
    std::array<QLineEdit*, 3> txtSuche2{};
    std::array<QLineEdit*, 3> txtSuche3{};
    std::array<QComboBox*, 3> txtInhalt{};
    std::array<QComboBox*, 3> txtInhaltOhne{};
    std::array<QComboBox*, 1> txtDiverses{};
    std::array<CheckBox*, 2> chkSonder{};
    Coolbar* coolbar = nullptr;
    QLabel* bezAutoJobID = nullptr;    // "000": no job
    QLabel* bezVorlagenFile = nullptr; // the current template
    QTimer TimerInfo;
    QMenuBar* menuBar = nullptr;
    std::array<QAction*, 4> mnuSel{};
    QAction* mnuSelOpen = nullptr;
    QAction* mnuSelSave = nullptr;
    QAction* mnuSelClr = nullptr;
    QAction* mnuEnde = nullptr;

    // The controls' values, and setting them.
    SelectionCriteria criteria() const;
    void setCriteria(const SelectionCriteria& criteria);
    // The caption of the toolbar's info item.
    QString infoText() const;

    void Form_Load();
    void TimerInfo_Timer();
    void Coolbar_Event9(const QString& key);
    // Enter (13) runs the selection by criteria and moves on, Escape (27)
    // hides; true when the key was taken.
    bool Form_KeyPress(int keyAscii);
    void mnuEnde_Click();
    // The selection run: 0 none, 1 all, 2 reverse, 3 by the criteria, 101,
    // 201, 202 the special selections; any other number only shows.
    void mnuSel_Click(int index);
    // False when a criterion is no valid pattern: the user was told, nothing changed.
    bool SelNachVorgaben();
    void Selektion2Ini(int modus, const QString& path);
    void mnuSelClr_Click();
    void mnuSelOpen_Click();
    void mnuSelSave_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setInfo(const QString& text);
    // The special selections; false when the job ended before selecting.
    bool auctionJob(QString& title);
    void eachRecord(const std::function<bool(const RecordFieldArray&)>& select);
    bool m_running = false;
};

// The window of the run: loaded on first access.
Selektion& selektion();
bool SelektionLoaded();
// Unloads the window (the main window does before each opening and job).
void SelektionUnload();
// Main's "Sele&ktion (Mehrfachauswahl)": a freshly loaded window, shown modeless.
void MainSel_Click();
// Main's start of a job: a freshly loaded window, unseen, with the job number.
void SelektionJobStart(const QString& jobId);
