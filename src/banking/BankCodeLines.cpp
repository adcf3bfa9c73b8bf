#include "banking/BankCodeLines.h"

#include "common/TextHelpers.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The bank's name: columns 10 to 59.
constexpr qsizetype kNameColumns = 50;
constexpr qsizetype kCodeColumns = 8;

// Compared here, not through the library: a code of eight bytes is compared
// with the one before for every line of the file, as one word where both
// have eight.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    if (a.size() == 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data(), 8);
        std::memcpy(&y, b.data(), 8);
        return x == y;
    }
    return std::equal(a.begin(), a.end(), b.begin());
}

// Whether `a` comes before `b` byte by byte, as memcmp orders them.
bool bytesBefore(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const int order = n ? std::memcmp(a.data(), b.data(), std::size_t(n)) : 0;
    return order != 0 ? order < 0 : a.size() < b.size();
}

// The bank's name for the catalogue into `out`, which has room for the
// name's columns; answers its length.
qsizetype bankNameInto(QByteArrayView code, QByteArrayView field, QChar* out) {
    static const QString citibank = QStringLiteral("Citibank Privatkunden");
    static const QString westbank = QStringLiteral("Vereins- und Westbank");
    const QString* fixed = sameBytes(code, "30020900")   ? &citibank
                           : sameBytes(code, "20030000") ? &westbank
                                                         : nullptr;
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

} // namespace

BankCodeLines::BankCodeLines(const QString& path) {
    // The central bank's file holds some 3,500 banks; more grow as usual.
    m_banks.reserve(4096);
    m_entries.reserve(4096 * 13);
    textfile::readByteLines(path, [this](QByteArrayView line) {
        // A branch under the code before, as most lines are, is passed over
        // at once; so is a blank line that would match it (it is passed over
        // anyway).
        if (line.size() >= kCodeColumns && m_lastSize == kCodeColumns &&
            sameBytes(line.first(kCodeColumns), QByteArrayView(m_last, kCodeColumns)))
            return;
        add(line);
    });
}

QChar* BankCodeLines::room(qsizetype size) {
    if (size > m_freeSize) {
        constexpr qsizetype kBlock = 16384;
        m_freeSize = std::max(size, kBlock);
        // Plain code units: every character is written before it is read.
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(std::size_t(m_freeSize)));
        m_free = reinterpret_cast<QChar*>(m_blocks.back().get());
    }
    return m_free;
}

void BankCodeLines::add(QByteArrayView line) {
    if (blankLine(line)) return;
    const QByteArrayView code = line.first(std::min(kCodeColumns, line.size()));
    const QByteArrayView last(m_last, m_lastSize);
    if (sameBytes(code, last)) return;
    m_ascending = m_ascending && bytesBefore(last, code);
    std::copy(code.cbegin(), code.cend(), m_last);
    m_lastSize = code.size();
    // One append of the whole line: thousands of banks.
    const QByteArrayView method = columns(line, 150, 2);
    std::array<char, kCodeColumns + 1 + 2 + 2> entry;
    char* at = std::copy(code.cbegin(), code.cend(), entry.data());
    *at++ = ' ';
    at = std::copy(method.cbegin(), method.cend(), at);
    *at++ = '\r';
    *at++ = '\n';
    m_entries.insert(m_entries.end(), entry.data(), at);
    // Decoded and shortened while the line is at hand, into characters that
    // stay where they are: the bank's texts are views of them at once.
    const QByteArrayView name = columns(line, 9, kNameColumns);
    QChar* const chars = room(code.size() + kNameColumns);
    cp1252::decodeInto(code.data(), code.size(), chars);
    const qsizetype nameSize = bankNameInto(code, name, chars + code.size());
    const qsizetype used = code.size() + nameSize;
    m_free += used;
    m_freeSize -= used;
    m_banks.push_back(
        {QString::fromRawData(chars, code.size()), QString::fromRawData(chars + code.size(), nameSize)});
}
