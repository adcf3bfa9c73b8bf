// How the main window reacts to keys, to the record list, to a change of tab
// page, to the status bar and to the tray icon.
#include "mainwindow/Main.h"

#include "fields/FieldBoxEvents.h"
#include "fields/FieldBoxInput.h"

#include "mainwindow/IdleClock.h"
#include "mainwindow/Links.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/MainListView.h"
#include "platform/Codec.h"
#include "platform/Coolbar.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Packs the modifiers into one number: 1 for Shift, 2 for Ctrl, 4 for Alt. Ctrl+Alt gives 2 + 4 =
// 6, the value Form_KeyUp compares with; holding Shift as well gives 7 and no longer matches.
int shiftMask(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The runtime's key codes for the keys the window handles.
int keyCodeOf(const QKeyEvent* e) {
    // Zero means a key the window does not handle, and the event filter then leaves the release
    // alone. Letters and digits count up from 65 and 48, so B gives 65 + 1 = 66.
    switch (e->key()) {
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Escape:
        return 27;
    default:
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return 65 + (e->key() - Qt::Key_A);
        if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) return 48 + (e->key() - Qt::Key_0);
        return 0;
    }
}

// Returns the character code for Form_KeyPress. The four named keys have fixed codes; other keys
// count only when they produce exactly one character. Arrow or function keys give 0, and the
// filter then skips the key press handler.
int keyAsciiOf(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return 27;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Backspace) return 8;
    if (e->key() == Qt::Key_Tab) return 9;
    const QString t = e->text();
    if (t.size() == 1) return Asc(t);
    return 0;
}

} // namespace

void Main::Form_KeyPress(int& keyAscii) {
    LastKeyAscii = keyAscii;
}

// Setting the code to 0 tells the event filter to swallow the press, so the list does not scroll
// by a page. The browsing itself happens in Form_KeyUp when the key is released.
void Main::Liste_KeyDown(int& keyCode) {
    if (keyCode == 33 || keyCode == 34) keyCode = 0;
}

void Main::Form_KeyUp(int& keyCode, int shift) {
    // Ctrl+Alt+B. The zeroed code keeps the browse tests below from matching and makes the filter
    // stop the release there.
    if (keyCode == 66 && shift == 6) {
        keyCode = 0;
        mainHooks().menuTrigger(QStringLiteral("mnuDocSuchen"));
    }
    // Mode 1 tells browsing that more than one record is selected; with one or none selected it is
    // 0.
    const int mode = Liste().SelCount() > 1 ? 1 : 0;
    if (keyCode == 33) {
        mainHooks().browse(-1, mode);
        keyCode = 0;
    }
    if (keyCode == 34) {
        mainHooks().browse(1, mode);
        keyCode = 0;
    }
}

void Main::Liste_Click() {
    // While this flag is set, clicks reported by the list must not load a record or its photo.
    if (SelectionRunning) return;
    mainHooks().recordShow();
    mainHooks().photoShow();
}

void Main::Liste_DblClick() {
    Feld(FieldLastName).editor()->setFocus();
}

void Main::Tab1_Click(int previousTab) {
    Q_UNUSED(previousTab); // the page shown before does not matter here
    const int page = Tab1().currentIndex();
    // Each call both shows and hides: the fields of a page become visible when it is the current
    // one and hidden otherwise. The remarks box is handled without its caption.
    auto show = [this](std::initializer_list<AddressField> fields, bool visible) {
        for (AddressField i : fields) {
            Feld(i).setVisible(visible);
            if (i != FieldRemarks) Bezeichnung1(i).setVisible(visible);
        }
    };
    show({FieldRemarks}, page == 0);
    show({FieldBirthday}, page == 1);
    show({FieldCreated, FieldChanged}, page == 1);
    show({FieldAccount, FieldBankCode, FieldBankName}, page == 2);
    // The payment format decides which bank fields the page shows: in the
    // IBAN-only format BIC and bank information stay hidden.
    if (page == 2) mainHooks().bankCaptionsApply();
    show({FieldFree1, FieldFree2, FieldFree3, FieldFree4, FieldFree5, FieldFree6}, page == 3);
    // Placing runs last, when the visibility of the fields for the new page is settled.
    Form_Resize();
}

void Main::StatusBar_PanelClick(const QString& key) {
    // The selection panel offers no menu of its own.
    if (LCase(key) != QLatin1String("sel")) return;
}

void Main::sevTray1_TrayClick() {
    mainHooks().trayStop();
}

// Sees every key and mouse input of the program before the control that has
// the focus: the window's key preview, and the idle count's reset.
class MainInputFilter : public QObject {
public:
    // The window is the parent, so the filter is deleted along with it and m_main cannot outlive
    // its target.
    explicit MainInputFilter(Main& main) : QObject(&main), m_main(main) {}

