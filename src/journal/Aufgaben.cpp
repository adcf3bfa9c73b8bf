/*
 * Shows the tasks in a grid and carries edits from the fields below it back into the selected row.
 * The grid's model is the working copy: loading fills it, a click copies a row into the fields,
 * befÜbernehmen_Click writes the fields back, and save() turns the rows into file lines. The
 * constructor builds the widgets before Form_Load, which sets the file path and the status names
 * before it loads. A failed read is kept in m_unreadable, and save() then refuses to write. The
 * menu entry, Escape and the window's close button leave through mnuZurueck_Click.
 */
#include "journal/Aufgaben.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ListLayout.h"
#include "env/WindowPositions.h"
#include "journal/TaskList.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MenuEntry.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"
#include "records/FileSettings.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// Counts the field's plain text, where a line break is one character. befÜbernehmen_Click makes
// two of each break, so 800 characters with 10 breaks are handed on as 810.
constexpr int kTextMost = 800;
// Ends each cell in a row text, the last one included, so a search for an index plus TAB matches
// the whole first cell.
const QChar kTab = u'\t';
} // namespace

Aufgaben::Aufgaben(QWidget* parent) : QDialog(parent ? parent : dialogParent()) {
    setObjectName(QStringLiteral("Aufgaben"));
    build();
    Form_Load();
}

void Aufgaben::build() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* menu = bar->addMenu(QStringLiteral("&Aufgaben"));
    mnuAufgabenLaden = MenuEntry(menu, "&Laden");
    mnuAufgabenSpeichern = MenuEntry(menu, "&Speichern");
    menu->addSeparator();
    mnuZurueck = MenuEntry(menu, "Speichern und &Zurück", "F12");
    connect(mnuAufgabenLaden, &QAction::triggered, this, [this] { mnuAufgabenLaden_Click(); });
    connect(mnuAufgabenSpeichern, &QAction::triggered, this, [this] { mnuAufgabenSpeichern_Click(); });
    connect(mnuZurueck, &QAction::triggered, this, [this] { mnuZurueck_Click(); });

    auto* jobs = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        befToDoJob[i] = new QPushButton(this);
        jobs->addWidget(befToDoJob[i]);
        // `i` is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(befToDoJob[i], &QPushButton::clicked, this, [this, i] { befToDoJob_Click(i); });
    }
    // The button for status 0 exists so that button index and status number agree, but it is not
    // offered.
    befToDoJob[0]->hide();
    layout->addLayout(jobs);

    auto* listFrame = new QGroupBox(QStringLiteral("Aufgaben"), this);
    auto* listLayout = new QVBoxLayout(listFrame);
    ListeAufgaben = new QTableView(listFrame);
    ListeAufgaben->setObjectName(QStringLiteral("ListeAufgaben"));
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Index"), QStringLiteral("Name"),
                                        QStringLiteral("Status"), QStringLiteral("Aufgabe")});
    ListeAufgaben->setModel(m_model);
    ListeAufgaben->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeAufgaben->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeAufgaben->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting reorders the model itself, so a row number is good only until the next sort. The
    // model does not move a row when it is added or changed.
    ListeAufgaben->setSortingEnabled(true);
    ListeAufgaben->setShowGrid(true);
    ListeAufgaben->verticalHeader()->hide();
    // Divided by 15 to give pixels: 1000 becomes 66 and 3000 becomes 200.
    const int widths[] = {1000, 2000, 2000, 3000};
    for (int c = 0; c < 4; ++c)
        ListeAufgaben->horizontalHeader()->resizeSection(c, widths[c] / 15);
    // Loading reads this indicator back and sorts by it, so it sets the first order unless it is
    // changed before then.
    ListeAufgaben->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    listLayout->addWidget(ListeAufgaben);
    layout->addWidget(listFrame, 1);
    connect(ListeAufgaben, &QTableView::clicked, this, [this] { ListeAufgaben_Click(); });
    connect(ListeAufgaben, &QTableView::doubleClicked, this, [this] { ListeAufgaben_DblClick(); });

    auto* editFrame = new QGroupBox(QStringLiteral("Aufgabe"), this);
    auto* grid = new QGridLayout(editFrame);
    txtIndex = new QLineEdit(editFrame);
    txtIndex->setReadOnly(true);
    txtName = new QLineEdit(editFrame);
    txtName->setReadOnly(true);
    txtStatus = new QComboBox(editFrame);
    txtStatus->setEditable(false);
    txtAufgabe = new QPlainTextEdit(editFrame);
    // The filter sees Ctrl+D and Ctrl+U before the text field can act on them itself.
    txtAufgabe->installEventFilter(this);
    befÜbernehmen = new QPushButton(QStringLiteral("Aufgabe übernehmen"), editFrame);
    bezStatus = new QLabel(QStringLiteral("Status"), editFrame);
    // A QLabel has no double-click signal, so the event filter has to catch it.
    bezStatus->installEventFilter(this);
    grid->addWidget(new QLabel(QStringLiteral("Index"), editFrame), 0, 0);
    grid->addWidget(txtIndex, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Name"), editFrame), 0, 2);
    grid->addWidget(txtName, 0, 3);
    grid->addWidget(bezStatus, 1, 0);
    grid->addWidget(txtStatus, 1, 1);
    grid->addWidget(befÜbernehmen, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Aufgabe"), editFrame), 2, 0);
    grid->addWidget(txtAufgabe, 2, 1, 1, 3);
    txtAufgabe->setMaximumHeight(120);
    layout->addWidget(editFrame, 0);
    connect(befÜbernehmen, &QPushButton::clicked, this, [this] { befÜbernehmen_Click(); });
    // setPlainText raises textChanged again; the nested call finds 800 characters and stops. It
    // also puts the cursor at the start, hence the move to the end, where the user was most likely
    // typing.
    connect(txtAufgabe, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtAufgabe->toPlainText();
        if (text.size() > kTextMost) {
            txtAufgabe->setPlainText(text.left(kTextMost));
            txtAufgabe->moveCursor(QTextCursor::End);
        }
    });
    resize(640, 560);
}

