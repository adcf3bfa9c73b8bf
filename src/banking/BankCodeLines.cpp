#include "banking/BankCodeLines.h"

#include "common/TextHelpers.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <array>
#include <thread>

namespace {

// The bank's name: columns 10 to 59.
constexpr qsizetype kNameColumns = 50;

// The bank's name for the catalogue into `out`, which has room for the
// name's columns; answers its length.
qsizetype bankNameInto(QByteArrayView code, QStringView field, QChar* out) {
    static const QString citibank = QStringLiteral("Citibank Privatkunden");
    static const QString westbank = QStringLiteral("Vereins- und Westbank");
    const QString* fixed = code == "30020900" ? &citibank : code == "20030000" ? &westbank : nullptr;
    if (!fixed) return BankNameShortenInto(field, out);
    std::copy(fixed->cbegin(), fixed->cend(), out);
    return fixed->size();
}

// A line of the input that holds nothing but blanks, as a trimmed text would
// show it.
bool blankLine(QByteArrayView line) {
    return std::all_of(line.begin(), line.end(), [](char b) {
        const auto byte = static_cast<unsigned char>(b);
        // ASCII, as the first byte of nearly every line is, needs no table.
        if (byte < 0x80) return QChar::isSpace(byte);
        return cp1252::fromByte(byte).isSpace();
    });
}

// Characters `from` to `from` + `count` of a line; shorter or empty when the
// line ends before. Bytes and characters count alike in the code page.
QByteArrayView columns(QByteArrayView line, qsizetype from, qsizetype count) {
    if (from >= line.size()) return {};
    return line.sliced(from, std::min(count, line.size() - from));
}

// Where the first line that starts at `at` or later starts, as reading the
// whole input from its start divides it.
qsizetype lineStartFrom(QByteArrayView input, qsizetype at) {
    if (at <= 0) return 0;
    if (at >= input.size()) return input.size();
    // The LF of a CR LF ends no line but is found as one that does: either
    // way the next line starts behind it.
    const auto [end, length] = textfile::lineEndAt(input, at);
    return length == 0 ? input.size() : end + length;
}

struct Found {
    QByteArrayView code, method;
    qsizetype codeAt, nameAt, nameSize;
};

// One piece of the input, from a line's start to another's.
struct Part {
    qsizetype from = 0, to = 0;
    std::vector<Found> found;
    std::vector<QChar> chars;
    // The code of the piece's last line that is not blank.
    QByteArrayView last;
};

void search(QByteArrayView input, Part& part) {
    for (qsizetype start = part.from; start < part.to;) {
        const auto [end, length] = textfile::lineEndAt(input, start);
        const QByteArrayView line = input.sliced(start, end - start);
        start = end + (length == 0 ? 1 : length);
        if (blankLine(line)) continue;
        const QByteArrayView code = line.first(std::min<qsizetype>(8, line.size()));
        if (code == part.last) continue;
        part.last = code;
        // Decoded and shortened while the line is at hand.
        const QByteArrayView name = columns(line, 9, kNameColumns);
        const qsizetype codeAt = qsizetype(part.chars.size());
        const qsizetype nameAt = codeAt + code.size();
        part.chars.resize(std::size_t(nameAt + kNameColumns));
        cp1252::decodeInto(code.data(), code.size(), part.chars.data() + codeAt);
        std::array<QChar, kNameColumns> decoded;
        cp1252::decodeInto(name.data(), name.size(), decoded.data());
        const qsizetype nameSize =
            bankNameInto(code, QStringView(decoded.data(), name.size()), part.chars.data() + nameAt);
        part.chars.resize(std::size_t(nameAt + nameSize));
        part.found.push_back({code, columns(line, 150, 2), codeAt, nameAt, nameSize});
    }
}

} // namespace

BankCodeLines::BankCodeLines(QByteArrayView input, int parts) {
    std::vector<Part> pieces(std::size_t(std::max(parts, 1)));
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        pieces[k].from = std::max(
            pieces[k - 1].from, lineStartFrom(input, input.size() * qsizetype(k) / qsizetype(pieces.size())));
        pieces[k - 1].to = pieces[k].from;
    }
    pieces.back().to = input.size();
    {
        std::vector<std::jthread> others;
        for (std::size_t k = 1; k < pieces.size(); ++k)
            others.emplace_back([&input, &piece = pieces[k]] { search(input, piece); });
        search(input, pieces.front());
    }
    std::size_t total = 0;
    for (const Part& piece : pieces)
        total += piece.found.size();
    m_banks.reserve(total);
    // A piece's first line belongs to the bank before it when it carries
    // the code of the last line before the piece.
    QByteArrayView last;
    for (Part& piece : pieces) {
        const QChar* chars = piece.chars.data();
        for (std::size_t i = 0; i < piece.found.size(); ++i) {
            const Found& f = piece.found[i];
            if (i == 0 && f.code == last) continue;
            m_ascending = m_ascending && (m_banks.empty() || m_banks.back().code.compare(f.code) < 0);
            m_banks.push_back({f.code, f.method, QString::fromRawData(chars + f.codeAt, f.code.size()),
                               QString::fromRawData(chars + f.nameAt, f.nameSize)});
        }
        if (!piece.last.isEmpty()) last = piece.last;
        m_chars.push_back(std::move(piece.chars));
    }
}
