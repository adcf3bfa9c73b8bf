#include "search/QuickSearch.h"

#include "common/CharacterSets.h"
#include "platform/VbRuntime.h"
#include "records/AddressNavigation.h"
#include "records/RecordList.h"

int QuickSearchSelect(RecordList& list, const QString& text, bool lettersOnly) {
    auto fold = [lettersOnly](const QString& t) {
        return LCase(lettersOnly ? CharsKeep(t, QStringLiteral("#abc")) : t);
    };
    const QString wanted = fold(text);
    if (wanted.isEmpty()) return -1;
    int found = -1;
    for (int i = 0; i < list.ListCount() && found < 0; ++i)
        if (fold(list.List(i)).contains(wanted)) found = i;
    if (found < 0) return -1;
    AddressSelect(found, false);
    return found;
}
