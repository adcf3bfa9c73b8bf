/*
 * Runs one reusable dialog in which the user picks entries from a caller's list. Clicks, keys and
 * a preselection from code meet in Liste_Click, which applies the single-choice rule and enables
 * OK. OK, double-click, cancel, Esc and the close box end in closeWith, which resets the options
 * and hides the dialog but leaves the entries for the caller to read. CheckSingle therefore has to
 * be set before each showing that allows several choices. Places are reckoned in twips and
 * converted to pixels where they meet the widgets.
 */
#include "services/Auswahl.h"

#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/Twips.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "services/AuswahlRules.h"
#include "services/WildcardCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Converts position and size separately, since QRect::right() and bottom() lie one short of left
// plus width and top plus height. At 15 twips to a pixel {120, 120, 4755, 3015} becomes 8, 8 with
// a size of 317 by 201.
QRect pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

QRect twips(const QRect& pixels) {
    return QRect(int(PixelsToTwips(pixels.left())), int(PixelsToTwips(pixels.top())),
                 int(PixelsToTwips(pixels.width())), int(PixelsToTwips(pixels.height())));
}

// Entries show their TAB as a gap; measured the same way.
QString shown(const QString& entry) {
    return QString(entry).replace(u'\t', QStringLiteral("    "));
}

// The dialog's list box as callers reach it. Setting the current entry from
// code raises the list's click, as a list box does, so a caller's
// preselection counts as chosen and enables OK. With several choices the
// current entry only has the focus: an entry is chosen by a click alone.
class PickList : public SortedListControl {
public:
    PickList(QListWidget& list, Auswahl& dialog) : SortedListControl(list), m_list(list), m_dialog(dialog) {}
    void setListIndex(int index) override {
        // NoUpdate moves the focus and leaves the selection alone. An index out of range, such as
        // -1, goes to the base class in either mode.
        if (!m_dialog.CheckSingle->isChecked() && index >= 0 && index < m_list.count())
            m_list.setCurrentRow(index, QItemSelectionModel::NoUpdate);
        else
            SortedListControl::setListIndex(index);
        // Runs after both branches, because Liste_Click reads the row that has just become
        // current.
        m_dialog.Liste_Click();
    }

private:
    QListWidget& m_list;
    Auswahl& m_dialog;
};

} // namespace