int Aufgaben::Rows() const {
    return m_model->rowCount();
}

// Row and column count from 1 here and from 0 in the model. A cell outside the grid, or one never
// set, reads as empty text.
QString Aufgaben::Cell(int row, int column) const {
    const QStandardItem* item = m_model->item(row - 1, column - 1);
    return item ? item->text() : QString();
}

QString Aufgaben::RowText(int row) const {
    QString text;
    for (int c = 1; c <= 4; ++c)
        text += Cell(row, c) + kTab;
    return text;
}

// TaskCells must give at least four cells, because at() does not allow an index past the end. The
// model owns the new items and deletes those they replace, so keep no item pointer across this
// call. The row itself stays, and with it the selection.
void Aufgaben::setRowText(int row, const QString& text) {
    const QStringList cells = TaskCells(text);
    for (int c = 0; c < 4; ++c)
        m_model->setItem(row - 1, c, new QStandardItem(cells.at(c)));
}

// After the insert the row count is also the number of the new last row: with 5 rows the insert
// goes to model row 5, and row 6 is then filled.
void Aufgaben::AddRow(const QString& text) {
    m_model->insertRow(m_model->rowCount());
    setRowText(m_model->rowCount(), text);
}

// Gives 0 when no row is current; callers test for that before they use the number.
int Aufgaben::SelectedRow() const {
    const QModelIndex current = ListeAufgaben->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// A number outside 1 to Rows() is ignored. The row is made current as well as selected because
// SelectedRow reads the current index. No click signal comes from this, so a caller that wants the
// edit fields filled calls ListeAufgaben_Click itself.
void Aufgaben::setSelectedRow(int row) {
    if (row < 1 || row > Rows()) return;
    ListeAufgaben->selectRow(row - 1);
    ListeAufgaben->setCurrentIndex(m_model->index(row - 1, 0));
}

QStringList Aufgaben::rowTexts() const {
    QStringList rows;
    for (int r = 1; r <= Rows(); ++r)
        rows << RowText(r);
    return rows;
}

void Aufgaben::Form_Load() {
    StepRunner run(QStringLiteral("Aufgaben.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        if (QWidget* main = parentWidget() ? parentWidget() : dialogParent()) {
            setWindowIcon(main->windowIcon());
            setWindowTitle(QStringLiteral("Aufgaben - ") + main->windowTitle());
        } else {
            setWindowTitle(QStringLiteral("Aufgaben"));
        }
    });
    run.step(2, [&] {
        WindowPosLoad(this, QStringLiteral("Aufgaben"), dialogParent());
        ListLayoutLoad(*ListeAufgaben, QStringLiteral("LstToDo"));
    });
    // Must come before the load at the end, which reads this path; save() writes to the same one.
    run.step(3, [&] { TaskFilePath = TaskFilePathFor(DataFolder(), DataFilePath); });
    run.step(4, [&] {
        QString types = FileSettingRead(QStringLiteral("StatusTypen"));
        // An empty setting falls back to the default names. The list is written back in either
        // case, so the setting is filled from then on.
        if (types.isEmpty()) types = TaskStatusTypesDefault();
        FileSettingWrite(QStringLiteral("StatusTypen"), types);
        const QStringList names = TaskStatusNames(types);
        txtStatus->clear();
        // Entry i begins with the digit i, so combo index, button index and status number are the
        // same: entry 3 reads "3 " and the name. ListeAufgaben_Click relies on this. The names
        // list must hold at least six.
        for (int i = 0; i < 6; ++i) {
            befToDoJob[i]->setText(names.at(i));
            befToDoJob[i]->setToolTip(QStringLiteral("Zeige Aufgaben ab Status '") + names.at(i) + u'\'');
            txtStatus->addItem(QString::number(i) + u' ' + names.at(i));
        }
        // Adding the first entry to an empty combo box selects it; -1 takes that back, as no task
        // is shown yet.
        txtStatus->setCurrentIndex(-1);
    });
    mnuAufgabenLaden_Click();
}

