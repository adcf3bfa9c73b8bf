#pragma once
// The recently used lists: address files of the main window ("MnuZuletzt0"
// to "MnuZuletzt5") and masks of the mask editor ("MnuZuletzt_Msk0" to
// "MnuZuletzt_Msk9"), in the program section of the family INI. Paths are
// stored exactly as given (Linux paths are case-sensitive); the menu shows
// them capitalised.
#include <QString>
#include <QStringList>

#include <functional>

// The stored list after opening `entry`: a path already in the list (any
// letter case, the match furthest down) moves to the top and only the
// entries above it move down; a new one pushes every entry down. An entry
// without a folder separator changes nothing.
QStringList RecentListUpdate(QStringList stored, const QString& entry);

// Reloads the list of `kind` ("Maske": the masks, anything else the address
// files) from the INI, puts `entry` first, stores it and shows it in the
// list's menu: caption "&<n> <path>", empty entries hidden.
void RecentMenuUpdate(const QString& entry, const QString& kind);

// The menu of a kind other than the main window's (the mask editor's) is
// shown through the function its window installs; an empty one removes it.
using RecentMenuView = std::function<void(int index, const QString& caption, bool visible)>;
void setRecentMenuView(const QString& kind, RecentMenuView view);
