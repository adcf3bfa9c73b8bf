#pragma once
// The INI form of a vCard file for one import: created exclusively under a
// fresh name in the per-user temp folder (a name that is taken is never used)
// and deleted when the import ends, however it ends.
#include <QString>

class VcardConversionFile {
public:
    VcardConversionFile() = default;
    ~VcardConversionFile();
    VcardConversionFile(const VcardConversionFile&) = delete;
    VcardConversionFile& operator=(const VcardConversionFile&) = delete;

    // Writes the text (Windows-1252); false when no file could be made.
    bool create(const QString& text);
    QString path() const { return m_path; }

private:
    QString m_path;
};
