/*
 * Builds the log viewer window, loads its entries and lays out the controls by hand. The
 * constructor creates the controls, and Form_Load sets the default folder and mask and starts
 * TimerInit; its timeout runs mnuSuchen_Click, which fills m_model through LogLoad and then starts
 * TimerStatistik. The entries live in m_model and the marks in the selection model of Liste, and
 * the list methods work on these two. Escape, the menu and the close box leave through
 * mnuZürück_Click.
 */
#include "services/Logbuch.h"

#include "common/WaitCursor.h"
#include "env/ActivityLog.h"
#include "env/WindowPositions.h"
#include "platform/Dialogs.h"
#include "platform/MenuEntry.h"
#include "platform/MenuKeys.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/Twips.h"
#include "platform/VbRuntime.h"
#include "services/LogLoad.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// "Courier New" where it is installed, else the system's fixed-pitch font.
QFont listFont() {
    QFont font(QStringLiteral("Courier New"), 9);
    if (!QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive)) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(9);
    }
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// Fifteen twips make one pixel at 96 dpi, and fractions are cut off: 120 gives 8, 840 gives 56.
int px(double twips) {
    return int(twips / 15);
}

} // namespace

Logbuch::Logbuch(QWidget* parent) : QDialog(parent ? parent : dialogParent()) {
    setObjectName(QStringLiteral("Logbuch"));
    setWindowTitle(QStringLiteral("Logbuch"));
    Label1 = new QLabel(QStringLiteral("Suche nach..."), this);
    txtSuche = new QComboBox(this);
    txtSuche->setEditable(true);
    txtSuche->setInsertPolicy(QComboBox::NoInsert);
    txtSuche->setFont(listFont());
    bezHinweis = new QLabel(this);
    Liste = new QListView(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row for all of them, which saves time with long logs; it requires
    // that the entries share one height.
    Liste->setUniformItemSizes(true);
    Liste->setFont(listFont());
    m_model = new QStringListModel(this);
    Liste->setModel(m_model);
    StatusBar = new StatusBarPanels(this);
    const char* const panels[][2] = {{"Eintrag1", "Eintrag Nr."},
                                     {"Eintrag2", "Anzahl Einträge in der Anzeige"},
                                     {"Eintrag3", "Anzahl Einträge im Logbuch"},
                                     {"Auswahl", "Anzahl ausgewählter Einträge"},
                                     {"Alter", "Alter des Eintrags"},
                                     {"Bereich", "Spannweite der angezeigten Einträge"},
                                     {"Status", "Allgemeiner Hinweis"}};
    for (const auto& p : panels)
        StatusBar->addPanel(QString::fromUtf8(p[0]), QString(), QString::fromUtf8(p[1]),
                            &p == &panels[6] ? PanelAutoSize::Spring : PanelAutoSize::Contents);
    TimerInit = new QTimer(this);
    TimerInit->setInterval(333);
    TimerInit->setSingleShot(true);
    TimerStatistik = new QTimer(this);
    TimerStatistik->setInterval(666);
    TimerStatistik->setSingleShot(true);
    // Form_Resize and the check mark handler in buildMenu use frmStatistik without a null test, so
    // it has to exist before the window is laid out.
    buildStatistics();
    buildMenu();
    // Lengths in twips as the window keeps them; the margin is the list's left edge.
    Label1->setGeometry(px(120), px(60), px(3000), px(240));
    txtSuche->setGeometry(px(120), px(300), px(9135), px(315));
    bezHinweis->setGeometry(px(120), px(630), px(9135), px(210));
    Liste->setGeometry(px(120), px(840), px(9135), px(5000));
    resize(px(9375), px(6600));

    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInit_Timer(); });
    connect(TimerStatistik, &QTimer::timeout, this, [this] { TimerStatistik_Timer(); });
    connect(txtSuche, qOverload<int>(&QComboBox::activated), this, [this](int) { txtSuche_Click(); });
    // setModel gave the view its selection model, so these connections have to follow it. Marks
    // and current entry can change separately, as in mnuSuchen_Click, hence the two signals; one
    // click may run Liste_Click twice.
    connect(Liste->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Liste_Click(); });
    connect(Liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Liste_Click(); });
    connect(Liste, &QListView::doubleClicked, this, [this] { Liste_DblClick(); });
    // These controls get their keys before the dialog does, so Enter and Escape have to be caught
    // on them by eventFilter.
    for (QObject* o : {static_cast<QObject*>(txtSuche), static_cast<QObject*>(txtSuche->lineEdit()),
                       static_cast<QObject*>(Liste)})
        o->installEventFilter(this);
    Form_Load();
}

