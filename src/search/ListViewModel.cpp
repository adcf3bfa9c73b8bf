#include "search/ListViewModel.h"

#include "platform/VbRuntime.h"
#include "records/RecordLine.h"
#include "records/SortCollation.h"

ListViewModel::ListViewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListViewModel::setCaptions(const QStringList& captions) {
    beginResetModel();
    m_captions = captions;
    m_kinds.assign(size_t(captions.size()), 0);
    m_ranks.clear();
    endResetModel();
}

void ListViewModel::setColumnKind(int column, int kind) {
    if (column >= 0 && column < int(m_kinds.size())) m_kinds[size_t(column)] = kind;
    m_ranks.clear();
}

void ListViewModel::setLines(const QStringList& lines) {
    beginResetModel();
    m_lines = lines;
    m_ranks.clear();
    endResetModel();
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_captions.size());
}

QString ListViewModel::field(int row, int column) const {
    if (row < 0 || row >= int(m_lines.size())) return {};
    return RecordLineField(m_lines[row], column);
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString text = field(index.row(), index.column());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return {};
}

const std::vector<int>& ListViewModel::ranks(int column) const {
    if (m_ranks.size() != m_kinds.size()) m_ranks.assign(m_kinds.size(), {});
    std::vector<int>& rank = m_ranks[size_t(column)];
    const int count = int(m_lines.size());
    if (int(rank.size()) == count) return rank;
    const int kind = m_kinds[size_t(column)];
    std::vector<QString> text;
    std::vector<double> value;
    for (const QString& line : m_lines) {
        const QString field = RecordLineField(line, column);
        if (kind == KindDate) // no date sorts before every date
            value.push_back(IsDate(field) ? double(CDate(field).toSecsSinceEpoch()) : -1e300);
        else if (kind == KindNumber)
            value.push_back(Trim(field).isEmpty() ? -1e300 : Val(field));
        else
            text.push_back(SortWeights(field) + QChar(0) + field); // exact characters decide ties
    }
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    // Equal keys keep the file order.
    if (!value.empty())
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return value[size_t(a)] < value[size_t(b)]; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return text[size_t(a)] < text[size_t(b)]; });
    rank.assign(size_t(count), 0);
    for (int place = 0; place < count; ++place)
        rank[size_t(order[size_t(place)])] = place;
    return rank;
}

bool ListViewModel::rowLess(int column, int a, int b) const {
    if (column < 0 || column >= int(m_kinds.size())) return a < b;
    const std::vector<int>& rank = ranks(column);
    return rank[size_t(a)] < rank[size_t(b)];
}

bool ListViewProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto* model = static_cast<const ListViewModel*>(sourceModel());
    return model->rowLess(left.column(), left.row(), right.row());
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The whole caption as a tooltip, for a column narrower than its caption.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) return m_captions.value(section);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_captions.value(section);
    return section + 1;
}
