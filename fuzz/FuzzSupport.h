#pragma once
// What the fuzz targets share. A broken invariant aborts, so that libFuzzer
// reports it as a crash and keeps the input; the program's own error type is
// an answer, not a find, and each target catches it where the code may raise it.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fuzz {

inline void invariant(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Text typed by a user or passed on a command line.
inline QString utf8(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The first line (a pattern or mask, which seldom holds a line end) and the
// rest (the text it is applied to, which may hold any).
inline std::pair<QString, QString> firstLineAndRest(const QString& text) {
    const qsizetype lf = text.indexOf(u'\n');
    if (lf < 0) return {text, QString()};
    return {text.left(lf), text.mid(lf + 1)};
}

} // namespace fuzz
