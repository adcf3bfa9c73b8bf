#pragma once
// Our own versions of the small text, number and date helpers that the
// program expects of the helper library it was written against (counting and
// matching in text, whole-number limits, factorials, day numbers).
#include <QString>

// The text with its blanks removed.
QString Compact(const QString& text);
// How often `search` occurs in the text, counted without overlaps; 0 for an
// empty search text.
int InCount(const QString& text, const QString& search);
// The Windows-1252 code of the last character of the text; 0 for an empty
// text. (A text that ends in the failure mark "%" reports 37.)
int ASCII(const QString& text);
// `text` starts with an opening bracket "(": the position, counted from that
// bracket as 1, of the ")" that closes it; 0 when it has no partner or the
// text does not start with "(".
int PMatch(const QString& text);
int MinInt(int a, int b);
int MaxInt(int a, int b);
// n! for n from 0 to 170 (larger ones do not fit a double); 0 outside.
double Factorial(int n);
// The 1-based position of the last occurrence of `search` that begins at or
// before `start`; 0 when there is none.
int QInstrB(int start, const QString& text, const QString& search);
// The day number of a date written month-day-year ("12-17-2026"), counted
// from 30.12.1899 as the runtime's dates; 0 when the text is no such date.
int Date2Num(const QString& monthDayYear);
