#include "env/ini/IniInPlace.h"

#include <unistd.h>

namespace inifile {

namespace {

// A disk writes whole sectors of this size at least: a change within one is
// never found half made.
constexpr qint64 kSectorSize = 512;
// A write within one page of the system's cache is never found half made by
// a reader, nor left half made by the writer being killed.
constexpr qint64 kPageSize = 4096;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

bool changeFitsInPlace(const QByteArray& before, const QByteArray& after, qsizetype& first, qsizetype& last) {
    if (before.size() != after.size() || before == after) return false;
    first = -1;
    qsizetype lineFirst = -1, lineLast = -1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const bool differs = before[i] != after[i];
        if (differs && (isLineEnd(before[i]) || isLineEnd(after[i]))) return false;
        if (isLineEnd(before[i])) {
            lineFirst = -1;
            continue;
        }
        if (!differs) continue;
        if (lineFirst < 0) lineFirst = i;
        lineLast = i;
        if (lineFirst / kSectorSize != lineLast / kSectorSize) return false;
        if (first < 0) first = i;
        last = i;
    }
    return first >= 0 && first / kPageSize == last / kPageSize;
}

bool overwriteInPlace(const QString& path, const QByteArray& before, const QByteArray& after,
                      std::unique_ptr<QFile>* kept) {
    qsizetype first = 0, last = 0;
    if (!changeFitsInPlace(before, after, first, last)) return false;
    std::unique_ptr<QFile> own;
    std::unique_ptr<QFile>& file = kept ? *kept : own;
    if (!file) {
        auto f = std::make_unique<QFile>(path);
        if (!f->open(QIODevice::ReadWrite | QIODevice::Unbuffered) || f->size() != before.size())
            return false;
        file = std::move(f);
    }
    const qint64 n = last - first + 1;
    return ::pwrite(file->handle(), after.constData() + first, std::size_t(n), off_t(first)) == n;
}

} // namespace inifile
