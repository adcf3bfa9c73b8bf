#pragma once
// Making another item of the record list current, and finding one.
#include <QString>
#include <QVariant>

// Makes the target current (clamped to -1 .. ListCount-1); unless
// keepSelection, every other mark is cleared; the target is marked. Returns
// the index made current. The field boxes follow through the list's click.
// First (-2), previous (-1), next (1), last (2), over all (0) or the marked rows (1).
void Blättern(int movePos, int moveModus);

int AddressSelect(int target, bool keepSelection);
// After a selection run: the lowest marked row becomes current, marks kept, and is shown.
void SelectionFirstShow();
// The last row whose line matches the pattern (lower-cased, "*" put around it
// where missing), the current row only with includeCurrent; -1 for none.
int AddressFindLike(const QString& pattern, bool includeCurrent);
// Goes to the address in which a field other than field 0 holds exactly the
// number, searching after the current row first; status text and sound.
void AddressFindByIndex(const QVariant& index);
