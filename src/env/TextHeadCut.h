#pragma once
#include <QString>

// The head of `text` up to a delimiter, at least n-1 characters (n clamped to
// 3..99). An empty delimiter set means blank , . ; | ( ) [ ] + - * / TAB LF CR
// and the double quote. A head mostly in capitals is name-capitalised; trailing
// " .,;:+-*/" and blanks are removed.
QString TextHeadCut(const QString& text, int length, const QString& delimiters = {});
