#pragma once
// The search box's search in its least form: the first address whose line
// holds the text, ignoring case, becomes the current and only marked one.
#include <QString>

class RecordList;

// Returns the index found, -1 when none (the list is left as it was). With
// `lettersOnly` (the box "Suche ohne Sonderzeichen") only letters and digits
// of both sides are compared.
int QuickSearchSelect(RecordList& list, const QString& text, bool lettersOnly = false);
