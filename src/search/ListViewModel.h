#pragma once
// The list view's grid data: one row per record line as it stood when the
// grid was filled, one column per field headed by its caption. The sort
// orders dates (kind 1) as dates, numbers (kind 4) as numbers and every other
// column in the address list's order; each row stays tied to its record by
// its row number in the record list, whatever the grid's sort.
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

class ListViewModel : public QAbstractTableModel {
public:
    // The kinds of the columns: 1 dates, 4 numbers, 0 text.
    static constexpr int KindDate = 1;
    static constexpr int KindNumber = 4;

    explicit ListViewModel(QObject* parent = nullptr);
    void setCaptions(const QStringList& captions);
    void setColumnKind(int column, int kind);
    void setLines(const QStringList& lines);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString field(int row, int column) const;
    // Whether row a sorts before row b in the column, by the column's kind.
    bool rowLess(int column, int a, int b) const;

private:
    // Each row's place in the column's order, made when the column is first sorted.
    const std::vector<int>& ranks(int column) const;
    mutable std::vector<std::vector<int>> m_ranks;
    QStringList m_captions;
    std::vector<int> m_kinds;
    QStringList m_lines; // split only where a cell is shown or a column sorted
};

// Sorts the grid through the model's keys; the rows keep their source numbers.
class ListViewProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
