#pragma once
// The rules of the list import without its window: how a line of the file is
// cut into columns, how the column assignment is stored, and how the values
// of a line become a record line.
#include "records/RecordLine.h"

#include <QString>
#include <QStringList>

#include <array>

// The columns of a file line that can be imported.
constexpr int ListImportColumnCount = 24;
using ListImportTargets = std::array<int, ListImportColumnCount>; // list positions 0..36

struct ListImportOptions {
    QString separator = QStringLiteral("{Tab}"); // as the box shows it
    QString filter;                              // characters removed from a line
    bool asciiToAnsi = false;                    // DOS umlauts to Windows
    bool trim = false;                           // blanks at both ends of a value
};

// "{Tab}" TAB, "{LF}" line feed, otherwise the first character; ";" for "".
QChar ListImportSeparator(const QString& text);
// The 24 column values of a line as the preview shows them.
QStringList ListImportColumns(const QString& line, const ListImportOptions& options);
// The lines of a file's text: a line ends at CR or CR LF (a lone LF stays in
// its line); lines holding only blanks are left out.
QStringList ListImportLines(const QString& text);

// Column n on field n, the assignment "&Zurücksetzen" gives.
ListImportTargets ListImportTargetsReset();
// "001.002. ..." : the list position of each column, three digits and ".".
QString ListImportFelderFormat(const ListImportTargets& targets);
// The stored form read over `targets`: a missing or non-numeric group gives
// 0, a value beyond 0..36 leaves its column; an empty text changes nothing.
ListImportTargets ListImportFelderParse(const QString& stored, ListImportTargets targets);

// The fields of the record for one line's values: the lowest column with a
// value wins a field; the dates get `today` when empty. The index is left to
// the caller (ListImportNeedsIndex).
RecordFieldArray ListImportFields(const QStringList& columns, const ListImportTargets& targets,
                                  const QString& today);
// The value the index field gets from the columns (the lowest column on it with a value).
QString ListImportIndexValue(const QStringList& columns, const ListImportTargets& targets);
// Whether an index is no number above 0 and so needs a fresh one.
bool ListImportNeedsIndex(const QString& index);
