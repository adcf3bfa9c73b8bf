#pragma once
// Comparisons that ignore case lower-case both sides one character for one,
// so a position found in the folded text is the same position in the original.
#include <QString>

QString foldCase(const QString& text);
QString upperCase(const QString& text);
// 0-based position of `needle` in `haystack` from `from` on, ignoring case; -1 when absent.
qsizetype indexOfIgnoringCase(const QString& haystack, const QString& needle, qsizetype from = 0);
