#pragma once
// Shows a RecordList in a list view: one row per item, the item text as it is.
// The view's columns come from the tab stops (AddressListTabsSet).
#include <QAbstractListModel>

class RecordList;

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RecordListModel(RecordList& list, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    RecordList& m_list;
};
