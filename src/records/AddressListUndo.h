#pragma once
// The undo ring of the record list: up to ten snapshots of every item with
// the current index. It works only while the menu entry "mnuUndo" is visible
// and enabled; otherwise every call returns at once. A snapshot is the list
// of items itself, which shares their texts with the record list until
// either changes: taking one before each search or edit costs next to nothing.
#include <QStringList>

#include <array>

struct UndoRing {
    std::array<QStringList, 10> UndoSlots;
    std::array<float, 10> UndoListIndexes{};
    int UndoPosition = 0;
};
UndoRing& undoRing();

// -1 empties the ring, 0 takes a snapshot, 1 puts the newest snapshot back.
void AddressListUndo(int mode);
void mnuUndo_Click();
