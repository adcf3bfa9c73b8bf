#pragma once
// The main window. This is the frame the start-up form hands over to; the
// records and main-window work fill it in.
//
// Its methods are defined in Main.cpp (the window), MainControls.cpp (the
// shared controls), MainStartup.cpp (Form_Load, the first paint, closing),
// MainResize.cpp (the resize handler), MainEvents.cpp (keys, list, tab pages,
// status bar, tray icon), MainSearch.cpp (the search box), MainClock.cpp (the
// status clock, the command-line jobs), MainToolbar.cpp (what a toolbar
// button runs), MainWindowAccess.cpp (what the records and features reach of
// the window).
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "records/WindowControls.h"

#include <QWidget>

#include <array>

class MainForm;
class MainMenu;
class QGroupBox;
class QLabel;
class QTabWidget;
class RecordList;
class StatusBarPanels;
class TextBox;

class QuickSearchBox;

class Main : public QWidget, public ControlsWindow {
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
    // Whether the start-up (Form_Load) has begun.
    bool Loaded() const { return m_loaded; }
    virtual void Form_Load();

    // The shared working surface that other windows reach by name. Created
    // with the window; the form arranges them.
    // Field boxes 0..35 (11 is the multi-line remarks box) and their captions.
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
    // Its unload modes: the user closes the window, the program unloads it,
    // the session of the desktop ends.
    static constexpr int vbFormControlMenu = 0;
    static constexpr int vbFormCode = 1;
    static constexpr int vbAppWindows = 2;
    // Timers: status clock and idle time-out, the command-line jobs, the delayed search.
    void ZeitTimeOut_Timer();
    void TimerAutoMakros_Timer();
    void zeitSuche_Timer();
    void txtSuche_Change();
    // The search box and its check box.
    void txtSuche_KeyPress(int& keyAscii);
    void txtSuche_DblClick();
    void txtSuche_MouseUp(int shift);
    void checkSuche_Click();
    void mnuSuchenText_Click();
    QuickSearchBox& searchBox();
    void searchWire();
    bool lettersOnlyShown() const;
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

    // The tab control's page switch, from the page shown before.
    void Tab1_Click(int previousTab);

    // What the records and features reach of the window.
    void progress(int percent) override;
    void progressVisible(bool visible) override;
    int tabPage() const override;
    int tabCount() const override;
    void setTabPage(int page) override;
    void tabPageShown(int previousPage) override { Tab1_Click(previousPage); }
    WindowMenu* menu() const override;
    void photoShow() override;
    void DisplaySettingsApply() override;
    void DisplaySettingsSave() override;
    QWidget* widget() const override { return const_cast<Main*>(this); }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    void frameColourSet(qint32 colour) override;
    void fileStatesApply() override;
    void linkButtonsBuild() override;

protected:
    explicit Main(QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void formWire();

    bool m_loaded = false;
    MainMenu* m_menu = nullptr;
    std::array<QGroupBox*, 4> m_rahmen{};
    QTabWidget* m_tab1 = nullptr;
    MainForm* m_form = nullptr;
};