Logbuch::~Logbuch() = default;

void Logbuch::buildMenu() {
    auto* bar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    QMenu* log = bar->addMenu(QStringLiteral("&Logbuch"));
    mnuSuchen = MenuEntry(log, "&Suchen");
    QMenu* mark = log->addMenu(QStringLiteral("&Markieren"));
    mnuMarkAll = MenuEntry(mark, "&Alle", "Ctrl+A");
    mnuMarkSuche = MenuEntry(mark, "Nach &Stichwort...", "Ctrl+K");
    log->addSeparator();
    mnuLöschen = MenuEntry(log, "&Löschen der markierten Einträge...", "Ctrl+Y");
    mnuDrucken = MenuEntry(log, "&Drucken", "Ctrl+P");
    mnuKopieren = MenuEntry(log, "&Kopieren", "Ctrl+C");
    QMenu* format = log->addMenu(QStringLiteral("&Formatieren"));
    mnuFormatierenKlein = MenuEntry(format, "&Kleinbuchstaben (nur markierte Anzeige)");
    mnuEdit = MenuEntry(format, "Logbuch im Editor laden...", "Ctrl+E");
    log->addSeparator();
    mnuInfo = MenuEntry(log, "&Info...", "Ctrl+I");
    mnuZürück = MenuEntry(log, "&Zurück", "F12");
    QMenu* view = bar->addMenu(QStringLiteral("&Anzeige"));
    mnuMarkerBereichShow = MenuEntry(view, "&Bereich der Markierung anzeigen...");
    mnuStatistik = MenuEntry(view, "&Statistik", "F4");
    mnuStatistik->setCheckable(true);
    const std::pair<QAction*, void (Logbuch::*)()> handlers[] = {
        {mnuSuchen, &Logbuch::mnuSuchen_Click},
        {mnuMarkAll, &Logbuch::mnuMarkAll_Click},
        {mnuMarkSuche, &Logbuch::mnuMarkSuche_Click},
        {mnuLöschen, &Logbuch::mnuLöschen_Click},
        {mnuDrucken, &Logbuch::mnuDrucken_Click},
        {mnuKopieren, &Logbuch::mnuKopieren_Click},
        {mnuFormatierenKlein, &Logbuch::mnuFormatierenKlein_Click},
        {mnuEdit, &Logbuch::mnuEdit_Click},
        {mnuInfo, &Logbuch::mnuInfo_Click},
        {mnuZürück, &Logbuch::mnuZürück_Click},
        {mnuMarkerBereichShow, &Logbuch::mnuMarkerBereichShow_Click},
        {mnuStatistik, &Logbuch::mnuStatistik_Click},
    };
    // The lambda copies handler, since the table is gone when buildMenu returns. Qt calls slots in
    // the order they were connected, so the check mark connection below has to stay after the
    // loop: it reads the panel's state once mnuStatistik_Click has run.
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    // The check mark follows the panel, not the click.
    connect(mnuStatistik, &QAction::triggered, this,
            [this] { mnuStatistik->setChecked(frmStatistik->isVisibleTo(this)); });
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    m_menuBar = bar;
}

void Logbuch::Form_Load() {
    StepRunner run(QStringLiteral("Logbuch.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        if (QWidget* main = dialogParent()) setWindowIcon(main->windowIcon());
    });
    run.step(2, [&] {
        txtSuche->clear();
        txtSuche->setEditText(QString());
        txtSuche->addItem(QString());
        txtSuche->setEditText(QString());
    });
    run.step(3, [&] { bezHinweis->clear(); });
    run.step(4, [&] {
        // The default mask is the file name of the default log without its last suffix, plus .Use:
        // a path ending in a.b.txt gives a.b.Use.
        const QFileInfo log(UseLogDefaultPath());
        m_pattern = log.completeBaseName() + QStringLiteral(".Use");
        m_folder = log.absolutePath();
    });
    run.step(5, [&] { WindowPosLoad(this, QStringLiteral("Logbuch"), dialogParent()); });
    TimerInit->start();
}

QStringList Logbuch::FileNames() const {
    return LogFileNames(m_folder, m_pattern);
}

// Also the progress callback that mnuSuchen_Click hands to LogLoad, so it can run in the middle of
// a load and refreshes the bar itself.
void Logbuch::status(const QString& text) {
    StatusBar->panel(QStringLiteral("Status")).setText(text);
    StatusBar->refresh();
}

void Logbuch::TimerInit_Timer() {
    TimerInit->stop();
    mnuSuchen_Click();
}

