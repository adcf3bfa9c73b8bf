/*
 * Keeps at most one unfinished file in m_file, from open() until commit() or discard(); a null
 * m_file means closed, and writing or committing then throws.
 */
#include "exchange/general_export/ExportFileWriter.h"

#include "platform/Codec.h"
#include "platform/VbError.h"

#include <QFileInfo>

namespace {

constexpr int kBadFileNumber = 52;

} // namespace

void ExportFileWriter::open(const QString& path) {
    discard();
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) throw VbError(VbError::kPathNotFound, path);
    // Held locally until it is open, so a failed open leaves the writer closed.
    auto file = std::make_unique<SafeFile>(path);
    if (QFileInfo(path).isDir() || !file->open()) throw VbError(VbError::kPathFileAccess, path);
    m_file = std::move(file);
    m_path = path;
}

void ExportFileWriter::writeLine(const QString& text) {
    if (!m_file) throw VbError(kBadFileNumber, m_path);
    const QByteArray bytes = cp1252::encode(text) + "\r\n";
    if (m_file->write(bytes) != bytes.size()) throw VbError(VbError::kDiskFull, m_path);
}

void ExportFileWriter::commit() {
    if (!m_file) throw VbError(kBadFileNumber, m_path);
    // Moved out first: the writer is closed even when the commit fails, and a second commit throws
    // 52.
    const std::unique_ptr<SafeFile> file = std::move(m_file);
    if (!file->commit()) throw VbError(VbError::kPathFileAccess, m_path);
}

void ExportFileWriter::discard() {
    if (m_file) m_file->cancelWriting();
    m_file.reset();
}
