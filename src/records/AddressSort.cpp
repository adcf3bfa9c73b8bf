#include "records/AddressSort.h"

#include "records/SortCollation.h"

#include <QStringView>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <array>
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
    if (index == 91) return SortCriterion{20, SortKeyKind::MonthDay};
    if (index < 0 || index >= kFields) return std::nullopt;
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
        if (value.size() != 10) return value;
        return value.mid(6, 4) + u'.' + value.mid(3, 2) + u'.' + value.mid(0, 2);
    case SortKeyKind::MonthDay: {
        if (value.isEmpty()) return value;
        const QString v = value.leftJustified(10, u' ', true);
        return v.mid(3, 2) + u'.' + v.mid(0, 2) + u'.' + v.mid(6, 4);
    }
    case SortKeyKind::Number:
        if (value.isEmpty()) return value;
        return (QString(10, u' ') + value).right(10);
    }
    return value;
}

QString SortKeyLine(const QString& recordLine, const SortCriterion& criterion) {
    return keyLineFromFields(fieldViews(recordLine), criterion);
}

QString RecordLineNormalised(const QString& recordLine) {
    if (recordLine.endsWith(kTab) && recordLine.count(kTab) == kFields) return recordLine;
    const auto f = fieldViews(recordLine);
    QString out;
    out.reserve(recordLine.size() + kFields);
    for (const QStringView& v : f) {
        out += v;
        out += kTab;
    }
    return out;
}

namespace {

// The first weights of a key line decide nearly every comparison (64 cover
// surname, first name and street of nearly every address); only lines whose
// first kPrefix weights agree are compared in full.
constexpr int kPrefix = 64;

// The prefix packed four weights to a word, the first in the high bits, so
// that comparing words compares the weights in order.
struct SortEntry {
    std::array<quint64, kPrefix / 4> prefix;
    qsizetype index;
};

qsizetype tabCount(const QString& line) {
    const char16_t* p = reinterpret_cast<const char16_t*>(line.constData());
    const qsizetype n = line.size();
    qsizetype i = 0;
    qsizetype count = 0;
#ifdef __SSE2__
    constexpr qsizetype kLaneSafe = 8 * 30000;
    // Each match subtracts -1 from its lane; longer lines than lanes can
    // count take the plain loop.
    const __m128i tab = _mm_set1_epi16(9);
    __m128i acc = _mm_setzero_si128();
    for (; n <= kLaneSafe && i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        acc = _mm_sub_epi16(acc, _mm_cmpeq_epi16(v, tab));
    }
    alignas(16) quint16 lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
    for (quint16 lane : lanes)
        count += lane;
#endif
    for (; i < n; ++i)
        count += p[i] == u'\t';
    return count;
}

// The key line of a normalised record line as four pieces, without building
// it: the sort field's key, a TAB, the rest of the line, then its start up to
// the sort field.
struct KeyPieces {
    QString transformed;
    std::array<QStringView, 4> piece;
};

// Fields are short: a plain scan beats the vectorised search here.
qsizetype nextTab(const QString& line, qsizetype from) {
    const QChar* p = line.constData();
    const qsizetype n = line.size();
    for (qsizetype i = from; i < n; ++i)
        if (p[i] == kTab) return i;
    return -1;
}

void keyPieces(const QString& line, const SortCriterion& c, KeyPieces& out) {
    qsizetype fieldStart = 0;
    for (int k = 0; k < c.field; ++k)
        fieldStart = nextTab(line, fieldStart) + 1;
    const qsizetype fieldEnd = nextTab(line, fieldStart);
    QStringView key = QStringView(line).mid(fieldStart, fieldEnd - fieldStart);
    if (c.kind != SortKeyKind::Text) {
        out.transformed = SortFieldKey(key.toString(), c.kind);
        key = out.transformed;
    }
    out.piece = {key, QStringView(&kTab, 1), QStringView(line).mid(fieldEnd + 1),
                 QStringView(line).left(fieldStart)};
}

// Writes up to `limit` weights of the pieces to `out`; returns how many.
qsizetype writeWeights(const KeyPieces& k, char16_t* out, qsizetype limit) {
    const SortWeightTable& t = sortWeightTable();
    qsizetype n = 0;
    for (const QStringView& piece : k.piece) {
        const char16_t* p = piece.utf16();
        const qsizetype size = piece.size();
        for (qsizetype i = 0; i < size; ++i) {
            if (n == limit) return n;
            const char16_t w = t.weight[p[i]];
            if (Q_UNLIKELY(w == kTwoWeights)) {
                out[n++] = t.first[p[i]];
                if (n < limit) out[n++] = t.second[p[i]];
            } else {
                out[n++] = w;
            }
        }
    }
    return n;
}

QString fullWeights(const QString& line, const SortCriterion& c) {
    KeyPieces k;
    keyPieces(line, c, k);
    qsizetype size = 0;
    for (const QStringView& piece : k.piece)
        size += piece.size();
    QString w(size * 2, Qt::Uninitialized);
    w.truncate(writeWeights(k, reinterpret_cast<char16_t*>(w.data()), w.size()));
    return w;
}

} // namespace

