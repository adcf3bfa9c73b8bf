#pragma once
// The general variables of a text. Least form until the placeholder engine
// comes: "{Nichts}" (the empty text), "{Tab}", "{CR}", "{LF}", "{CRLF}" and
// today's date as "{jjjj-mm-tt}", "{tt.mm.jjjj}"; names ignore case, any other
// placeholder stays as it is.
#include <QString>

QString VariablesExpand(const QString& text);