Auswahl::Auswahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Auswahl"));
    setWindowTitle(QStringLiteral("Auswahl"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    menuBar = new QMenuBar(this);
    QMenu* liste = menuBar->addMenu(QStringLiteral("&Liste"));
    mnuListe = liste->menuAction();
    mnuListCpy = liste->addAction(QStringLiteral("&Kopieren in Zwischenablage"));
    connect(mnuListCpy, &QAction::triggered, this, &Auswahl::mnuListCpy_Click);
    mnuDateiMenu = menuBar->addMenu(QStringLiteral("&Datei"));
    mnuDateiX = mnuDateiMenu->menuAction();
    const auto fileEntry = [this](const char* caption, const QKeySequence& key) {
        QAction* a = mnuDateiMenu->addAction(QString::fromUtf8(caption));
        a->setShortcut(key);
        return a;
    };
    mnuDateiInfo = fileEntry("Datei(en) I&nfo...", QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuDateiOpen[0] = fileEntry("Datei(en) ö&ffnen...", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuDateiOpen[1] = fileEntry("Datei(en) &drucken...", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuDateiRename = fileEntry("Datei(en) &umbenennen...", {});
    mnuDateiLöschen = fileEntry("Datei(en) &löschen...", QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(mnuDateiInfo, &QAction::triggered, this, &Auswahl::mnuDateiInfo_Click);
    connect(mnuDateiOpen[0], &QAction::triggered, this, [this] { mnuDateiOpen_Click(0); });
    connect(mnuDateiOpen[1], &QAction::triggered, this, [this] { mnuDateiOpen_Click(1); });
    connect(mnuDateiRename, &QAction::triggered, this, &Auswahl::mnuDateiRename_Click);
    connect(mnuDateiLöschen, &QAction::triggered, this, &Auswahl::mnuDateiLöschen_Click);
    mnuDateiMenu->addSeparator();
    QMenu* sel = mnuDateiMenu->addMenu(QStringLiteral("&Auswahl"));
    mnuSelX = sel->menuAction();
    // The position in this table is the index that mnuSel_Click receives: 0 none, 1 all, 2 by
    // pattern.
    const struct {
        const char* caption;
        QKeySequence key;
    } selEntries[] = {{"&keine Dateien", {}},
                      {"&alle Dateien", QKeySequence(Qt::CTRL | Qt::Key_A)},
                      {"&suchen nach...", QKeySequence(Qt::CTRL | Qt::Key_F)}};
    for (int i = 0; i < 3; ++i) {
        mnuSel[size_t(i)] = sel->addAction(QString::fromUtf8(selEntries[i].caption));
        mnuSel[size_t(i)]->setShortcut(selEntries[i].key);
        connect(mnuSel[size_t(i)], &QAction::triggered, this, [this, i] { mnuSel_Click(i); });
    }
    mnuDateiExplorer = fileEntry("Datei(-Ordner) im &Explorer anzeigen...", {});
    mnuDateiMaske = fileEntry("Datei-&Maske anzeigen...", {});
    connect(mnuDateiExplorer, &QAction::triggered, this, &Auswahl::mnuDateiExplorer_Click);
    connect(mnuDateiMaske, &QAction::triggered, this, &Auswahl::mnuDateiMaske_Click);
    layout->setMenuBar(menuBar);

    // m_inner has no layout of its own. Its children are placed by hand here and moved by
    // Form_Resize from then on.
    m_inner = new QWidget(this);
    layout->addWidget(m_inner, 1);
    ListeWidget = new QListWidget(m_inner);
    ListeWidget->setObjectName(QStringLiteral("Liste"));
    // Multi-selection stays on for single choice too; Liste_Click then cuts the selection back to
    // one entry.
    ListeWidget->setSelectionMode(QAbstractItemView::MultiSelection);
    ListeWidget->setGeometry(pixels({120, 120, 4755, 3015}));
    // Two filters are needed because mouse presses arrive at the viewport of a Qt list, key events
    // at the list itself.
    ListeWidget->viewport()->installEventFilter(this);
    ListeWidget->installEventFilter(this);
    // The wrapper reads CheckSingle, which is created further down, so its setListIndex must not
    // be called before the constructor is through.
    m_liste = std::make_unique<PickList>(*ListeWidget, *this);
    connect(ListeWidget, &QListWidget::itemClicked, this, [this] { Liste_Click(); });
    connect(ListeWidget, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Liste_DblClick(ListeWidget->row(item)); });

    befOk = new QPushButton(QStringLiteral("Über&nehmen"), m_inner);
    befOk->setGeometry(pixels({120, 3255, 1215, 375}));
    befOk->setDefault(true);
    befOk->setEnabled(false);
    connect(befOk, &QPushButton::clicked, this, &Auswahl::befOk_Click);
    BefAbbruch = new QPushButton(QStringLiteral("&Abbruch"), m_inner);
    BefAbbruch->setGeometry(pixels({3660, 3255, 1215, 375}));
    BefAbbruch->setAutoDefault(false);
    connect(BefAbbruch, &QPushButton::clicked, this, &Auswahl::BefAbbruch_Click);
    bezInfo = new QLabel(m_inner);
    bezInfo->setGeometry(pixels({1575, 3375, 1845, 255}));
    CheckSingle = new QCheckBox(QStringLiteral("SingleSelect"), m_inner);
    CheckSingle->setChecked(true);
    CheckSingle->hide();
    bezHiddenInfo = new QLabel(QStringLiteral("Label1"), m_inner);
    bezHiddenInfo->hide();

    TimerSize.setInterval(10);
    connect(&TimerSize, &QTimer::timeout, this, &Auswahl::TimerSize_Timer);

    // The info line lies between the two buttons (see AuswahlLayout): the
    // window is never so narrow that the count is cut in the font shown.
    const int infoText = bezInfo->fontMetrics().horizontalAdvance(AuswahlChosenText(999)) + 4;
    // 2 * 120 + 2 * 1215 + 4 * 120 makes 3150 twips, or 210 pixels at 15 twips to a pixel. The
    // text width is measured in pixels already and is added after the conversion.
    setMinimumWidth(TwipsToPixels(2 * 120 + 2 * 1215 + 4 * 120) + infoText);
    // The menu bar takes its height from the same window, so it is added to the height meant for
    // the list and buttons.
    resize(TwipsToPixels(5115), TwipsToPixels(3750) + menuBar->sizeHint().height());
    Form_Load();
}

// m_liste is destroyed before QDialog deletes the child widgets, so the wrapper does not outlive
// the list it refers to.
Auswahl::~Auswahl() = default;

void Auswahl::Form_Load() {
    StepRunner run(QStringLiteral("Auswahl.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        QWidget* main = addressWindow().widget();
        // Without a main window the size set by the constructor stays and the window is not moved.
        if (!main) return;
        setWindowIcon(main->windowIcon());
        const QRect m = main->frameGeometry();
        resize(width(), int(m.height() * 0.9));
        // Uses the height just set: for a main window 800 high the dialog is 720 high and starts
        // 40 below its top edge.
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    });
    // Done at load and not again on closing, so a caller that shows the file menu leaves it
    // visible for the next one.
    mnuDateiX->setVisible(false);
    bezInfo->clear();
}

void Auswahl::Form_Resize() {
    StepRunner run(QStringLiteral("Auswahl.Form_Resize"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        // The present places go into the calculation along with the inner size, so each resize
        // starts from where the previous one left the widgets, in whole pixels.
        const AuswahlPlaces now{twips(ListeWidget->geometry()), twips(befOk->geometry()),
                                twips(BefAbbruch->geometry()), twips(bezInfo->geometry())};
        const AuswahlPlaces next =
            AuswahlLayout(now, int(PixelsToTwips(m_inner->width())), int(PixelsToTwips(m_inner->height())));
        ListeWidget->setGeometry(pixels(next.liste));
        befOk->setGeometry(pixels(next.befOk));
        BefAbbruch->setGeometry(pixels(next.befAbbruch));
        bezInfo->setGeometry(pixels(next.bezInfo));
    });
}

void Auswahl::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

// In multi-selection mode a click toggles its row. For a single choice the selection is cleared
// and the current row set again, so a second click on the chosen entry keeps it chosen, and a
// click on row 5 after row 2 leaves just row 5. With several choices OK is enabled even when the
// click took away the last chosen entry.
void Auswahl::Liste_Click() {
    if (CheckSingle->isChecked()) {
        const int current = m_liste->ListIndex();
        ListeWidget->clearSelection();
        if (current >= 0) m_liste->setSelected(current, true);
    }
    infoShow();
    befOk->setEnabled(true);
}

void Auswahl::infoShow() {
    // The count belongs to the present list: a single choice shows none.
    bezInfo->setText(CheckSingle->isChecked() ? QString()
                                              : AuswahlChosenText(int(ListeWidget->selectedItems().size())));
}

void Auswahl::showEvent(QShowEvent* event) {
    infoShow();
    QDialog::showEvent(event);
}

// A double-click means this one entry in both modes: other chosen entries are dropped before the
// dialog is accepted. It calls befOk_Click directly and so does not depend on the button being
// enabled.
void Auswahl::Liste_DblClick(int index) {
    if (index < 0 || index >= m_liste->ListCount()) return;
    ListeWidget->clearSelection();
    ListeWidget->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    befOk_Click();
}

void Auswahl::Liste_RightMouseDown() {
    // Clears the choice without disabling OK, so OK then means "none".
    ListeWidget->setCurrentRow(-1, QItemSelectionModel::Clear);
    ListeWidget->clearSelection();
}

bool Auswahl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListeWidget->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Liste_RightMouseDown();
        // The press is swallowed, so the list does not go on to select the row under the pointer.
        return true;
    }
    // On release the list has already handled the press, so Liste_Click finds the new current row.
    // The event is then passed on as usual.
    if (watched == ListeWidget && event->type() == QEvent::KeyRelease) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            Liste_Click(); // the keyboard moves the choice as a click does
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The text is cut in the items themselves, so "Name<TAB>12" stays "Name" until the caller fills
// the list again. Ticking CheckSingle here does not touch the selection, and several chosen
// entries can still be read afterwards; CheckSingle itself no longer tells which mode was in use.
void Auswahl::closeWith(int result) {
    for (int i = 0; i < ListeWidget->count(); ++i) {
        QListWidgetItem* item = ListeWidget->item(i);
        const QString cut = AuswahlEntryCut(item->text());
        if (cut != item->text()) item->setText(cut);
    }
    CheckSingle->setChecked(true);
    befOk->setEnabled(false);
    done(result);
}

void Auswahl::befOk_Click() {
    closeWith(QDialog::Accepted);
}

// Callers read the outcome from the list, so focus and selection are both emptied before closing.
// Otherwise an entry clicked before cancelling would still look chosen.
void Auswahl::BefAbbruch_Click() {
    ListeWidget->setCurrentRow(-1, QItemSelectionModel::Clear);
    ListeWidget->clearSelection();
    ListeWidget->setCurrentRow(-1, QItemSelectionModel::Clear);
    closeWith(QDialog::Rejected);
}

// QDialog calls this on Esc. Going through the cancel button's handler adds the emptying of the
// list choice and the reset, which QDialog::reject() alone would leave out.
void Auswahl::reject() {
    BefAbbruch_Click();
}

void Auswahl::closeEvent(QCloseEvent* event) {
    event->ignore();
    BefAbbruch_Click();
}

void Auswahl::mnuListCpy_Click() {
    WaitCursor hourglass;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ListJoin(*m_liste, QStringLiteral("\r\n")));
}

void Auswahl::mnuSel_Click(int index) {
    if (index == 0 || index == 1) {
        WaitCursor hourglass;
        // Both entries walk the whole list and set each row, so an earlier choice is replaced.
        for (int i = 0; i < m_liste->ListCount(); ++i)
            m_liste->setSelected(i, index == 1);
        return;
    }
    const QString caption = windowTitle();
    const QString answer = InputBox(
        MsgTextFormat(QStringLiteral("Legen Sie einen Suchbegriff zur Auswahl der Dateien für ") + caption +
                      QStringLiteral(" fest.~~Platzhalter wie * und ? sind möglich. "
                                     "Klein-/Großschrift spielt keine Rolle.")),
        caption, QStringLiteral("*"));
    const QString pattern = AuswahlPatternFromAnswer(answer);
    // An empty or refused pattern ends here and leaves the present choice untouched.
    if (pattern.isEmpty() || !LikePatternCheck(pattern, caption)) return;
    // Created after the input box has closed, so the hourglass covers the comparison and not the
    // user's typing.
    WaitCursor hourglass;
    for (int i = 0; i < m_liste->ListCount(); ++i)
        m_liste->setSelected(i, Like(LCase(m_liste->List(i)), pattern));
}

void Auswahl::TimerSize_Timer() {
    // Stopped first, so one start by the caller gives one fitting instead of a repeat every 10 ms.
    TimerSize.stop();
    StepRunner run(QStringLiteral("Auswahl.TimerSize_Timer"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        const QFontMetricsF metrics(font());
        AuswahlContent content;
        content.entries = m_liste->ListCount();
        content.textHeight = PixelsToTwips(int(std::ceil(metrics.height())));
        for (int i = 0; i < content.entries; ++i)
            content.widestText =
                std::max(content.widestText,
                         PixelsToTwips(int(std::ceil(metrics.horizontalAdvance(shown(m_liste->List(i)))))));
        content.listLeft = PixelsToTwips(ListeWidget->x());
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        // With no screen at all the height is given as 0 and the move below is left out.
        content.screenHeight = screen ? PixelsToTwips(screen->geometry().height()) : 0;
        const QSize size = AuswahlContentSize(content);
        resize(TwipsToPixels(size.width()), TwipsToPixels(size.height()));
        if (screen) {
            const QRect s = screen->geometry();
            // width() and height() are read after the resize, so the minimum width is taken into
            // account. Adding s.left() and s.top() keeps the dialog on its own screen where there
            // are several.
            move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
        }
    });
}

namespace {

// The QPointer does not own the dialog; it turns null when the dialog is deleted by whatever path,
// and auswahl() then creates a new one.
QPointer<Auswahl>& loaded() {
    static QPointer<Auswahl> dialog;
    return dialog;
}

} // namespace

Auswahl& auswahl() {
    QPointer<Auswahl>& dialog = loaded();
    if (!dialog) {
        dialog = new Auswahl();
        // The dialog has no parent to delete it, so it is tied to the application's end and goes
        // while QApplication still exists. With the dialog as receiver the connection vanishes if
        // it is unloaded earlier.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, &QObject::deleteLater);
    }
    return *dialog;
}

void AuswahlUnload() {
    // Deleting a null pointer does nothing, so this may be called without a loaded dialog.
    // References obtained from auswahl() or its Liste() are invalid afterwards.
    delete loaded().data();
}
