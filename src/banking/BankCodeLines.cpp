#include "banking/BankCodeLines.h"

#include "common/TextHelpers.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <array>

namespace {

// The bank's name: columns 10 to 59.
constexpr qsizetype kNameColumns = 50;
constexpr qsizetype kCodeColumns = 8;

// Compared here, not through the library: a code of eight bytes is compared
// with the one before for every line of the file.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Whether `a` comes before `b` byte by byte, as memcmp orders them.
bool bytesBefore(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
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
    std::vector<Place> places;
    textfile::readByteLines(path, [&](QByteArrayView line) { add(line, places); });
    // The views once the characters are all there and stay where they are.
    m_banks.reserve(places.size());
    const QChar* chars = m_chars.constData();
    for (const Place& p : places)
        m_banks.push_back({QString::fromRawData(chars + p.codeAt, p.codeSize),
                           QString::fromRawData(chars + p.nameAt, p.nameSize)});
}

void BankCodeLines::add(QByteArrayView line, std::vector<Place>& places) {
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
    m_entries.append(entry.data(), at - entry.data());
    // Decoded and shortened while the line is at hand; the characters grow
    // without being cleared first.
    const QByteArrayView name = columns(line, 9, kNameColumns);
    const qsizetype codeAt = m_chars.size();
    const qsizetype nameAt = codeAt + code.size();
    m_chars.resize(nameAt + kNameColumns);
    QChar* chars = m_chars.data();
    cp1252::decodeInto(code.data(), code.size(), chars + codeAt);
    const qsizetype nameSize = bankNameInto(code, name, chars + nameAt);
    m_chars.resize(nameAt + nameSize);
    places.push_back({codeAt, code.size(), nameAt, nameSize});
}
