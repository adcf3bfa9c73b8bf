/*
 * Shows the multi-selection window, runs its commands on the address list and manages the one
 * window object. Menu, toolbar, Return key and timer all lead to mnuSel_Click, which saves the
 * criteria as the last template, sets the selected flags and reports the count. The controls hold
 * the criteria; criteria() and setCriteria() move them to and from the struct that templates and
 * the matching code use. A special job is handed over as text in a hidden label and picked up by
 * the first timer tick. Leaving hides the window, and SelektionUnload deletes it.
 */
#include "search/Selektion.h"

#include "banking/BankAccountCheck.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Coolbar.h"
#include "platform/Dialogs.h"
#include "platform/MenuKeys.h"
#include "platform/Pacer.h"
#include "platform/VbRuntime.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "search/SelectionApply.h"
#include "search/SelectionJobs.h"
#include "search/SelectionTemplate.h"
#include "search/SelectionTexts.h"
#include "services/EMailCheck.h"
#include "services/WildcardCheck.h"
#include "templates/Variables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The position in the result is the field number, which the lists and the field text rely on.
QStringList fieldCaptions() {
    QStringList captions;
    for (int i = 0; i < FieldCount; ++i)
        captions << addressWindow().Bezeichnung1(i).text();
    return captions;
}

// The first string of an entry is the key Coolbar_Event9 compares, the third the name toolbarIcon
// turns into a picture. "bezInfo" has no picture and serves as a text display.
std::vector<ToolbarButton> toolbarButtons() {
    return {{QStringLiteral("btnEnde"), QStringLiteral("Zurück"), QStringLiteral("back"), {}},
            {QStringLiteral("btnOpen"), QStringLiteral("Vorgaben öffnen"), QStringLiteral("open"), {}},
            {QStringLiteral("btnSave"), QStringLiteral("Vorgaben speichern"), QStringLiteral("save"), {}},
            {QStringLiteral("btnReset"), QStringLiteral("Vorgaben löschen"), QStringLiteral("reset"), {}},
            {QStringLiteral("btnSelektion"),
             QStringLiteral("Selektion nach Vorgaben"),
             QStringLiteral("run"),
             {}},
            {QStringLiteral("bezInfo"), QStringLiteral("Infos zur Selektion"), QString(), {}}};
}

QIcon toolbarIcon(const QString& name, int) {
    const QStyle* style = QApplication::style();
    if (name == u"back") return style->standardIcon(QStyle::SP_ArrowBack);
    if (name == u"open") return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (name == u"save") return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (name == u"reset") return style->standardIcon(QStyle::SP_DialogResetButton);
    if (name == u"run") return style->standardIcon(QStyle::SP_MediaPlay);
    return {};
}

QAction* entry(QMenu* menu, const QString& caption, const QKeySequence& key) {
    QAction* a = menu->addAction(caption);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

} // namespace

