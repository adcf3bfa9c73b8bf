#pragma once
// Windows-1252, the code page of every address file, INI and log the users
// already have. Our own table so that every byte round-trips: the five bytes
// the code page leaves unassigned map to U+0081, U+008D, U+008F, U+0090, U+009D.
#include <QByteArray>
#include <QString>

namespace cp1252 {

QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);
// The same into `size` characters the caller holds, for a reader that puts
// the columns of thousands of lines together without a text per column.
void decodeInto(const char* data, qsizetype size, QChar* out);
// Characters the code page lacks become "?" (a surrogate pair counts as one).
QByteArray encode(const QString& text);
// The same into `out`, which has room for text.size() bytes, for a writer
// that puts thousands of lines into one buffer; returns how many bytes it
// wrote. `lacking`, when given, tells whether a character became "?".
qsizetype encodeInto(const QString& text, char* out, bool* lacking = nullptr);

// Windows-1252 code of one character, or 63 ("?") when it has none.
int toByte(QChar c);
QChar fromByte(unsigned char b);

} // namespace cp1252

// The runtime's Asc/Chr work on Windows-1252 codes (° = 176, € = 128).
int Asc(const QString& s); // code of the first character; 0 for an empty text
QString Chr(int code);     // code 0..255
