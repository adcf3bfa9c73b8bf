#pragma once
// The mail-merge data file: a header line of the 36 field captions, then one
// line per record with every TAB of the record line replaced by the
// separator. Peers read this format: no quoting, "°°" line breaks stay.
#include <QString>
#include <QStringList>

#include <vector>

// Writes the file from the main window's captions and record list; with
// onlySelected only the marked rows. False when the file could not be written
// (it then stays as it was).
bool AddressListExport(const QString& filePath, const QString& separator, bool onlySelected);

// The same from given captions, lines and marks (marks may be empty when
// onlySelected is false).
bool AddressListExportLines(const QString& filePath, QString separator, const QStringList& captions,
                            const QStringList& lines, const std::vector<bool>& marks, bool onlySelected);
