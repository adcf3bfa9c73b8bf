#pragma once
// The address each user was last on in each address file, kept in the family
// INI under "User_<user>_<file name without extension>_Pos".
#include <QString>

class RecordList;

QString ListPositionKey(const QString& userName, const QString& dataFilePath);
// The list index to select for a stored text and a list of `count` items.
int ListPositionClamp(const QString& storedValue, int count);

// Makes the remembered address of this user in the open file current.
void ListPositionRestore();
// Stores the current list position of this user in the open file.
void ListPositionSave();
