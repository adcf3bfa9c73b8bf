#include "records/SortCollation.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

// Classes in their order; within a class the sub-key orders.
enum CharClass : int { Tab = 0, Blank = 1, Control = 2, Sign = 3, Digit = 4, Letter = 5 };

// The base letter, lower-cased, of a letter: decompositions followed to their
// first character (é -> e, ǖ -> u), plus the few letters that have none.
char16_t baseLetter(char16_t c) {
    switch (c) {
    case 0x00F8:
    case 0x00D8:
        return u'o'; // ø
    case 0x0142:
    case 0x0141:
        return u'l'; // ł
    case 0x0111:
    case 0x0110:
        return u'd'; // đ
    default:
        break;
    }
    QChar ch(c);
    for (int guard = 0; guard < 4; ++guard) {
        const QChar::Decomposition tag = ch.decompositionTag();
        if (tag != QChar::Canonical && tag != QChar::Compat && tag != QChar::Font) break;
        const QString d = ch.decomposition();
        if (d.isEmpty() || d.at(0).isHighSurrogate() || !d.at(0).isLetter()) break;
        ch = d.at(0);
    }
    return ch.toLower().unicode();
}

struct Table {
    std::array<char16_t, 65536> weight{};
    // Letters that spell as two: their two weights.
    std::array<char16_t, 65536> first{};
    std::array<char16_t, 65536> second{};
};

Table buildTable() {
    Table t;
    std::vector<std::tuple<int, int, int>> keys; // class, sub-key, code
    keys.reserve(65536);
    for (int c = 0; c < 65536; ++c) {
        const QChar ch(static_cast<char16_t>(c));
        int cls;
        int sub = c;
        if (c == 9) {
            cls = Tab;
        } else if (c == 0x20 || c == 0xA0) {
            cls = Blank;
        } else if (ch.category() == QChar::Other_Control) {
            cls = Control;
        } else if (ch.category() == QChar::Number_DecimalDigit) {
            cls = Digit;
            sub = ch.digitValue();
        } else if (ch.isLetter() && !ch.isSurrogate()) {
            cls = Letter;
            sub = baseLetter(char16_t(c));
        } else {
            cls = Sign;
        }
        keys.emplace_back(cls, sub, c);
    }
    std::sort(keys.begin(), keys.end());
    char16_t rank = 0; // stays below kTwoWeights: far fewer classes than units
    int lastClass = -1, lastSub = -1;
    for (const auto& [cls, sub, code] : keys) {
        if (cls != lastClass || sub != lastSub) {
            ++rank;
            lastClass = cls;
            lastSub = sub;
        }
        t.weight[size_t(code)] = rank;
    }
    const auto expand = [&t](char16_t c, char16_t first, char16_t second) {
        t.first[c] = t.weight[first];
        t.second[c] = t.weight[second];
    };
    for (char16_t c : {char16_t(0x00DF), char16_t(0x1E9E)}) // ß, ẞ
        expand(c, u's', u's');
    expand(0x00E6, u'a', u'e'); // æ
    expand(0x00C6, u'a', u'e');
    expand(0x0153, u'o', u'e'); // œ
    expand(0x0152, u'o', u'e');
    for (int c = 0; c < 65536; ++c)
        if (t.first[size_t(c)]) t.weight[size_t(c)] = kTwoWeights;
    return t;
}

const Table& table() {
    static const Table t = buildTable();
    return t;
}

} // namespace

const SortWeightTable& sortWeightTable() {
    static const SortWeightTable view{table().weight.data(), table().first.data(), table().second.data()};
    return view;
}

QString SortWeights(QStringView text) {
    const Table& t = table();
    QString out(text.size() * 2, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype n = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        const char16_t w = t.weight[c];
        if (Q_UNLIKELY(w == kTwoWeights)) {
            o[n++] = t.first[c];
            o[n++] = t.second[c];
        } else {
            o[n++] = w;
        }
    }
    out.truncate(n);
    return out;
}

int SortKeyCompare(QStringView a, QStringView b) {
    const int primary = QStringView(SortWeights(a)).compare(SortWeights(b));
    if (primary != 0) return primary;
    return a.compare(b);
}
