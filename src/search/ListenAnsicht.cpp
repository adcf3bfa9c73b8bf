#include "search/ListenAnsicht.h"

#include "common/WaitCursor.h"
#include "env/ListLayout.h"
#include "env/WindowPositions.h"
#include "platform/Modal.h"
#include "platform/RowRoomStyle.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "search/ListViewModel.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kName = QStringLiteral("LstScr");

} // namespace

ListenAnsicht::ListenAnsicht(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ListenAnsicht"));
    setWindowTitle(QStringLiteral("Listen-Ansicht"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    menuBar = new QMenuBar(this);
    QMenu* liste = menuBar->addMenu(QStringLiteral("&Liste"));
    mnuSelektion = liste->addAction(QStringLiteral("Sele&ktion übernehmen (Mehrfachauswahl) übernehmen"));
    mnuSelektion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuZurück = liste->addAction(QStringLiteral("&Zurück"));
    mnuZurück->setShortcut(QKeySequence(Qt::Key_F12));
    connect(mnuSelektion, &QAction::triggered, this, &ListenAnsicht::mnuSelektion_Click);
    connect(mnuZurück, &QAction::triggered, this, &ListenAnsicht::mnuZurück_Click);
    layout->setMenuBar(menuBar);

    m_model = new ListViewModel(this);
    m_proxy = new ListViewProxy(this);
    m_proxy->setSourceModel(m_model);
    ListBox = new QTableView(this);
    ListBox->setModel(m_proxy);
    ListBox->setShowGrid(true);
    ListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox->setSortingEnabled(true);
    ListBox->verticalHeader()->setDefaultSectionSize(TextRowHeight(ListBox->fontMetrics()));
    // A caption the user narrowed reads from its start ("Rubrik zum Ei…"),
    // not as a cut-out of its middle.
    ListBox->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListBox->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    connect(ListBox, &QTableView::doubleClicked, this, [this] { ListBox_Event11(); });
    layout->addWidget(ListBox, 1);
    bezInfo = new QLabel(this);
    layout->addWidget(bezInfo);
    TimerInit.setInterval(333);
    connect(&TimerInit, &QTimer::timeout, this, &ListenAnsicht::TimerInit_Timer);
    Form_Load();
}

void ListenAnsicht::Form_Load() {
    if (QWidget* main = addressWindow().widget()) {
        setWindowIcon(main->windowIcon());
        setGeometry(main->geometry());
    }
    bezInfo->clear();
    WindowPosLoad(this, kName);
    TimerInit.start();
}

void ListenAnsicht::TimerInit_Timer() {
    TimerInit.stop();
    WaitCursor hourglass;
    StepRunner run(QStringLiteral("ListenAnsicht.TimerInit_Timer"), StepRunner::Mode::Quiet);
    AddressWindow& window = addressWindow();
    RecordList& list = window.Liste();
    ListBox->setUpdatesEnabled(false);
    run.step(1, [&] {
        QFont f = ListBox->font();
        f.setPointSizeF(window.Feld(0).font().pointSizeF());
        ListBox->setFont(f);
        // Rows as high as the font shown, the dots of Ä, Ö, Ü included.
        ListBox->verticalHeader()->setDefaultSectionSize(TextRowHeight(QFontMetrics(f)));
    });
    run.step(2, [&] {
        QStringList captions;
        for (int i = 0; i < FieldCount; ++i)
            captions << window.Bezeichnung1(i).text();
        m_model->setCaptions(captions);
        for (int column : {15, 16, 20})
            m_model->setColumnKind(column, ListViewModel::KindDate);
        m_model->setColumnKind(23, ListViewModel::KindNumber);
    });
    run.step(3, [&] {
        bezInfo->setText(QStringLiteral("Übertrage Adressen..."));
        bezInfo->repaint();
        m_model->setLines(list.items());
    });
    run.step(4, [&] {
        bezInfo->setText(QStringLiteral("Setzte Spalten..."));
        bezInfo->repaint();
        // The grid has no widths of its own: a column starts as wide as its
        // caption; a width the user set and the list kept wins.
        ListColumnsFitHeadings(*ListBox);
        ListLayoutLoad(*ListBox, kName);
    });
    ListBox->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    run.step(5, [&] {
        bezInfo->setText(QStringLiteral("Übertrage Selektion..."));
        bezInfo->repaint();
        QList<int> selected;
        for (int k = 0; k < list.ListCount(); ++k)
            if (list.Selected(k)) selected << k;
        markRecords(selected);
    });
    bezInfo->clear();
}

void ListenAnsicht::markRecords(const QList<int>& records) {
    QItemSelection selection;
    for (int record : records) {
        if (record >= m_model->rowCount()) continue;
        const QModelIndex row = m_proxy->mapFromSource(m_model->index(record, 0));
        selection.select(row, row.siblingAtColumn(m_model->columnCount() - 1));
    }
    ListBox->selectionModel()->select(selection,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<int> ListenAnsicht::markedRecords() const {
    QList<int> records;
    for (const QModelIndex& row : ListBox->selectionModel()->selectedRows())
        records << m_proxy->mapToSource(row).row();
    std::sort(records.begin(), records.end());
    return records;
}

void ListenAnsicht::mnuSelektion_Click() {
    RecordList& list = addressWindow().Liste();
    SelectionRunning = -1;
    for (int k = 0; k < list.ListCount(); ++k)
        list.setSelected(k, false);
    // Each row is its own record: rows with an empty or shared index select nothing else.
    for (int record : markedRecords())
        if (record < list.ListCount()) list.setSelected(record, true);
    SelectionFirstShow();
}

void ListenAnsicht::mnuZurück_Click() {
    WindowPosSave(this, kName);
    ListLayoutSave(*ListBox, kName);
    hide();
}

void ListenAnsicht::reject() {
    mnuZurück_Click();
}

void ListenAnsicht::closeEvent(QCloseEvent* event) {
    event->ignore();
    mnuZurück_Click();
}

void mnuListenAnsicht_Click() {
    QCoreApplication::processEvents();
    auto view = std::make_unique<ListenAnsicht>(addressWindow().widget());
    showModal(view.get());
}