    // Returning true ends the event here; false passes it on to the control. Only handled page
    // presses in the list and releases that Form_KeyUp has set to 0 are held back.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::MouseMove:
            IdleReset();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // The idle count is reset before the window is checked, so typing in a dialog also
            // counts as activity although its keys are not handled here.
            IdleReset();
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || !w->isWidgetType() || w->window() != &m_main) break;
            auto* key = static_cast<QKeyEvent*>(event);
            // One event reaches the filter once per object on its way up; the
            // window handles it where it first arrives.
            if (w != QApplication::focusWidget() && QApplication::focusWidget()) break;
            if (event->type() == QEvent::KeyPress) {
                {
                    // The handler takes the code by reference, but this copy is dropped
                    // afterwards: changing it there would not change the character the control
                    // receives.
                    int ascii = keyAsciiOf(key);
                    if (ascii) m_main.Form_KeyPress(ascii);
                }
                if (m_main.Form().listeView->isAncestorOf(w) || w == m_main.Form().listeView) {
                    int code = keyCodeOf(key);
                    m_main.Liste_KeyDown(code);
                    // Code 0 also stands for keys that keyCodeOf does not know. Testing the Qt key
                    // as well keeps arrows and other list keys from being swallowed.
                    if (code == 0 && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown))
                        return true;
                }
            } else if (!key->isAutoRepeat()) {
                // Releases generated by auto-repeat are skipped, so holding Page Down moves on by
                // one record when the key is let go, not by one for every repeat.
                int code = keyCodeOf(key);
                if (code) {
                    m_main.Form_KeyUp(code, shiftMask(key->modifiers()));
                    if (code == 0) return true;
                }
            }
            break;
        }
        // The handler runs before the inner area paints itself; the event still goes on to it.
        case QEvent::Paint:
            if (watched == m_main.Form().client) m_main.Form_Paint();
            break;
        case QEvent::Resize:
            if (watched == m_main.Form().client) m_main.Form_Resize();
            break;
        case QEvent::WindowStateChange:
            if (watched == &m_main) m_main.Form_Resize();
            break;
        default:
            break;
        }
        return false;
    }

private:
    Main& m_main;
};

// Connects the signals once the form and the shared controls exist, since their references are
// used directly here.
void Main::formWire() {
    MainForm& form = Form();
    auto* filter = new MainInputFilter(*this);
    // Installed on the application, not on the window, because input in other windows must reset
    // the idle count too.
    qApp->installEventFilter(filter);
    connect(form.coolbar, &Coolbar::ButtonClick, this, &Main::Coolbar_ButtonClick);
    connect(form.coolbar, &Coolbar::ButtonMenuClick, this, &Main::Coolbar_ButtonMenuClick);
    connect(&Liste(), &RecordList::Click, this, &Main::Liste_Click);
    connect(form.listeView, &MainListView::DblClick, this, &Main::Liste_DblClick);
    // The signal carries only the new page, so shownTab keeps the old one. Going from page 0 to
    // page 2 stores 2 and passes 0 to Tab1_Click.
    connect(&Tab1(), &QTabWidget::currentChanged, this, [this](int page) {
        const int previous = Form().shownTab;
        Form().shownTab = page;
        Tab1_Click(previous);
    });
    connect(&StatusBar(), &StatusBarPanels::panelClicked, this, &Main::StatusBar_PanelClick);
    connect(form.sevTray1, &QSystemTrayIcon::activated, this, [this] { sevTray1_TrayClick(); });
    connect(&form.ZeitTimeOut, &QTimer::timeout, this, &Main::ZeitTimeOut_Timer);
    connect(&form.TimerAutoMakros, &QTimer::timeout, this, &Main::TimerAutoMakros_Timer);
    connect(&form.zeitSuche, &QTimer::timeout, this, &Main::zeitSuche_Timer);
    connect(form.txtSuche, &TextBox::Change, this, &Main::txtSuche_Change);
    for (int i = 0; i < FieldCount; ++i)
        connect(&Feld(i), &TextBox::Change, this, [] { IdleReset(); });
    FieldBoxEventsConnect(*this);
    FieldBoxInputConnect(*this);
    searchWire();
    FieldSearchBoxFocuserSet([this] { Form().txtSuche->setFocus(); });
    setLinksToolTipSink([this](const QString& tip) {
        // The button is looked up at each call, and a toolbar without it is tolerated.
        if (QToolButton* b = Form().coolbar->Button(QStringLiteral("btnLinks"))) b->setToolTip(tip);
    });
    // Only the clock is started here, after its handler is connected; the other two timers are
    // merely connected.
    form.ZeitTimeOut.start();
}
