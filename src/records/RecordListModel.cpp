#include "RecordListModel.h"

#include "RecordList.h"

RecordListModel::RecordListModel(RecordList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {
    connect(&m_list, &RecordList::listReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&m_list, &RecordList::itemChanged, this, [this](int row) {
        const QModelIndex i = index(row);
        emit dataChanged(i, i);
    });
    // The list has already changed when it reports; a reset keeps the view honest.
    connect(&m_list, &RecordList::itemInserted, this, [this](int) {
        beginResetModel();
        endResetModel();
    });
    connect(&m_list, &RecordList::itemRemoved, this, [this](int) {
        beginResetModel();
        endResetModel();
    });
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.ListCount();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_list.ListCount()) return {};
    if (role == Qt::DisplayRole) return m_list.items().at(index.row());
    return {};
}