QStringList SortRecordLines(QStringList lines, const SortCriterion& criterion) {
    return SortRecordLines(std::move(lines), criterion, nullptr);
}

QStringList SortRecordLines(QStringList lines, const SortCriterion& criterion, int* tracked) {
    const qsizetype n = lines.size();
    bool trackedChanged = false;
    QString* line = lines.data();
    // One pass over the lines: the record form where a line lacks it, and
    // the prefix of its key line.
    std::vector<SortEntry> entries(static_cast<size_t>(n));
    KeyPieces pieces;
    for (qsizetype i = 0; i < n; ++i) {
        QString& l = line[i];
        if (l.isEmpty() || l.back() != kTab || tabCount(l) != kFields) {
            l = RecordLineNormalised(l);
            if (tracked && *tracked == i) trackedChanged = true;
        }
        SortEntry& e = entries[size_t(i)];
        e.index = i;
        keyPieces(l, criterion, pieces);
        std::array<char16_t, kPrefix> w{};
        writeWeights(pieces, w.data(), kPrefix);
        for (int k = 0; k < kPrefix / 4; ++k)
            e.prefix[size_t(k)] = quint64(w[size_t(4 * k)]) << 48 | quint64(w[size_t(4 * k + 1)]) << 32 |
                                  quint64(w[size_t(4 * k + 2)]) << 16 | quint64(w[size_t(4 * k + 3)]);
    }
    // Whole weights, made only for the lines whose prefixes tie.
    std::vector<QString> whole(static_cast<size_t>(n));
    const auto weightsOf = [&](qsizetype i) -> const QString& {
        QString& w = whole[size_t(i)];
        if (w.isNull()) w = fullWeights(line[i], criterion);
        return w;
    };
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        for (int k = 0; k < kPrefix / 4; ++k) {
            if (a.prefix[size_t(k)] != b.prefix[size_t(k)]) return a.prefix[size_t(k)] < b.prefix[size_t(k)];
        }
        const int primary = QStringView(weightsOf(a.index)).compare(QStringView(weightsOf(b.index)));
        if (primary != 0) return primary < 0;
        // Equal but for case and accents: the exact characters of the key
        // lines decide, so the result does not depend on the input order.
        const int exact =
            SortKeyLine(line[a.index], criterion).compare(SortKeyLine(line[b.index], criterion));
        if (exact != 0) return exact < 0;
        return a.index < b.index;
    });

    QStringList out;
    out.reserve(n);
    int trackedAt = -1;
    for (const SortEntry& e : entries) {
        if (tracked && e.index == *tracked) trackedAt = int(out.size());
        out.append(std::move(line[e.index]));
    }
    if (tracked) {
        // The first line equal to the tracked one: equal lines sort side by side.
        if (trackedChanged) trackedAt = -1;
        while (trackedAt > 0 && out.at(trackedAt - 1) == out.at(trackedAt))
            --trackedAt;
        *tracked = trackedAt;
    }
    return out;
}
