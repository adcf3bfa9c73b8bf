#pragma once
// The pick dialog's list box: a list widget whose entries stay sorted in the
// address list's order (letter case does not count), whatever order callers
// add them in, so every caller's index means the same entry.
#include "common/ListControl.h"

class SortedListControl : public ListWidgetControl {
public:
    explicit SortedListControl(QListWidget& list) : ListWidgetControl(list), m_widget(list) {}
    // Puts the text at its sorted place (after equal entries).
    void AddItem(const QString& text) override;
    // The index at which AddItem puts the text.
    int sortedPlace(const QString& text) const;

private:
    QListWidget& m_widget;
};
