#pragma once
// A whole text file as one text, in Windows-1252, line ends as they are.
#include <QString>

// The file's content; "" when there is no such file. Other failures throw VbError.
QString TextFileRead(const QString& path);
// Creates or replaces the file with exactly `text` (no line break added) and
// returns the text. Failures throw VbError; the old file then stays as it was.
QString TextFileWrite(const QString& path, const QString& text);
