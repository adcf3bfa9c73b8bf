#pragma once
#include <QString>

// "~" -> line break, "^t" -> TAB, "{datum}" -> today's date, "´" -> "»" and "«" in turn.
QString MsgTextFormat(const QString& text);
QString ReplaceAll(const QString& text, const QString& find, const QString& with);

// The case-sensitive twin of ReplaceAll.
QString ReplaceAllExact(const QString& text, const QString& find, const QString& with);

// While three line breaks stand in a row, make them two (256 passes at most):
// no more than one empty line in a row.
QString EmptyLinesCollapse(const QString& text);