// Builds all controls first, then lets Form_Load fill them, and starts the timer last. The first
// tick needs the event loop, so a caller can still set a job id right after construction.
Selektion::Selektion(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Selektion"));
    setWindowTitle(QStringLiteral("Selektion (Mehrfachauswahl)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    menuBar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    QMenu* sel = menuBar->addMenu(QStringLiteral("&Selektion"));
    const QString selCaptions[] = {
        QStringLiteral("&Keine Adresse selektieren"), QStringLiteral("&Alle Adressen selektieren"),
        QStringLiteral("&Umkehr der Selektion"), QStringLiteral("Nach &Vorgaben selektieren")};
    const QKeySequence selKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_A),
                                    QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::Key_F5)};
    // The position in both arrays is also the command number for mnuSel_Click: 0 none, 1 all, 2
    // invert, 3 by criteria. Reordering the captions alone would attach them to other commands.
    for (int i = 0; i < 4; ++i) {
        mnuSel[size_t(i)] = entry(sel, selCaptions[i], selKeys[i]);
        connect(mnuSel[size_t(i)], &QAction::triggered, this, [this, i] { mnuSel_Click(i); });
    }
    sel->addSeparator();
    mnuSelOpen = entry(sel, QStringLiteral("Vorgaben ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSelSave =
        entry(sel, QStringLiteral("Vorgaben &speichern unter..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSelClr = entry(sel, QStringLiteral("Vorgaben &löschen"), QKeySequence(Qt::CTRL | Qt::Key_K));
    sel->addSeparator();
    mnuEnde = entry(sel, QStringLiteral("&Zurück"), QKeySequence(Qt::Key_F12));
    connect(mnuSelOpen, &QAction::triggered, this, &Selektion::mnuSelOpen_Click);
    connect(mnuSelSave, &QAction::triggered, this, &Selektion::mnuSelSave_Click);
    connect(mnuSelClr, &QAction::triggered, this, &Selektion::mnuSelClr_Click);
    connect(mnuEnde, &QAction::triggered, this, &Selektion::mnuEnde_Click);
    layout->setMenuBar(menuBar);

    coolbar = new Coolbar(toolbarButtons(), toolbarIcon, this);
    if (QToolButton* info = coolbar->Button(QStringLiteral("bezInfo")))
        info->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(coolbar, &Coolbar::ButtonClick, this,
            [this](const QString& key, int, int) { Coolbar_Event9(key); });
    layout->addWidget(coolbar);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->addWidget(new QLabel(QStringLiteral("Vorgaben zur Selektion nach Feld-Inhalt"), body), 0, 0, 1, 6);
    // The three rows are separate members; this table lets the loops address them by row number.
    std::array<std::array<QLineEdit*, 3>*, 3> rows{&txtSuche1, &txtSuche2, &txtSuche3};
    for (int row = 0; row < 3; ++row) {
        for (int box = 0; box < 3; ++box) {
            const QString lead = box > 0    ? QStringLiteral("und")
                                 : row == 0 ? QStringLiteral("Adressen mit")
                                            : QStringLiteral("oder mit");
            // Each box takes two grid columns, label then edit: box 2 uses columns 4 and 5. Grid
            // row 0 holds the heading, hence row + 1.
            grid->addWidget(new QLabel(lead, body), row + 1, box * 2);
            auto* edit = new QLineEdit(body);
            edit->setObjectName(QStringLiteral("txtSuche%1_%2").arg(row + 1).arg(box));
            // The filter is set on each input control, because a key press goes to the control
            // with the focus and not to the window.
            edit->installEventFilter(this);
            (*rows[size_t(row)])[size_t(box)] = edit;
            grid->addWidget(edit, row + 1, box * 2 + 1);
        }
    }
    grid->addWidget(new QLabel(QStringLiteral("Zusätzliche Vorgaben"), body), 4, 0, 1, 6);
    auto* frame1 = new QGroupBox(QStringLiteral("Felder mit / ohne Inhalt"), body);
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(new QLabel(QStringLiteral("Diese Felder müssen einen Inhalt besitzen..."), frame1), 0, 0);
    f1->addWidget(new QLabel(QStringLiteral("Diese Felder dürfen keinen Inhalt besitzen..."), frame1), 0, 1);
    for (int i = 0; i < 3; ++i) {
        txtInhalt[size_t(i)] = new QComboBox(frame1);
        txtInhaltOhne[size_t(i)] = new QComboBox(frame1);
        txtInhalt[size_t(i)]->installEventFilter(this);
        txtInhaltOhne[size_t(i)]->installEventFilter(this);
        f1->addWidget(txtInhalt[size_t(i)], i + 1, 0);
        f1->addWidget(txtInhaltOhne[size_t(i)], i + 1, 1);
    }
    grid->addWidget(frame1, 5, 0, 1, 4);
    auto* frame3 = new QGroupBox(QStringLiteral("Weitere Optionen"), body);
    auto* f3 = new QGridLayout(frame3);
    f3->addWidget(new QLabel(QStringLiteral("Nicht geändert seit..."), frame3), 0, 0);
    txtDiverses[0] = new QComboBox(frame3);
    txtDiverses[0]->setEditable(true);
    txtDiverses[0]->setToolTip(
        QStringLiteral("Nicht geändert seit z. B. 7T (7 Tagen), 3M (3 Monaten) oder 2J (2 Jahren)"));
    txtDiverses[0]->installEventFilter(this);
    f3->addWidget(txtDiverses[0], 0, 1);
    chkSonder[0] = new CheckBox(QStringLiteral("&Umkehr der Selektion"), frame3);
    chkSonder[0]->setToolTip(QStringLiteral("Selektiert Adressen für die die Bedingungen NICHT passen"));
    chkSonder[1] = new CheckBox(QStringLiteral("&Vorhandene Selektion erhalten"), frame3);
    chkSonder[1]->setToolTip(QStringLiteral("Bereits selektierte Adressen bleiben selektiert"));
    for (QCheckBox* c : chkSonder)
        c->installEventFilter(this);
    f3->addWidget(chkSonder[0], 1, 0, 1, 2);
    f3->addWidget(chkSonder[1], 2, 0, 1, 2);
    grid->addWidget(frame3, 5, 4, 1, 2);
    // Job number for TimerInfo_Timer, where "000" means no job. SelektionJobStart overwrites it.
    bezAutoJobID = new QLabel(QStringLiteral("000"), body);
    bezAutoJobID->hide();
    bezVorlagenFile = new QLabel(body);
    bezVorlagenFile->hide();
    layout->addWidget(body, 1);

    TimerInfo.setInterval(333);
    connect(&TimerInfo, &QTimer::timeout, this, &Selektion::TimerInfo_Timer);
    Form_Load();
    TimerInfo.start();
}

// Fills the lists before the last template is loaded, since a combo box can take a list position
// only when that entry exists.
void Selektion::Form_Load() {
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    setInfo(QString());
    const QStringList captions = fieldCaptions();
    for (auto* lists : {&txtInhalt, &txtInhaltOhne})
        for (QComboBox* list : *lists) {
            list->clear();
            // The blank entry at position 0 stands for no condition and shifts the captions by
            // one: position 1 is field 0, position 5 is field 4.
            list->addItem(QStringLiteral(" "));
            list->addItems(captions);
            list->setCurrentIndex(0);
        }
    QComboBox* interval = txtDiverses[0];
    interval->clear();
    interval->addItem(QString());
    interval->setEditText(QString());
    // Offers 2T to 14T, 1M to 11M and 1J to 5J. The box is editable, so other intervals can be
    // typed.
    for (int n = 2; n <= 14; ++n)
        interval->addItem(QString::number(n) + u'T');
    for (int n = 1; n <= 11; ++n)
        interval->addItem(QString::number(n) + u'M');
    for (int n = 1; n <= 5; ++n)
        interval->addItem(QString::number(n) + u'J');
    // The size must be settled before centring, which uses width() and height(): a window 800 wide
    // on a screen area of 1920 starts 560 from its left edge.
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    WindowPosLoad(this, QStringLiteral("Selektion"));
    // Gives the save dialog a name to propose until a template is opened or saved.
    bezVorlagenFile->setText(DataFolder() + QStringLiteral("/Neue Vorlage.sel"));
    Selektion2Ini(0, SelectionLastTemplatePath());
}

// Takes a snapshot of the controls, the counterpart of setCriteria. Both must cover the same
// controls, or a value would be lost between saving and loading a template.
SelectionCriteria Selektion::criteria() const {
    SelectionCriteria c;
    const std::array<const std::array<QLineEdit*, 3>*, 3> rows{&txtSuche1, &txtSuche2, &txtSuche3};
    for (int row = 0; row < 3; ++row)
        for (int box = 0; box < 3; ++box)
            c.search[size_t(row)][size_t(box)] = (*rows[size_t(row)])[size_t(box)]->text();
    for (int i = 0; i < 3; ++i) {
        // A combo box without a current entry reports -1, which is stored as 0, no condition.
        c.inhalt[size_t(i)] = std::max(0, txtInhalt[size_t(i)]->currentIndex());
        c.inhaltOhne[size_t(i)] = std::max(0, txtInhaltOhne[size_t(i)]->currentIndex());
    }
    c.reverse = chkSonder[0]->Value();
    c.keep = chkSonder[1]->Value();
    c.diverses = txtDiverses[0]->currentText();
    return c;
}

void Selektion::setCriteria(const SelectionCriteria& c) {
    const std::array<std::array<QLineEdit*, 3>*, 3> rows{&txtSuche1, &txtSuche2, &txtSuche3};
    for (int row = 0; row < 3; ++row)
        for (int box = 0; box < 3; ++box)
            (*rows[size_t(row)])[size_t(box)]->setText(c.search[size_t(row)][size_t(box)]);
    for (int i = 0; i < 3; ++i) {
        txtInhalt[size_t(i)]->setCurrentIndex(c.inhalt[size_t(i)]);
        txtInhaltOhne[size_t(i)]->setCurrentIndex(c.inhaltOhne[size_t(i)]);
    }
    chkSonder[0]->setValue(c.reverse);
    chkSonder[1]->setValue(c.keep);
    // Set as text and not as a list position, so an interval that is not in the list survives.
    txtDiverses[0]->setEditText(c.diverses);
}

QString Selektion::infoText() const {
    const QToolButton* info = coolbar->Button(QStringLiteral("bezInfo"));
    return info ? info->text() : QString();
}

// Repaints at once, because a run can keep the event loop from painting the new text for a while.
void Selektion::setInfo(const QString& text) {
    if (QToolButton* info = coolbar->Button(QStringLiteral("bezInfo"))) {
        info->setText(text);
        coolbar->repaint();
    }
}

// Modus 1 writes the controls to the file, 0 loads the file into the controls, and other values do
// nothing.
void Selektion::Selektion2Ini(int modus, const QString& path) {
    if (modus == 1) {
        SelectionTemplateWrite(path, criteria());
    } else if (modus == 0) {
        // Clearing comes first because the next line passes the interval box as the default. It is
        // empty by then, so a template without an interval does not inherit the previous one.
        mnuSelClr_Click();
        setCriteria(SelectionTemplateRead(path, txtDiverses[0]->currentText()));
        // Marks the whole first criterion, so that typing replaces it.
        txtSuche1[0]->setSelection(0, int(txtSuche1[0]->text().size()));
    }
}

void Selektion::mnuSelClr_Click() {
    setCriteria(SelectionCriteria{});
    // Form_Load comes through here while the window is still hidden, and then the focus is left
    // alone.
    if (isVisible()) txtSuche1[0]->setFocus();
}

// Loads the chosen template and runs the selection with it straight away. A cancelled dialog
// leaves criteria and selection as they were.
void Selektion::mnuSelOpen_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Vorgabe öffnen");
    request.filter = QStringLiteral("Vorgaben|*.sel|");
    request.initialDir = DataFolder();
    const std::optional<QString> path = dialogs().openFile(request);
    if (!path || path->isEmpty()) return;
    bezVorlagenFile->setText(*path);
    Selektion2Ini(0, *path);
    CurDirSet();
    mnuSel_Click(3);
}

void Selektion::mnuSelSave_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Vorgabe speichern unter");
    request.filter = QStringLiteral("Vorgaben|*.sel|");
    request.initialDir = DataFolder();
    request.fileName = PathPart(bezVorlagenFile->text(), 3);
    const std::optional<QString> path = dialogs().saveFile(request);
    if (!path || path->isEmpty()) return;
    // Remembered so that the next save proposes this file's name.
    bezVorlagenFile->setText(*path);
    Selektion2Ini(1, *path);
    CurDirSet();
}

// Selects by the criteria in the window. The patterns are tested before the list is touched, so a
// refused one returns false with the selection unchanged.
bool Selektion::SelNachVorgaben() {
    const PreparedSelection prepared = SelectionPrepare(criteria(), now(), VariablesExpand);
    const QString bad = SelectionBadPattern(prepared);
    if (!bad.isEmpty()) {
        LikePatternCheck(bad, windowTitle());
        return false;
    }
    // The captions are gathered just for field mode; a plain comparison with the record line works
    // without them.
    const SelectionFieldText fieldText(prepared.fieldMode ? fieldCaptions() : QStringList());
    Pacer pacer;
    // The callback holds a reference to the pacer, which outlives the call because it is declared
    // before it. Progress goes to the info item, such as 33% for row 1 of 3.
    SelectionApply(addressWindow().Liste(), prepared, fieldText, [this, &pacer](int k, int count) {
        pacer.itemDone(k, count, [this](int row, int all) { setInfo(SelectionProgressText(row, all)); });
    });
    return true;
}

// Gives each visited row the result of `select`, so rows that do not match lose an earlier
// selection. Used by the special jobs, which do not look at the "keep" box.
void Selektion::eachRecord(const std::function<bool(const RecordFieldArray&)>& select) {
    WaitCursor hourglass;
    RecordList& list = addressWindow().Liste();
    Pacer pacer;
    for (int k = 0; k < list.ListCount(); ++k) {
        if (pacer.due()) {
            pacer.letThrough();
            // The count must be read again before List(k): if k is 50 and 40 rows are left, the
            // run ends here.
            if (k >= list.ListCount()) break; // the events removed rows
        }
        list.setSelected(k, select(RecordLineSplit(list.List(k))));
    }
}

// Asks for the minimum age in days and selects the open deals. An empty answer returns false
// before anything is stored or selected, and `title` stays as it was.
bool Selektion::auctionJob(QString& title) {
    const QString caption = QStringLiteral("Selektiere unerledigte Auktionen bei eBay");
    const QString answer =
        InputBox(MsgTextFormat(QStringLiteral("Selektiere unerledigte Auktionen bei eBay.~~"
                                              "Wie viele Tage muss die Aktion zurückliegen?")),
                 caption, IniRead({}, {}, QStringLiteral("SelEbayAlter"), QStringLiteral("9")));
    if (answer.isEmpty()) return false;
    // Stored as typed, so it becomes the proposal the next time.
    IniWrite({}, {}, QStringLiteral("SelEbayAlter"), answer);
    const int minDays = int(Val(answer));
    // Taken once, so that a run across midnight measures every address against the same day.
    const QDate day = today();
    eachRecord([&](const RecordFieldArray& f) { return AuctionUnfinished(f, minDays, day); });
    title = QStringLiteral("Unerledigte Auktionen bei eBay");
    return true;
}

// Carries out one command: 0 to 3 from menu and toolbar, 101 to 202 from SelektionJobStart.
// Whatever the command, the criteria are saved before it and the count is shown after it.
void Selektion::mnuSel_Click(int index) {
    if (m_running) return; // a key or timer during the run's event processing
    m_running = true;
    AddressWindow& window = addressWindow();
    RecordList& list = window.Liste();
    window.status(QStringLiteral("Selektion von Adressen..."));
    // Both flags are held in optionals so that they can be released at different points below,
    // before the function ends.
    std::optional<FlagOn> photoOff(PhotoLoadingOff);
    std::optional<FlagOn> selecting(SelectionRunning);
    // Saved before the selection starts, so the next new window opens with these criteria even if
    // the run is refused or cancelled.
    Selektion2Ini(1, SelectionLastTemplatePath());
    QString title;
    setInfo(QStringLiteral("Selektion läuft"));
    // Turns false when a pattern is refused or the auction question is left empty;
    // SelectionFirstShow is then skipped, while the closing steps still run.
    bool show = true;
    switch (index) {
    case 0:
    case 1:
        // One loop serves both commands: index 1 sets each flag, index 0 clears it.
        for (int k = 0; k < list.ListCount(); ++k)
            list.setSelected(k, index == 1);
        break;
    case 2:
        for (int k = 0; k < list.ListCount(); ++k)
            list.setSelected(k, !list.Selected(k));
        break;
    case 3:
        show = SelNachVorgaben();
        break;
    case 101:
        show = auctionJob(title);
        break;
    case 201:
        eachRecord([](const RecordFieldArray& f) { return EMailInvalid(f, EMailCheck); });
        title = QStringLiteral("Selektiere ungültige eMail-Adressen");
        break;
    case 202:
        eachRecord([](const RecordFieldArray& f) { return BankDataInvalid(f, BankAccountCheck); });
        title = QStringLiteral("Selektiere ungültige Kontodaten");
        break;
    default:
        break;
    }
    if (show) SelectionFirstShow();
    setInfo(QStringLiteral("Selektion abgeschlossen"));
    selecting.reset();
    // The title is empty for commands 0 to 3, so their text ends after the share.
    window.status(SelectionCountText(list.SelCount(), list.ListCount(), title));
    // Released before photoShow, so this run no longer holds the flag when the photo is requested.
    photoOff.reset();
    window.photoShow();
    // The next tick replaces "Selektion abgeschlossen" with the count, about a third of a second
    // later.
    TimerInfo.start();
    m_running = false;
}

// Works as a single shot: it stops the timer first, and mnuSel_Click starts it again after a run.
// With the timer stopped, no tick can start the same job a second time while it is running.
void Selektion::TimerInfo_Timer() {
    TimerInfo.stop();
    const int job = int(Val(bezAutoJobID->text()));
    if (job > 0) {
        mnuSel_Click(job);
        // The run has restarted the timer, so the id must be back at "000" before the next tick,
        // or the job would start over.
        bezAutoJobID->setText(QStringLiteral("000"));
        mnuEnde_Click();
    }
    const RecordList& list = addressWindow().Liste();
    setInfo(SelectionInfoText(list.SelCount(), list.ListCount()));
}

// The keys are those from toolbarButtons. "bezInfo" has no branch, so a click on it does nothing.
void Selektion::Coolbar_Event9(const QString& key) {
    if (key == u"btnEnde")
        mnuEnde_Click();
    else if (key == u"btnOpen")
        mnuSelOpen_Click();
    else if (key == u"btnSave")
        mnuSelSave_Click();
    else if (key == u"btnReset")
        mnuSelClr_Click();
    else if (key == u"btnSelektion")
        mnuSel_Click(3);
}

// Return runs the selection and moves the focus on, Escape leaves the window. True tells
// eventFilter to keep the key from the control.
bool Selektion::Form_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        mnuSel_Click(3);
        focusNextChild();
        return true;
    }
    if (keyAscii == 27) {
        mnuEnde_Click();
        return true;
    }
    return false;
}

