#pragma once
// The recently used files of a kind ("Main" address files, "Maske" masks).
#include <QString>

// Puts the entry at the top of the list of that kind and rebuilds its menu;
// an empty entry only rebuilds. Least form: nothing is kept yet.
void RecentMenuUpdate(const QString& entry, const QString& kind);
