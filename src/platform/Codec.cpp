/*
 * Converts between UTF-16 text and Windows-1252 bytes through two lookup tables that are built
 * once and only read after that. decode and encode allocate a result of the largest size it can
 * need and leave the work to decodeInto and encodeInto, which write straight into a caller's
 * buffer. Asc and Chr are the single-character forms on the same tables.
 */
#include "Codec.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Both directions are filled in one loop, so they cannot drift apart: byte 0x80 gives U+20AC, and
// entry 0x20AC gives 0x80 back. The 256 characters are all different, so no entry overwrites
// another. U+0080 is the target of no byte and keeps the "?".
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::vector<unsigned char> fromUnicode; // 65536 entries, '?' where unmapped
    Tables() : fromUnicode(65536, '?') {
        for (int b = 0; b < 256; ++b) {
            char16_t u = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
            toUnicode[b] = u;
            fromUnicode[u] = static_cast<unsigned char>(b);
        }
    }
};

// Built at the first call; the language makes that initialisation happen once even when threads
// race for it.
const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

namespace cp1252 {

void decodeInto(const char* data, qsizetype size, QChar* out) {
    const auto& map = tables().toUnicode;
    const auto* src = reinterpret_cast<const unsigned char*>(data);
    // Plain ASCII, as nearly every block of a file is, widens without the
    // table: loops of a fixed count that the compiler runs many at a time.
    constexpr qsizetype kBlock = 16;
    qsizetype i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        // The OR of the 16 bytes reaches 0x80 as soon as one of them does, so a single umlaut
        // sends its whole block through the table.
        unsigned char high = 0;
        for (qsizetype k = 0; k < kBlock; ++k)
            high |= src[i + k];
        if (high < 0x80) {
            for (qsizetype k = 0; k < kBlock; ++k)
                out[i + k] = QChar(char16_t(src[i + k]));
            continue;
        }
        for (qsizetype k = 0; k < kBlock; ++k)
            out[i + k] = QChar(map[src[i + k]]);
    }
    // The last 0 to 15 bytes: of 40 bytes, two blocks take 32 and this loop takes 8.
    for (; i < size; ++i)
        out[i] = QChar(map[src[i]]);
}

QString decode(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    decodeInto(data, size, out.data());
    return out;
}

QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}

qsizetype encodeInto(const QString& text, char* out, bool* lacking) {
    const auto& map = tables().fromUnicode;
    const QChar* src = text.constData();
    qsizetype n = 0;
    bool unmapped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = src[i].unicode();
        // Nearly every character of a whole file: the same byte.
        if (u < 0x80) {
            out[n++] = static_cast<char>(u);
            continue;
        }
        // The length is tested before the next unit is read. A surrogate without its partner is
        // not skipped over and becomes one "?" by itself.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(src[i + 1].unicode()))
            ++i; // one character outside the code page, one "?"
        // Only "?" itself has the byte "?".
        const unsigned char b = map[u];
        // A real "?" in the text left through the ASCII branch above, so a "?" here means that the
        // character has no byte.
        unmapped |= b == '?';
        out[n++] = static_cast<char>(b);
    }
    if (lacking) *lacking = unmapped;
    return n;
}

QByteArray encode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    // Shorter than the text when it holds surrogate pairs: "a" and an emoji are three units but
    // two bytes.
    out.truncate(encodeInto(text, out.data()));
    return out;
}

int toByte(QChar c) {
    return tables().fromUnicode[c.unicode()];
}
QChar fromByte(unsigned char b) {
    return QChar(tables().toUnicode[b]);
}

} // namespace cp1252

int Asc(const QString& s) {
    return s.isEmpty() ? 0 : cp1252::toByte(s.at(0));
}

// The mask keeps the table index in range: 321 gives the character of 65, "A".
QString Chr(int code) {
    return QString(cp1252::fromByte(static_cast<unsigned char>(code & 0xFF)));
}
