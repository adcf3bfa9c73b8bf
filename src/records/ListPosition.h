#pragma once
// The address each user was last on in each address file, kept in the family
// INI under "User_<user>_<file name without extension>_Pos".
#include <QString>

QString ListPositionKey(const QString& userName, const QString& dataFilePath);
// The list index to select for a stored text and a list of `count` items.
int ListPositionClamp(const QString& storedValue, int count);

// Selects the remembered item of the open file in Liste (without showing it).
void ListPositionRestore();
// Stores the current item of Liste; nothing in read-only use.
void ListPositionSave();
