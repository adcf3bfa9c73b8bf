#include "records/AddressSort.h"

#include "records/SortCollation.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

constexpr int kFields = 36;
constexpr QChar kTab = u'\t';

// The 36 fields of a line as views into it: missing ones empty, text after
// the 36th separator dropped.
std::array<QStringView, kFields> fieldViews(const QString& line) {
    std::array<QStringView, kFields> f{};
    qsizetype start = 0;
    for (int i = 0; i < kFields; ++i) {
        const qsizetype tab = line.indexOf(kTab, start);
        if (tab < 0) {
            // The rest of the line is the last field, as if separators had
            // been appended to it.
            f[i] = QStringView(line).mid(start);
            break;
        }
        f[i] = QStringView(line).mid(start, tab - start);
        start = tab + 1;
    }
    return f;
}

bool isNormalised(const QString& line) {
    return line.endsWith(kTab) && line.count(kTab) == kFields;
}

QString keyLineFromFields(const std::array<QStringView, kFields>& f, const SortCriterion& c) {
    QString out = SortFieldKey(f[size_t(c.field)].toString(), c.kind);
    out += kTab;
    for (int k = 1; k < kFields; ++k) {
        out += f[size_t((c.field + k) % kFields)];
        out += kTab;
    }
    return out;
}

} // namespace

std::optional<SortCriterion> SortCriterionFromIndex(int index) {
    if (index == 91)
        return SortCriterion{20, SortKeyKind::MonthDay};
    if (index < 0 || index >= kFields)
        return std::nullopt;
    SortKeyKind kind = SortKeyKind::Text;
    if (index == 15 || index == 16 || index == 20)
        kind = SortKeyKind::Date;
    else if (index == 23)
        kind = SortKeyKind::Number;
    return SortCriterion{index, kind};
}

QString SortFieldKey(const QString& value, SortKeyKind kind) {
    switch (kind) {
    case SortKeyKind::Text:
        return value;
    case SortKeyKind::Date:
        if (value.size() != 10)
            return value;
        return value.mid(6, 4) + u'.' + value.mid(3, 2) + u'.' + value.mid(0, 2);
    case SortKeyKind::MonthDay: {
        if (value.isEmpty())
            return value;
        const QString v = value.leftJustified(10, u' ', true);
        return v.mid(3, 2) + u'.' + v.mid(0, 2) + u'.' + v.mid(6, 4);
    }
    case SortKeyKind::Number:
        if (value.isEmpty())
            return value;
        return (QString(10, u' ') + value).right(10);
    }
    return value;
}

QString SortKeyLine(const QString& recordLine, const SortCriterion& criterion) {
    return keyLineFromFields(fieldViews(recordLine), criterion);
}

QString RecordLineNormalised(const QString& recordLine) {
    if (isNormalised(recordLine))
        return recordLine;
    const auto f = fieldViews(recordLine);
    QString out;
    out.reserve(recordLine.size() + kFields);
    for (const QStringView& v : f) {
        out += v;
        out += kTab;
    }
    return out;
}

QStringList SortRecordLines(const QStringList& lines, const SortCriterion& criterion) {
    const qsizetype n = lines.size();
    std::vector<QString> weights(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        weights[size_t(i)] = SortWeights(SortKeyLine(lines.at(i), criterion));

    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int primary = QStringView(weights[size_t(a)]).compare(QStringView(weights[size_t(b)]));
        if (primary != 0)
            return primary < 0;
        // Equal but for case and accents: the exact characters of the key
        // lines decide, so the result does not depend on the input order.
        const int exact = SortKeyLine(lines.at(a), criterion).compare(SortKeyLine(lines.at(b), criterion));
        if (exact != 0)
            return exact < 0;
        return a < b;
    });

    QStringList out;
    out.reserve(n);
    for (qsizetype i : order)
        out.append(RecordLineNormalised(lines.at(i)));
    return out;
}
