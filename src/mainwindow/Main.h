#pragma once
// The main window. This is the frame the start-up form hands over to; the
// records and main-window work fill it in.
#include "records/RecordsState.h"

#include <QWidget>

#include <array>

class MainForm;
class QGroupBox;
class QLabel;
class QTabWidget;
class RecordList;
class StatusBarPanels;
class TextBox;

class Main : public QWidget {
    Q_OBJECT
public:
    // The one main window of the run, created on first use.
    static Main& instance();
    static bool exists();

    // 0 normal, 1 minimised, 2 maximised: decides how Show() first displays it.
    int WindowState = 0;
    QString Caption() const { return windowTitle(); }

    // Shows the window modeless; on the first display runs Form_Load.
    void Show();
    virtual void Form_Load();
    // The end commands: without saving, and saving first.
    virtual void PulAbbruch_Click();
    virtual void PulEnde_Click();

    // The shared working surface that other windows reach by name. Created
    // with the window; the form arranges them.
    // Field boxes 0..35 (11 is the multi-line remarks box) and their captions.
    TextBox& Feld(int index) const;
    QLabel& Bezeichnung1(int index) const;
    // The age labels beside created-on (15), changed-on (16) and birthday (20).
    QLabel& Bezeichnung2(int index) const;
    QLabel& bezInfo2(int index) const;
    // The record list of the open address file, and the history of shown indexes.
    RecordList& Liste() const { return *m_liste; }
    RecordList& ListeLast() const { return *m_listeLast; }
    // Panels "Status", "Position", "Sel", "Index", "Unsaved", "Datum", "Zeit".
    StatusBarPanels& StatusBar() const { return *m_statusBar; }
    // Frames 0 (search) to 3 and the tab control with its four pages.
    QGroupBox& Rahmen(int index) const;
    QTabWidget& Tab1() const { return *m_tab1; }

    // The rest of the form: toolbar, search box, visible list, progress bar,
    // photo, hidden lists and font holders, timers, tray icon, and the places
    // of all controls in twips.
    MainForm& Form() const { return *m_form; }
    // Whether the window was maximised at its last resize that was no minimisation.
    bool MainWasMaximized = false;

    // Layout: the resize handler, and the tab control with its page on show.
    void Form_Resize();
    void FieldsArrange();
    // Life cycle: tips on the first paint; closing by the user ends the program.
    void Form_Paint();
    void Form_QueryUnload(int& cancel, int unloadMode);
    // Timers: status clock and idle time-out, the command-line jobs, the delayed search.
    void ZeitTimeOut_Timer();
    void TimerAutoMakros_Timer();
    void zeitSuche_Timer();
    void txtSuche_Change();
    // Toolbar, keys, record list, tab pages, status bar and tray icon.
    void Coolbar_ButtonClick(const QString& key, int mouseButton, int shift);
    void Coolbar_ButtonMenuClick(const QString& key);
    void Form_KeyPress(int& keyAscii);
    void Form_KeyUp(int& keyCode, int shift);
    void Liste_KeyDown(int& keyCode);
    void Liste_Click();
    void Liste_DblClick();
    void StatusBar_PanelClick(const QString& key);
    void sevTray1_TrayClick();
    // "0.0" seconds since the program started.
    QString StartTimeSeconds() const;

    // --- The address file and the current record ---
    // Shows the current item of Liste in the field boxes, with its age texts
    // and the status panels.
    void Satz_Zerlegen();
    // Joins the field boxes into the current item (a new last item when none is
    // current) and marks the file changed; date mode 0 dates field 16 today.
    void Satz_Zusammenfügen(int dateMode);
    // Loads DataFilePath into Liste with everything that belongs to the file.
    void Daten_Öffnen();
    // Releases the file's reservation.
    void Daten_Schließen();
    // Saves Liste to DataFilePath when it was changed; stores tab page and position.
    void DataFileSave();
    void PulSichern_Click();
    // First (-2), previous (-1), next (1), last (2), over all (0) or the marked rows (1).
    void Blättern(int movePos, int moveModus);
    // Read-only use and the reservation of the file just opened.
    void ReadOnlySet();
    // The tab control's page switch, from the page shown before.
    void Tab1_Click(int previousTab);

    // The list index of the record shown last.
    int LastShownIndex = 0;

protected:
    explicit Main(QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void formWire();

    bool m_loaded = false;
    std::array<TextBox*, FieldCount> m_feld{};
    std::array<QLabel*, FieldCount> m_bezeichnung1{};
    QLabel* m_bezeichnung2_15 = nullptr;
    QLabel* m_bezeichnung2_16 = nullptr;
    QLabel* m_bezInfo2_20 = nullptr;
    RecordList* m_liste = nullptr;
    RecordList* m_listeLast = nullptr;
    StatusBarPanels* m_statusBar = nullptr;
    std::array<QGroupBox*, 4> m_rahmen{};
    QTabWidget* m_tab1 = nullptr;
    MainForm* m_form = nullptr;
};