// Replacing the strings resets the model: marks and current entry are dropped, and the selection
// model sends no signal for it, so Liste_Click does not run.
void Logbuch::setEntries(const QStringList& entries) {
    m_model->setStringList(entries);
}

void Logbuch::mnuSuchen_Click() {
    WaitCursor wait;
    StepRunner run(QStringLiteral("Logbuch.mnuSuchen_Click"), StepRunner::Mode::Quiet);
    run.step(2, [&] {
        for (const char* key : {"Eintrag1", "Eintrag2", "Eintrag3", "Auswahl", "Alter", "Bereich"})
            StatusBar->panel(QString::fromLatin1(key)).setText(QString());
        status(QStringLiteral("Lade Logbuch..."));
    });
    run.step(3, [&] {
        // The old entries go first and the events are processed, so the list can be seen empty
        // while the logs are read.
        setEntries({});
        QCoreApplication::processEvents();
    });
    LogLoadResult loaded;
    run.step(8, [&] {
        loaded =
            LogLoad(m_folder, m_pattern, txtSuche->currentText(), [this](const QString& t) { status(t); });
    });
    LogLineCount = loaded.lineCount;
    run.step(8, [&] { setEntries(loaded.entries); });
    run.step(9, [&] {
        StatusPanel& shown = StatusBar->panel(QStringLiteral("Eintrag2"));
        shown.setText(QStringLiteral(" Liste: ") + Format(double(ListCount()), QStringLiteral("#,##0")) +
                      u' ');
        // Guards the division; 50 shown of 200 lines give 25 percent. With no lines the tooltip
        // keeps its former text.
        if (LogLineCount > 0)
            shown.setToolTipText(QStringLiteral("Einträge in der anzeigten Liste (=") +
                                 Format(ListCount() * 100.0 / LogLineCount, QStringLiteral("0.0")) +
                                 QStringLiteral("% des Logbuchs)"));
    });
    run.step(10, [&] {
        StatusBar->panel(QStringLiteral("Eintrag3"))
            .setText(QStringLiteral(" Log: ") + Format(double(LogLineCount), QStringLiteral("#,##0")) + u' ');
    });
    run.step(11, [&] {
        if (ListCount() == 0) return;
        // The last entry becomes current and marked. With a startLine of 0 or 1 the current entry
        // then moves to the top, while NoUpdate leaves the mark on the last one, so ListIndex and
        // the marks can differ.
        setListIndex(ListCount() - 1);
        if (loaded.startLine == 0 || loaded.startLine == 1) {
            Liste->selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
            Liste->scrollToTop();
        }
    });
    run.step(12, [&] {
        status(QStringLiteral("Bereit"));
        txtSuche->setFocus();
        TimerStatistik->start();
    });
}

void Logbuch::txtSuche_Click() {
    mnuSuchen_Click();
}

// Both eventFilter and keyPressEvent come here with 13 or 27. After a true result they must not
// pass the key on: QDialog has its own answers to Enter and Escape, the default button and
// reject(), which would run as well.
bool Logbuch::Form_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        mnuSuchen_Click();
        return true;
    }
    if (keyAscii == 27) {
        mnuZürück_Click();
        return true;
    }
    return false;
}

