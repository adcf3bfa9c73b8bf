#pragma once
// Whole text files in Windows-1252. Reading ends a line at CR LF, a lone CR or
// a lone LF; writing always ends lines with CR LF.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class SafeFile;

namespace textfile {

// Throws VbError on failure (kPathNotFound, kFileNotFound, kPermissionDenied,
// kPathFileAccess; kDeviceIoError or kDiskFull while reading or writing).
QString readAll(const QString& path);
// The file's bytes as they are, for readers that take a few columns of a
// large file and decode only those.
QByteArray readBytes(const QString& path);
QStringList readLines(const QString& path);
// Splits decoded text into lines the way readLines does: a line ends at CR
// LF, a lone CR or a lone LF; a last line without an end counts too. With
// endLengths, the length of each line's end (2, 1, or 0 for the last line
// without one).
QStringList splitLines(const QString& text, QList<int>* endLengths = nullptr);
// Where the line that starts at `start` ends: the index of its CR, LF or CR
// LF and the length of that end; the text's size and 0 for a last line
// without one. The one rule of line ends that every reader follows.
std::pair<qsizetype, int> lineEndAt(const QString& text, qsizetype start);
// The same rule on undecoded Windows-1252 bytes.
std::pair<qsizetype, int> lineEndAt(QByteArrayView bytes, qsizetype start);
// Each line of the file's bytes, without its end, in order, as lineEndAt
// divides them; read a piece at a time, for a reader of a large file that
// keeps little of it. A line's bytes are valid only during its call. Throws
// as readBytes does.
void readByteLines(const QString& path, const std::function<void(QByteArrayView line)>& line);

// Writes through a temporary file renamed into place: the old file is either
// untouched or wholly replaced. Every line gets CR LF.
void writeLines(const QString& path, const QStringList& lines);
void writeAll(const QString& path, const QString& text);
// The same for bytes already in the code page, for a writer that puts a
// large file together from the bytes of another.
void writeBytes(const QString& path, const QByteArray& bytes);
// writeBytes in two steps: the bytes go to a new file beside the old one and
// on their way to the disk at once; commit() waits for them and puts the
// file in place, so that work done between the two overlaps the disk's. The
// old file stays as it is until then, and when commit() is never called.
class BytesFile {
public:
    BytesFile(const QString& path, const QByteArray& bytes);
    ~BytesFile();
    BytesFile(const BytesFile&) = delete;
    BytesFile& operator=(const BytesFile&) = delete;
    void commit();

private:
    QString m_path;
    std::unique_ptr<SafeFile> m_file;
};
void appendLine(const QString& path, const QString& line);

} // namespace textfile
