#include "TextFile.h"

#include "Codec.h"
#include "SafeFile.h"
#include "VbError.h"

#include <QFile>
#include <QFileInfo>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include <algorithm>

namespace textfile {

namespace {

[[noreturn]] void raiseOpenError(QFileDevice::FileError error, const QString& path, bool forWrite = false) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).exists()) throw VbError(VbError::kPathNotFound, path);
    if (!forWrite && !QFileInfo::exists(path)) throw VbError(VbError::kFileNotFound, path);
    if (error == QFileDevice::PermissionsError) throw VbError(VbError::kPermissionDenied, path);
    throw VbError(VbError::kPathFileAccess, path);
}

} // namespace

QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raiseOpenError(f.error(), path);
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw VbError(VbError::kDeviceIoError, path);
    return bytes;
}

QString readAll(const QString& path) {
    return cp1252::decode(readBytes(path));
}

namespace {

// A line ends at CR LF, at a lone CR (as older Mac programs and some exports
// write) or at a lone LF, as the runtime's line input reads it. Two
// vectorised searches are cheaper than looking at every character. The same
// rule holds for undecoded bytes: CR and LF are one byte in the code page.
std::pair<qsizetype, int> lineEndIn(QStringView text, qsizetype start, char16_t cr, char16_t lf) {
    qsizetype lfAt = text.indexOf(lf, start);
    if (lfAt < 0) lfAt = text.size();
    const qsizetype crAt = text.sliced(start, lfAt - start).indexOf(cr);
    if (crAt >= 0) {
        const qsizetype at = start + crAt;
        // lfAt is the text's size when no LF follows: a CR at the very end is a lone CR.
        return {at, at + 1 == lfAt && lfAt < text.size() ? 2 : 1};
    }
    return {lfAt, lfAt < text.size() ? 1 : 0};
}

} // namespace

std::pair<qsizetype, int> lineEndAt(const QString& text, qsizetype start) {
    return lineEndIn(QStringView(text), start, u'\r', u'\n');
}

namespace {

// The first CR or LF from `from` on, else `end`: one pass for both, sixteen
// bytes at a time where the processor has the instructions, as a reader of a
// whole file of bytes asks for every line's end.
const char* firstLineBreak(const char* from, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; end - from >= 16; from += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
        if (found != 0) return from + __builtin_ctz(unsigned(found));
    }
#endif
    for (; from < end; ++from)
        if (*from == '\r' || *from == '\n') return from;
    return end;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same thirty-two bytes at a time, on processors that have the wider
// instructions; the rest as above.
__attribute__((target("avx2"))) const char* firstLineBreakWide(const char* from, const char* end) {
    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    for (; end - from >= 32; from += 32) {
        const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        const auto found = unsigned(_mm256_movemask_epi8(
            _mm256_or_si256(_mm256_cmpeq_epi8(chunk, cr), _mm256_cmpeq_epi8(chunk, lf))));
        if (found != 0) return from + __builtin_ctz(found);
    }
    return firstLineBreak(from, end);
}
#endif

// The search for this processor, chosen once.
using BreakSearch = const char* (*)(const char* from, const char* end);
BreakSearch breakSearch() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const BreakSearch search = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0 ? &firstLineBreakWide : &firstLineBreak;
    }();
    return search;
#else
    return &firstLineBreak;
#endif
}

std::pair<qsizetype, int> lineEndWith(BreakSearch search, QByteArrayView bytes, qsizetype start) {
    const qsizetype size = bytes.size();
    if (start >= size) return {size, 0};
    const char* data = bytes.data();
    const qsizetype at = search(data + start, data + size) - data;
    if (at == size) return {size, 0};
    if (data[at] == '\n') return {at, 1};
    return {at, at + 1 < size && data[at + 1] == '\n' ? 2 : 1};
}

} // namespace

std::pair<qsizetype, int> lineEndAt(QByteArrayView bytes, qsizetype start) {
    return lineEndWith(breakSearch(), bytes, start);
}

void readByteLines(const QString& path, const std::function<void(QByteArrayView line)>& line) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raiseOpenError(f.error(), path);
    // A piece that stays in the processor's cache while its lines are read.
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    qsizetype held = 0;
    const BreakSearch search = breakSearch();
    for (;;) {
        // A line longer than the buffer: the buffer grows.
        if (held == buffer.size()) buffer.resize(buffer.size() * 2);
        const qint64 got = f.read(buffer.data() + held, buffer.size() - held);
        if (got < 0) throw VbError(VbError::kDeviceIoError, path);
        const bool end = got == 0;
        const QByteArrayView bytes(buffer.constData(), held + got);
        qsizetype start = 0;
        while (start < bytes.size()) {
            const auto [lineEnd, length] = lineEndWith(search, bytes, start);
            // A line whose end has not been read, or a CR that may be the
            // first half of a CR LF, waits for the next piece.
            if (!end &&
                (length == 0 || (length == 1 && bytes[lineEnd] == '\r' && lineEnd + 1 == bytes.size())))
                break;
            line(bytes.sliced(start, lineEnd - start));
            start = lineEnd + (length == 0 ? 1 : length);
        }
        if (end) break;
        held = bytes.size() - start;
        std::copy(buffer.cbegin() + start, buffer.cbegin() + start + held, buffer.begin());
    }
}

QStringList splitLines(const QString& text, QList<int>* endLengths) {
    QStringList lines;
    if (endLengths) endLengths->clear();
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [end, length] = lineEndAt(text, start);
        lines.append(text.mid(start, end - start));
        if (endLengths) endLengths->append(length);
        start = end + (length == 0 ? 1 : length);
    }
    return lines;
}

QStringList readLines(const QString& path) {
    return splitLines(readAll(path));
}

void writeAll(const QString& path, const QString& text) {
    writeBytes(path, cp1252::encode(text));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    BytesFile(path, bytes).commit();
}

BytesFile::BytesFile(const QString& path, const QByteArray& bytes)
    : m_path(path), m_file(std::make_unique<SafeFile>(path)) {
    if (!m_file->open()) raiseOpenError(m_file->openError(), path, true);
    if (m_file->write(bytes) != bytes.size() || !m_file->flushAndStartSync())
        throw VbError(VbError::kDiskFull, path);
}

// An uncommitted file is dropped with its SafeFile.
BytesFile::~BytesFile() = default;

void BytesFile::commit() {
    const std::unique_ptr<SafeFile> file = std::move(m_file);
    if (!file || !file->commit()) throw VbError(VbError::kPathFileAccess, m_path);
}

void writeLines(const QString& path, const QStringList& lines) {
    QString text;
    qsizetype total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    for (const auto& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    writeAll(path, text);
}

void appendLine(const QString& path, const QString& line) {
    QFile f(path);
    // Unbuffered: a failed write keeps nothing back that a later close
    // would still put behind the cut.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        raiseOpenError(f.error(), path, true);
    const qint64 before = f.size();
    const QByteArray bytes = cp1252::encode(line) + "\r\n";
    if (f.write(bytes) != bytes.size()) {
        // A line is appended whole or not at all: what part of it reached
        // the file is cut off again, so that a log never ends in half a line.
        f.resize(before);
        throw VbError(VbError::kDiskFull, path);
    }
}

} // namespace textfile