// Returning true keeps the key from the control, so Enter in the search box cannot also set off
// its activated signal and with it a second load.
bool Logbuch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Form_KeyPress(13)) return true;
        if (key == Qt::Key_Escape && Form_KeyPress(27)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The order matters: the position is saved while the window is still shown, the timers stop so
// that neither fires for a hidden window, and m_leaving is set before done() so that a close event
// on the way out passes closeEvent instead of coming back here. Nothing in this file resets
// m_leaving, so each showing needs a new viewer.
void Logbuch::mnuZürück_Click() {
    StepRunner(QStringLiteral("Logbuch.mnuZürück_Click"), StepRunner::Mode::Quiet).step(1, [&] {
        WindowPosSave(this, QStringLiteral("Logbuch"));
    });
    TimerInit->stop();
    TimerStatistik->stop();
    m_leaving = true;
    hide();
    done(QDialog::Accepted);
}

void Logbuch::closeEvent(QCloseEvent* event) {
    // The close box leaves as "Zurück" does, position saved.
    if (!m_leaving) {
        event->ignore();
        mnuZürück_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void Logbuch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Form_KeyPress(13)) return;
    if (key == Qt::Key_Escape && Form_KeyPress(27)) return;
    QDialog::keyPressEvent(event);
}

void Logbuch::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

// Works in two separate steps, widths and then heights. At 200 pixels or less in one direction,
// the sizes of that direction stay as they were.
void Logbuch::Form_Resize() {
    StepRunner run(QStringLiteral("Logbuch.Form_Resize"), StepRunner::Mode::Quiet);
    const int top = m_menuBar ? m_menuBar->height() : 0;
    if (m_menuBar) m_menuBar->setGeometry(0, 0, width(), m_menuBar->sizeHint().height());
    const int statusHeight = StatusBar->sizeHint().height();
    StatusBar->setGeometry(0, height() - statusHeight, width(), statusHeight);
    const int innerWidth = width();
    const int innerHeight = height() - top - statusHeight;
    // The left edge of the list, 8 pixels from the constructor, serves as the margin in the sums
    // below; moving the list sideways would change these gaps too.
    const int m = Liste->x();
    Label1->move(m, top + px(60));
    txtSuche->move(m, top + px(300));
    bezHinweis->move(m, top + px(630));
    Liste->move(m, top + px(840));
    if (innerWidth > px(3000)) {
        run.step(1, [&] {
            const bool panel = frmStatistik->isVisibleTo(this);
            // With the panel shown, two equal columns and three margins share the width: 1000
            // pixels give (1000 - 24) / 2 = 488, and the panel starts at 504. Without it the list
            // gets 984.
            const int w = panel ? (innerWidth - 3 * m) / 2 : innerWidth - 2 * m;
            Liste->resize(w, Liste->height());
            if (panel) {
                frmStatistik->setGeometry(2 * m + w, frmStatistik->y(), w, frmStatistik->height());
                txtStatistik->resize(w - 2 * m, frmStatistik->height() - 2 * m - txtStatistik->y());
            }
            txtSuche->resize(w, txtSuche->height());
            bezHinweis->resize(w, bezHinweis->height());
        });
    }
    if (innerHeight > px(3000)) {
        run.step(2, [&] {
            // 500 pixels between menu bar and status bar give 500 - 20 - 56 = 424, where 56 is the
            // space above the list.
            const int h = innerHeight - int(2.5 * m) - px(840);
            Liste->resize(Liste->width(), h);
            frmStatistik->setGeometry(frmStatistik->x(), top + px(840), frmStatistik->width(), h);
            // Step 1 sized the text by the frame's former height, so its height is set again here.
            txtStatistik->resize(txtStatistik->width(), frmStatistik->height() - 2 * m - txtStatistik->y());
        });
    }
}

int Logbuch::ListCount() const {
    return m_model->rowCount();
}

QString Logbuch::List(int index) const {
    return m_model->index(index).data().toString();
}

int Logbuch::ListIndex() const {
    const QModelIndex current = Liste->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void Logbuch::setListIndex(int index) {
    // As a click does: the entry becomes current and is marked alone.
    if (index < 0 || index >= ListCount()) return;
    Liste->selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
}

bool Logbuch::Selected(int index) const {
    return Liste->selectionModel()->isRowSelected(index, {});
}

// Changes this one mark and leaves the others and the current entry alone. A real change sends
// selectionChanged and so runs Liste_Click, which adds up in a loop over many entries.
void Logbuch::setSelected(int index, bool on) {
    Liste->selectionModel()->select(m_model->index(index),
                                    on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int Logbuch::SelCount() const {
    return int(Liste->selectionModel()->selectedRows().size());
}

// The texts come in list order, not in the order of marking; a text that stands in two marked rows
// comes twice.
QStringList Logbuch::markedEntries() const {
    QStringList out;
    const QStringList all = m_model->stringList();
    for (int i = 0; i < all.size(); ++i)
        if (Selected(i)) out << all.at(i);
    return out;
}

void Logbuch::setListShown(bool shown) {
    Liste->setHidden(!shown);
}

void LogbuchOpen(const QString& caption, const QString& folder, const QString& mask,
                 const QStringList& suggestions, bool clearSearch) {
    auto* viewer = new Logbuch;
    // The setters follow the constructor, because Form_Load has put the defaults there, and
    // precede showModal, because the first load reads folder and mask once TimerInit fires.
    viewer->setWindowTitle(caption);
    viewer->setFilePattern(mask);
    viewer->setFilePath(folder);
    viewer->txtSuche->addItems(suggestions);
    if (clearSearch) viewer->txtSuche->setEditText(QString());
    showModal(viewer);
    QCoreApplication::processEvents();
    // The viewer is deleted here, so it must not delete itself on closing. Events still waiting
    // are handled before this, while the window exists.
    delete viewer;
    QCoreApplication::processEvents();
}
