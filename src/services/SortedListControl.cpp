#include "services/SortedListControl.h"

#include "records/SortCollation.h"

#include <QListWidget>

int SortedListControl::sortedPlace(const QString& text) const {
    // Binary search for the first entry that sorts after the text.
    int low = 0;
    int high = ListCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (SortKeyCompare(List(middle), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void SortedListControl::AddItem(const QString& text) {
    m_widget.insertItem(sortedPlace(text), text);
}
