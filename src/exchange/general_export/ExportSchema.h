#pragma once
// Export schemas (*.exp): the general export's settings in an INI-style file
// that this program and the Windows program both read. One writer, one reader.
#include <QString>
#include <QStringList>

#include <vector>

struct ExportSchemaField {
    QString caption; // as the field list shows it
    bool chosen = false;
};

struct ExportSchema {
    QString exportFile;
    QString remark;
    QString separator;
    QString filter;
    int age = 0; // position in the age list, 0..45
    QString surround;
    int umlauts = 0;    // check-box state 0, 1 or 2
    int lineBreaks = 0; // likewise
    std::vector<ExportSchemaField> fields;
    QString header;
    QString dataLine;
    QString footer;
};

// The key a field's caption has in [Feldauswahl]: cut to 199 characters,
// trailing blanks removed.
QString ExportSchemaFieldKey(const QString& caption);
// The file's whole text, CR LF after every line.
QString ExportSchemaText(const ExportSchema& schema);
// Writes the file whole; false, the old file kept, when it cannot.
bool ExportSchemaWrite(const QString& path, const ExportSchema& schema);
// Reads the file over `schema` (what the file lacks stays, as the dialog's
// settings do). False, and nothing changed, when it has no "SchemaID".
bool ExportSchemaRead(const QString& path, ExportSchema& schema);
