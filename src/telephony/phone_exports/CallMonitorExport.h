#pragma once
// The number file of the ISDN call monitor: one line "<digits>;<name>;0" for
// every number of every address that no line of the file begins with yet.
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The numbers the lines of the file already name: the text before a line's
// first ";".
QSet<QString> CallMonitorNumbersPresent(const QStringList& fileLines);
// The lines to add for the record lines, in list and field order; `present`
// gains every number added, so each is added once.
QStringList CallMonitorNewLines(const QStringList& records, const QString& fileTitle, QSet<QString>& present,
                                const std::function<void(int index)>& afterAddress = {});
// The file's bytes with the new lines appended (a last line without its end
// gets one first); with none, the old bytes as they are.
QByteArray CallMonitorAppended(const QByteArray& old, const QStringList& newLines);
