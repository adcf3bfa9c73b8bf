#pragma once
// The selection by criteria over the whole record list: each row's mark
// becomes the result of its test. Progress is reported for every 33rd row,
// where the caller paces its window events.
#include "search/SelectionCriteria.h"

#include <functional>

class RecordList;

using SelectionProgress = std::function<void(int row, int count)>;
void SelectionApply(RecordList& list, const PreparedSelection& prepared, const SelectionFieldText& fieldText,
                    const SelectionProgress& progress = {});
