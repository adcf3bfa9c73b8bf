#pragma once
// "{@Tab<n>}" (any case) moves what follows it to column n + 1 of its line: the
// line's text before it, without trailing blanks, is filled up with blanks to
// n characters (a longer one is left as it is) and the placeholder goes. Only
// 3 < n < 999 counts; any other stays in the text.
#include <QString>

QString TabStopsApply(const QString& text);