void Aufgaben::editFieldsEnable(bool on) {
    befÜbernehmen->setEnabled(on);
    txtStatus->setEnabled(on);
    txtAufgabe->setEnabled(on);
}

// Runs once per window. The steps add rows without clearing the grid, so a second run would show
// each task twice; the entry is therefore disabled at the end and tested at the start.
void Aufgaben::mnuAufgabenLaden_Click() {
    if (!mnuAufgabenLaden->isEnabled()) return;
    WaitCursor wait;
    StepRunner run(QStringLiteral("Aufgaben.mnuAufgabenLaden_Click"), StepRunner::Mode::Quiet);
    run.step(2, [&] {
        const TaskFileContent content = TaskFileRead(TaskFilePath);
        m_unreadable = content.unreadable;
        m_readError = content.error;
        for (const QString& line : content.lines)
            AddRow(line);
    });
    // Declared outside the steps because step 3 fills it and step 7 searches with it.
    QString key;
    run.step(3, [&] {
        // The TAB at the end makes the match exact: index 12 does not find a row that starts with
        // 123.
        key = TaskKey(addressWindow().Feld(23).Text()) + kTab;
        bool found = false;
        for (int r = 1; r <= Rows() && !found; ++r)
            found = RowText(r).startsWith(key);
        // The current address gets a row even without a task of its own. Its name is a blank until
        // step 5 finds the address in the list.
        if (!found)
            AddRow(TaskRowText(key.chopped(1), QStringLiteral(" "), txtStatus->itemText(0), QString()));
    });
    // Brings the row just added into the chosen order. The steps after this one walk the rows
    // afresh, so they are not upset by the new numbers.
    run.step(4, [&] {
        const QHeaderView* header = ListeAufgaben->horizontalHeader();
        ListeAufgaben->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
    });
    run.step(5, [&] {
        // A cheap search for the index between TABs first; only a line that
        // passes it is split and compared exactly.
        const RecordList& list = addressWindow().Liste();
        for (int r = 1; r <= Rows(); ++r) {
            const double index = Val(Cell(r, 1));
            const QString needle = kTab + QString::number(qint64(index)) + kTab;
            // The walk does not stop at a hit: if two address lines carry the same index, the name
            // from the later one stays.
            for (int a = 0; a < list.ListCount(); ++a) {
                const QString line = list.List(a);
                if (!line.contains(needle)) continue;
                RecordSplit(line);
                // For index 12 the search looks for TAB, 12, TAB, which another field can hold
                // too, so field 23 decides.
                if (Val(RecordFields[23]) != index) continue;
                // A name with a line break stays on the task's one line.
                setRowText(r, TaskRowText(Cell(r, 1), TaskName(RecordFields[1], RecordFields[2]), Cell(r, 3),
                                          Cell(r, 4)));
                setSelectedRow(r);
                // Waiting events, input included, are handled here, so code after the loop must
                // not count on the selection being the row just set; step 7 looks its row up
                // again.
                QCoreApplication::processEvents();
            }
        }
    });
    // The selections made in step 5 filled no edit field. The fields start empty and locked until
    // a row is shown.
    run.step(6, [&] {
        editFieldsEnable(false);
        txtIndex->clear();
        txtName->clear();
        txtAufgabe->clear();
        txtStatus->setCurrentIndex(-1);
    });
    // If several rows carry the current index, the last one is taken. The click handler is called
    // directly to fill and unlock the edit fields.
    run.step(7, [&] {
        int last = 0;
        for (int r = 1; r <= Rows(); ++r)
            if (RowText(r).startsWith(key)) last = r;
        if (last > 0) {
            setSelectedRow(last);
            ListeAufgaben_Click();
        }
    });
    mnuAufgabenLaden->setEnabled(false);
}

