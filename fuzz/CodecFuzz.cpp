// The Windows-1252 codec: every byte string decodes and encodes back to
// itself, and any text encodes to one byte per character.
#include "FuzzSupport.h"

#include "platform/Codec.h"

#include <cstring>

using fuzz::invariant;

// Runs the input through the codec twice. First it is taken as single bytes, where decode, encode,
// fromByte, toByte and Asc(Chr()) must agree on each one. Then it is taken as raw UTF-16 units,
// where the first encoding may lose characters but a second round may not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString text = cp1252::decode(bytes);
    invariant(text.size() == bytes.size(), "one character per byte");
    invariant(cp1252::encode(text) == bytes, "decode then encode is the identity");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        invariant(cp1252::fromByte(b) == text[i], "fromByte agrees with decode");
        invariant(cp1252::toByte(text[i]) == b, "toByte agrees with encode");
        invariant(Asc(Chr(b)) == b, "Asc(Chr(code)) is the code");
    }

    // The same bytes as UTF-16 units: any text, lone surrogates included.
    QString any(qsizetype(size / 2), Qt::Uninitialized);
    // An odd last byte is left out: 5 bytes give 2 units, so 4 bytes are copied.
    std::memcpy(any.data(), data, (size / 2) * 2);
    const QByteArray encoded = cp1252::encode(any);
    invariant(encoded.size() <= any.size(), "no more bytes than characters");
    const QString back = cp1252::decode(encoded);
    invariant(cp1252::encode(back) == encoded, "an encoded text decodes and encodes to itself");
    qsizetype j = 0;
    for (qsizetype i = 0; i < any.size(); ++i, ++j) {
        const bool pair = any[i].isHighSurrogate() && i + 1 < any.size() && any[i + 1].isLowSurrogate();
        // A real "?" and a character whose byte is "?" are both expected back as "?". The units
        // D83D DE00 0041 give "?A", with i ending at 3 and j at 2.
        const QChar expected = pair ? QChar(u'?') : cp1252::toByte(any[i]) == '?' ? QChar(u'?') : any[i];
        invariant(j < back.size() && back[j] == expected, "each character stays or becomes one \"?\"");
        if (pair) ++i;
    }
    invariant(j == back.size(), "a surrogate pair is one character");
    return 0;
}
