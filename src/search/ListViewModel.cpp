#include "search/ListViewModel.h"

#include "platform/VbRuntime.h"
#include "records/RecordLine.h"
#include "records/SortCollation.h"

ListViewModel::ListViewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListViewModel::setCaptions(const QStringList& captions) {
    beginResetModel();
    m_captions = captions;
    m_kinds.assign(size_t(captions.size()), 0);
    m_keys.clear();
    endResetModel();
}

void ListViewModel::setColumnKind(int column, int kind) {
    if (column >= 0 && column < int(m_kinds.size())) m_kinds[size_t(column)] = kind;
    m_keys.clear();
}

void ListViewModel::setLines(const QStringList& lines) {
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    m_rows.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        // The fields as a record split gives them, without their line breaks' markers.
        const RecordFieldArray f = RecordLineSplit(line);
        m_rows.emplace_back(QStringList(f.begin(), f.end()));
    }
    endResetModel();
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_captions.size());
}

QString ListViewModel::field(int row, int column) const {
    if (row < 0 || row >= int(m_rows.size())) return {};
    return m_rows[size_t(row)].value(column);
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString text = field(index.row(), index.column());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return {};
}

const ListViewModel::ColumnKeys& ListViewModel::keys(int column) const {
    if (m_keys.size() != m_kinds.size()) m_keys.assign(m_kinds.size(), {});
    ColumnKeys& k = m_keys[size_t(column)];
    if (!k.text.empty() || !k.value.empty() || m_rows.empty()) return k;
    const int kind = m_kinds[size_t(column)];
    for (const QStringList& row : m_rows) {
        const QString text = row.value(column);
        if (kind == KindDate) // no date sorts before every date
            k.value.push_back(IsDate(text) ? double(CDate(text).toSecsSinceEpoch()) : -1e300);
        else if (kind == KindNumber)
            k.value.push_back(Trim(text).isEmpty() ? -1e300 : Val(text));
        else
            k.text.push_back(SortWeights(text));
    }
    return k;
}

bool ListViewModel::rowLess(int column, int a, int b) const {
    if (column < 0 || column >= int(m_kinds.size())) return a < b;
    const ColumnKeys& k = keys(column);
    if (!k.value.empty()) {
        if (k.value[size_t(a)] != k.value[size_t(b)]) return k.value[size_t(a)] < k.value[size_t(b)];
    } else if (!k.text.empty()) {
        const int c = k.text[size_t(a)].compare(k.text[size_t(b)]);
        if (c != 0) return c < 0;
        const int exact = field(a, column).compare(field(b, column));
        if (exact != 0) return exact < 0;
    }
    return a < b; // equal keys keep the file order
}

bool ListViewProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto* model = static_cast<const ListViewModel*>(sourceModel());
    return model->rowLess(left.column(), left.row(), right.row());
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_captions.value(section);
    return section + 1;
}
