#pragma once
// Helpers that work on any list or combo box through ListControl: joining,
// finding, selecting and removing items by wildcard, duplicates, the
// most-recently-used list of a combo box, copying, filling from text, files,
// folders and text files, and saving.
//
// Wildcards are the runtime's Like patterns ("*", "?", "#", "[a-z]", "[!a-z]"),
// matched ignoring case by lower-casing text and pattern. A "contained"
// pattern gets "*" put before and after unless it already has one there.
#include "common/ListControl.h"

#include <QString>

class QTableView;

int ListTextLengthSum(const ListControl& list);
// Every item followed by the separator (";" when empty), the last one too.
QString ListJoin(const ListControl& list, const QString& separator);
// Clears the selection and selects the first item (from the top) containing
// the pattern; its index, -1 when none.
int ListSelectLike(ListControl& list, const QString& pattern);
// Removes items equal to an earlier one (exact text); order otherwise kept.
void ListDuplicatesRemove(ListControl& list);
// Removes the selected item and selects the one now at its place (or the new
// last one); nothing when none is selected.
void ListSelectedRemove(ListControl& list);
// The edit text first, then the former entries without it (ignoring case),
// `maximum` places in all; the edit text shows the first entry, all selected.
void ComboRecentUpdate(ListControl& combo, int maximum);
void ListCopy(const ListControl& source, ListControl& target);
// Appends the text unless an item equal to it ignoring case exists.
void ListItemAddUnique(ListControl& list, const QString& text);
// Removes every item containing the trimmed pattern; nothing for an empty one.
void ListItemsRemoveLike(ListControl& list, const QString& pattern);
// Selects (and counts) every item containing the trimmed pattern (empty: all);
// with clearOthers the other items are deselected.
int ListItemsSelectLike(ListControl& list, const QString& pattern, bool clearOthers);
// Clears the list and appends the non-empty parts between separators (";"
// when empty).
void ListFromText(ListControl& list, const QString& text, const QString& separator);
// First index from `start` on whose text matches the whole pattern; -1 when none.
int ListFindLike(const ListControl& list, const QString& pattern, int start);
// Of each run of neighbours equal ignoring case only the last stays.
void ListSortedDuplicatesRemove(ListControl& list);

// --- Files (ListFiles.cpp) ---
// Appends the full path of every file below `folder` (subfolders searched
// where they are met, names in order ignoring case) whose name matches the
// pattern ignoring case ("*.*" is every file). Pending events run at every folder.
void ListFilesAddRecursive(const QString& folder, const QString& pattern, ListControl& list);
// Appends lead text + (folder of the pattern, when withFolder) + name for each
// normal file matching a path pattern ("C:\Vorlagen\*.msk"); the list keeps
// its newest 32000 items.
void ListFilesAdd(const QString& pathPattern, ListControl& list, bool withFolder, const QString& leadText);
// Appends each line of a Windows-1252 text file; nothing when it is missing.
void ListLoad(ListControl& list, const QString& file);
// Writes every item as a CR LF line, replacing the file as a whole; a file
// that cannot be written stays as it was.
void ListSave(const ListControl& list, const QString& file);
