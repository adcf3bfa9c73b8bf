#include "documents/DocumentGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

constexpr int kPathRole = Qt::UserRole + 1;

struct Column {
    const char* caption;
    int widthTwips;
    bool right;
};
constexpr Column kColumns[] = {{"Ordner", 2000, false},
                               {"Datei", 3000, false},
                               {"Verändert", 1800, false},
                               {"Alter", 1200, true},
                               {"Größe", 1000, true}};

} // namespace

DocumentGrid::DocumentGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("ListBox"));
    m_model = new QStandardItemModel(0, 5, this);
    QStringList captions;
    for (const Column& c : kColumns)
        captions << QString::fromUtf8(c.caption);
    m_model->setHorizontalHeaderLabels(captions);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    setModel(m_proxy);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    verticalHeader()->hide();
    setWordWrap(false);
    for (int c = 0; c < 5; ++c)
        horizontalHeader()->resizeSection(c, kColumns[c].widthTwips / 15);
}

void DocumentGrid::Clear() {
    m_model->removeRows(0, m_model->rowCount());
}

void DocumentGrid::AddRow(const QString& path, const QStringList& columns) {
    QList<QStandardItem*> items;
    for (int c = 0; c < 5; ++c) {
        auto* item = new QStandardItem(columns.value(c));
        if (kColumns[c].right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    items[0]->setData(path, kPathRole);
    m_model->appendRow(items);
}

int DocumentGrid::RowCount() const {
    return m_proxy->rowCount();
}

QString DocumentGrid::RowPath(int row) const {
    return m_proxy->index(row, 0).data(kPathRole).toString();
}

QString DocumentGrid::Cell(int row, int column) const {
    return m_proxy->index(row, column).data().toString();
}

QString DocumentGrid::RowText(int row) const {
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << Cell(row, c);
    return cells.join(u'\t');
}

bool DocumentGrid::Selected(int row) const {
    return selectionModel()->isRowSelected(row, QModelIndex());
}

void DocumentGrid::setSelected(int row, bool on) {
    if (row < 0 || row >= RowCount()) return;
    selectionModel()->select(m_proxy->index(row, 0),
                             (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

int DocumentGrid::SelCount() const {
    return int(SelectedRows().size());
}

QList<int> DocumentGrid::SelectedRows() const {
    QList<int> rows;
    for (int r = 0; r < RowCount(); ++r)
        if (Selected(r)) rows << r;
    return rows;
}

void DocumentGrid::RemoveRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    m_model->removeRow(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
}

void DocumentGrid::setCurrentRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    selectionModel()->setCurrentIndex(m_proxy->index(row, 0), QItemSelectionModel::NoUpdate);
}
