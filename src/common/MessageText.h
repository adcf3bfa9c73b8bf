#pragma once
#include <QString>

// "~" -> line break, "^t" -> TAB, "{datum}" -> today's date, "´" -> "»" and "«" in turn.
QString MsgTextFormat(const QString& text);
QString ReplaceAll(const QString& text, const QString& find, const QString& with);
