#pragma once
// The five-column list of the document manager: a table over a model with a
// sort proxy, several rows selectable. Rows are counted as shown (the sort
// applied), from 0; each keeps the path of its file as found, while the grid
// shows the folder in ProperCase.
#include <QStringList>
#include <QTableView>

class QStandardItemModel;
class QSortFilterProxyModel;

class DocumentGrid : public QTableView {
    Q_OBJECT
public:
    explicit DocumentGrid(QWidget* parent = nullptr);

    void Clear();
    // Appends a row of the five column texts for the file at that path.
    void AddRow(const QString& path, const QStringList& columns);
    int RowCount() const;
    // The path as found, the column text and the whole row (columns joined by TAB).
    QString RowPath(int row) const;
    QString Cell(int row, int column) const;
    QString RowText(int row) const;
    bool Selected(int row) const;
    void setSelected(int row, bool on);
    int SelCount() const;
    // The selected rows' numbers, in row order.
    QList<int> SelectedRows() const;
    void RemoveRow(int row);
    // Makes the row the current one without changing the selection.
    void setCurrentRow(int row);

private:
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
};
