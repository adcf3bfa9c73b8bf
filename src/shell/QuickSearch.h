#pragma once
// The search box's search in its least form: the first address whose line
// holds the text, ignoring case, becomes the current and only marked one.
#include <QString>

class RecordList;

// Returns the index found, -1 when none (the list is left as it was).
int QuickSearchSelect(RecordList& list, const QString& text);