// Replaces whatever the edit fields hold, so an edit not yet taken into the list is lost when
// another row is clicked.
void Aufgaben::ListeAufgaben_Click() {
    const int row = SelectedRow();
    if (row < 1) return;
    const QStringList cells = TaskCells(RowText(row));
    txtIndex->setText(cells.at(0));
    txtName->setText(cells.at(1));
    const int level = TaskStatusNumber(cells.at(2));
    // An entry is picked only for a text that starts with a digit and has a number from 0 to 5.
    // Any other text shows no entry, whatever number TaskStatusNumber gives, and
    // befÜbernehmen_Click then keeps the cell's own text.
    txtStatus->setCurrentIndex(
        level >= 0 && level <= 5 && !cells.at(2).isEmpty() && cells.at(2)[0].isDigit() ? level : -1);
    // A row is one line, so "~" stands for a line break in the cell: "a~b" is shown as two lines.
    txtAufgabe->setPlainText(QString(cells.at(3)).replace(u'~', QStringLiteral("\n")));
    editFieldsEnable(true);
}

void Aufgaben::ListeAufgaben_DblClick() {
    const int row = SelectedRow();
    if (row >= 1) AddressFindByIndex(Val(Cell(row, 1)));
}

void Aufgaben::befÜbernehmen_Click() {
    const int row = SelectedRow();
    if (!befÜbernehmen->isEnabled() || row < 1) return;
    // A status the picker does not know stays until a level is picked.
    const QString status = txtStatus->currentIndex() >= 0 ? txtStatus->currentText() : Cell(row, 3);
    // toPlainText separates lines with a bare line feed, so each break becomes exactly one CR LF.
    const QString text = txtAufgabe->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Changes the grid only; the file follows with the next save. The row is not sorted anew and
    // keeps its place.
    setRowText(row, TaskRowText(txtIndex->text(), txtName->text(), status, text));
    ListeAufgaben->setFocus();
}

void Aufgaben::bezStatus_DblClick() {
    if (txtStatus->isEnabled()) txtStatus->setCurrentIndex(1);
}