bool Selektion::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter both become 13, Escape 27. Other keys give 0 and go on to
        // the control.
        const int ascii = key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : key == Qt::Key_Escape ? 27 : 0;
        if (ascii && Form_KeyPress(ascii)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Hides the window but keeps the object, so criteria() and infoText() still answer until
// SelektionUnload.
void Selektion::mnuEnde_Click() {
    WindowPosSave(this, QStringLiteral("Selektion"));
    hide();
}

void Selektion::closeEvent(QCloseEvent* event) {
    // Refusing the close event sends the title bar's close button down the same path as the menu
    // entry, with the position saved.
    event->ignore();
    mnuEnde_Click();
}

namespace {

// The QPointer turns null by itself when the window is deleted, whoever deletes it, so the
// functions below need no separate flag.
QPointer<Selektion>& loaded() {
    static QPointer<Selektion> window;
    return window;
}

} // namespace

// Creates the window on first use. The reference ends with SelektionUnload, so fetch it anew after
// that call.
Selektion& selektion() {
    QPointer<Selektion>& window = loaded();
    if (!window) {
        window = new Selektion();
        // The window is the receiver, so the connection disappears with it and replaced windows
        // leave none behind.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return *window;
}

// Tests without creating the window, unlike selektion(). A hidden window counts as loaded.
bool SelektionLoaded() {
    return !loaded().isNull();
}

// Deletes at once; without a window this is a delete of null, which does nothing.
void SelektionUnload() {
    delete loaded().data();
}

// Starts from a new window, so that captions and last template are read afresh.
void MainSel_Click() {
    SelektionUnload();
    selektion().show();
    QCoreApplication::processEvents();
}

// Does not show the window. The first timer tick, 333 ms after it starts, reads the id, runs the
// job and hides the window: "202" checks the bank data.
void SelektionJobStart(const QString& jobId) {
    SelektionUnload();
    selektion().bezAutoJobID->setText(jobId);
}
