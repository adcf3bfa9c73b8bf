#pragma once
// The general export's output file, written line by line but put in place
// whole: until commit() the old file stays as it was, and a file that could
// not be written in full never takes its place.
#include "platform/SafeFile.h"
#include <QString>

#include <memory>

class ExportFileWriter {
public:
    // Opens a fresh temporary file beside `path`; throws VbError 76 when the
    // folder is missing, 75 when the file cannot be made.
    void open(const QString& path);
    bool isOpen() const { return bool(m_file); }
    // One line in Windows-1252 with CR LF; throws VbError 52 while no file is open.
    void writeLine(const QString& text);
    // Puts the new file in place; throws VbError 75, the old file kept, when
    // anything of it could not be written.
    void commit();
    // Drops what was written; the old file stays.
    void discard();

private:
    std::unique_ptr<SafeFile> m_file;
    QString m_path;
};