bool Aufgaben::txtAufgabe_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl must be held without Shift or Alt. AltGr, which Windows reports as Ctrl+Alt, therefore
    // stays free for typing.
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) != Qt::ControlModifier)
        return false;
    if (key == Qt::Key_D) {
        txtAufgabe->insertPlainText(Format(today(), QStringLiteral("dd.mm.yyyy")) + u' ');
        return true;
    }
    if (key == Qt::Key_U) {
        // In this format "nn" is minutes, since "mm" means the month: five past two in the
        // afternoon gives "14:05 ".
        txtAufgabe->insertPlainText(Format(now(), QStringLiteral("hh:nn")) + u' ');
        return true;
    }
    return false;
}

// Jumps to the first task at or above a status. The walk goes upwards, so the topmost match is
// selected last and stays: with statuses 0, 1, 3, 3, 5 and index 2, rows 5, 4 and 3 are selected
// in turn. Without a match the selection does not change.
void Aufgaben::befToDoJob_Click(int index) {
    ListeAufgaben->sortByColumn(2, Qt::AscendingOrder);
    for (int r = Rows(); r >= 1; --r)
        if (TaskStatusNumber(Cell(r, 3)) >= index) setSelectedRow(r);
    ListeAufgaben->setFocus();
}

// True only after the file was written; each failure has shown its message before false is
// returned, so callers need not report it again.
bool Aufgaben::save() {
    const QStringList lines = TaskLinesToSave(rowTexts());
    if (m_unreadable) {
        MsgBox(
            MsgTextFormat(QStringLiteral("Die Aufgabendatei ´") + TaskFilePath +
                          QStringLiteral("´ konnte beim Öffnen nicht gelesen werden und wird deshalb nicht "
                                         "überschrieben.~Es wurde nichts gespeichert.~~") +
                          m_readError),
            vbExclamation, windowTitle());
        return false;
    }
    try {
        TaskFileWrite(TaskFilePath, lines);
    } catch (const VbError& e) {
        MsgBox(MsgTextFormat(QStringLiteral("Die Aufgaben konnten nicht in ´") + TaskFilePath +
                             QStringLiteral("´ gespeichert werden; die Datei ist unverändert.~~") +
                             e.description()),
               vbExclamation, windowTitle());
        return false;
    }
    return true;
}

bool Aufgaben::mnuAufgabenSpeichern_Click() {
    return save();
}

void Aufgaben::mnuZurueck_Click() {
    // Every leave saves, also a list left as it was loaded: without a task
    // file this writes the empty one. A file that could not be read was
    // never ours to write: leave without it.
    if (!save() && !m_unreadable) return;
    StepRunner run(QStringLiteral("Aufgaben.mnuZurueck_Click"), StepRunner::Mode::Quiet);
    run.step(1, [&] { ListLayoutSave(*ListeAufgaben, QStringLiteral("LstToDo")); });
    run.step(2, [&] { WindowPosSave(this, QStringLiteral("Aufgaben")); });
    // Set before the window goes, so that a close event from here on is accepted instead of
    // starting the leave again.
    m_leaving = true;
    hide();
    done(QDialog::Accepted);
}

void Aufgaben::closeEvent(QCloseEvent* event) {
    if (!m_leaving) {
        // The close is refused first, because the leave may fail: if saving does not work, the
        // window stays open with the edits.
        event->ignore();
        mnuZurueck_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void Aufgaben::keyPressEvent(QKeyEvent* event) {
    // QDialog's own Escape handling would reject the dialog and skip the save.
    if (event->key() == Qt::Key_Escape) {
        mnuZurueck_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Aufgaben::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAufgabe && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // True keeps the key from the text field, which would otherwise handle it as well; other
        // keys go on to it.
        if (txtAufgabe_KeyDown(key->key(), key->modifiers())) return true;
    }
    if (watched == bezStatus && event->type() == QEvent::MouseButtonDblClick) {
        bezStatus_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
