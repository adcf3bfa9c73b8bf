#pragma once
// "&Doppelte Adressen selektieren": selects every address that duplicates an
// earlier one at one of four levels of strictness (0 identical, 1 identical
// but for the dates and the index, 2 similar, 3 similar postal address). In
// each group of duplicates all but the member nearest the top are selected;
// no address is changed.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The comparison text of a record line at a level: the 36 fields, normalised
// as the level says, each followed by a TAB, "*" for a field not compared,
// lower case. Two addresses are duplicates when their texts are equal.
QString DuplicateCompareText(const QString& line, int level);

// The positions to select, ascending: in each group of equal texts every
// member but the first. `stop(done, found)` is asked after each position of
// the search pass, with the positions found so far in the order found; when
// it answers true the pass ends there, with the groups whose first member
// was passed.
std::vector<int>
DuplicatesFind(const QStringList& texts,
               const std::function<bool(int done, const std::vector<int>& found)>& stop = {});

// The menu entry of a level (0..3).
void mnuChkDoppeltes_Click(int index);
