/*
 * Walks the record list once and sets each row's mark from SelectionResult, which gets the old
 * mark too and therefore has to read it before it is overwritten.
 */
#include "search/SelectionApply.h"

#include "records/RecordList.h"

void SelectionApply(RecordList& list, const PreparedSelection& prepared, const SelectionFieldText& fieldText,
                    const SelectionProgress& progress) {
    const int count = list.ListCount();
    for (int k = 0; k < count; ++k) {
        if (k % 33 == 0 && progress) {
            progress(k, count);
            if (k >= list.ListCount()) break; // the events removed rows
        }
        list.setSelected(k, SelectionResult(prepared, list.List(k), list.Selected(k), fieldText));
    }
}
