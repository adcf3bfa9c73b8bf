#include "mail/RecipientListBox.h"

#include <algorithm>

int RecipientListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant RecipientListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size()) return {};
    if (role == Qt::DisplayRole) return m_entries.at(index.row());
    if (role == Qt::CheckStateRole) return m_checked[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool RecipientListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) return false;
    setCheckedAt(index.row(), value.toInt() == Qt::Checked);
    emit checkToggled();
    return true;
}

Qt::ItemFlags RecipientListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

void RecipientListModel::setRows(QStringList entries, std::vector<char> checked) {
    beginResetModel();
    m_entries = std::move(entries);
    m_checked = std::move(checked);
    m_checked.resize(size_t(m_entries.size()), 0);
    endResetModel();
}

void RecipientListModel::setChecked(std::vector<char> checked) {
    checked.resize(m_checked.size(), 0);
    m_checked = std::move(checked);
    if (!m_entries.isEmpty())
        emit dataChanged(index(0), index(int(m_entries.size()) - 1), {Qt::CheckStateRole});
}

void RecipientListModel::setCheckedAt(int row, bool on) {
    if (row < 0 || row >= int(m_checked.size())) return;
    m_checked[size_t(row)] = on ? 1 : 0;
    emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

RecipientListBox::RecipientListBox(QWidget* parent)
    : QListView(parent), m_model(new RecipientListModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListView::clicked, this, &RecipientListBox::Click);
    connect(m_model, &RecipientListModel::checkToggled, this, &RecipientListBox::Click);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit Click(); });
}

bool RecipientListBox::Selected(int index) const {
    const auto& c = m_model->checked();
    return index >= 0 && index < int(c.size()) && c[size_t(index)];
}

void RecipientListBox::setSelected(int index, bool on) {
    m_model->setCheckedAt(index, on);
}

int RecipientListBox::SelCount() const {
    const auto& c = m_model->checked();
    return int(std::count(c.begin(), c.end(), char(1)));
}

int RecipientListBox::ListIndex() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void RecipientListBox::setListIndex(int index) {
    if (index < 0 || index >= ListCount()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        const QModelIndex target = m_model->index(index);
        if (target == currentIndex()) {
            emit Click();
        } else {
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        }
        scrollTo(target);
    }
}

void RecipientListBox::Clear() {
    m_model->setRows({}, {});
}
