#pragma once
// The log viewer `Logbuch`: the lines of the logs of a folder and mask that
// pass the word filter, with marking, deletion, copying, printing and the
// statistics panel. The logic lives in LogLoad, LogMarking, LogPrune and
// LogStatistics; this window wires its controls to them.
//
// Its methods are defined in Logbuch.cpp (controls, loading, the filter),
// LogbuchMarking.cpp (clicks and marking), LogbuchCommands.cpp (the commands
// on the marked entries and the files), LogbuchStatistics.cpp (the statistics
// panel).
#include "common/ListControl.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QRadioButton;
class QStringListModel;
class QTimer;
class StatusBarPanels;

class Logbuch : public QDialog {
    Q_OBJECT
public:
    explicit Logbuch(QWidget* parent = nullptr);
    ~Logbuch() override;

    // The file set: folder and mask (the hidden file list `File`).
    QString FilePath() const { return m_folder; }
    QString FilePattern() const { return m_pattern; }
    void setFilePath(const QString& folder) { m_folder = folder; }
    void setFilePattern(const QString& mask) { m_pattern = mask; }
    QStringList FileNames() const;

    // The entries of `Liste` as a list box shows them.
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index);
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const;
    QStringList markedEntries() const;
    float LogLineCount = 0;

    void Form_Load();
    void TimerInit_Timer();
    void mnuSuchen_Click();
    void txtSuche_Click();
    // Enter loads, Escape leaves; true when the key was swallowed.
    bool Form_KeyPress(int keyAscii);
    void mnuZürück_Click();
    void Form_Resize();

    void Liste_Click();
    void Liste_DblClick();
    void mnuMarkAll_Click();
    void mnuMarkSuche_Click();
    void mnuMarkerBereichShow_Click();

    void mnuLöschen_Click();
    void mnuKopieren_Click();
    void mnuDrucken_Click();
    void mnuFormatierenKlein_Click();
    void mnuEdit_Click();
    void mnuInfo_Click();

    void mnuStatistik_Click();
    void optStatistik_Click(int index);
    void TimerStatistik_Timer();

    QLabel* Label1;
    QComboBox* txtSuche;
    QLabel* bezHinweis;
    QListView* Liste;
    StatusBarPanels* StatusBar;
    StringListControl List1;
    QTimer* TimerInit;
    QGroupBox* frmStatistik;
    QPlainTextEdit* txtStatistik;
    std::array<QRadioButton*, 6> optStatistik{};
    QLabel* bezInfo;
    QTimer* TimerStatistik;

    QAction* mnuSuchen;
    QAction* mnuMarkAll;
    QAction* mnuMarkSuche;
    QAction* mnuLöschen;
    QAction* mnuDrucken;
    QAction* mnuKopieren;
    QAction* mnuFormatierenKlein;
    QAction* mnuEdit;
    QAction* mnuInfo;
    QAction* mnuZürück;
    QAction* mnuMarkerBereichShow;
    QAction* mnuStatistik;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void buildStatistics();
    void status(const QString& text);
    void setListShown(bool shown);
    void setEntries(const QStringList& entries);

    QStringListModel* m_model;
    QString m_folder;
    QString m_pattern;
    bool m_leaving = false;
    QMenuBar* m_menuBar = nullptr;
};

// Opens the viewer on the logs of `folder` matching `mask`: caption, the
// suggestions added to the search box (the search text emptied when asked),
// shown modally; the viewer is gone when this returns.
void LogbuchOpen(const QString& caption, const QString& folder, const QString& mask,
                 const QStringList& suggestions, bool clearSearch = true);
