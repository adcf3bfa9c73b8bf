#include "QuickSearch.h"

#include "platform/VbRuntime.h"
#include "records/AddressNavigation.h"
#include "records/RecordList.h"

int QuickSearchSelect(RecordList& list, const QString& text) {
    if (text.isEmpty()) return -1;
    const QString wanted = LCase(text);
    int found = -1;
    for (int i = 0; i < list.ListCount() && found < 0; ++i)
        if (LCase(list.List(i)).contains(wanted)) found = i;
    if (found < 0) return -1;
    AddressSelect(found, false);
    return found;
}
