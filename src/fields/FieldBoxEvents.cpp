#include "fields/FieldBoxEvents.h"

#include "env/DisplayValues.h"
#include "platform/DisplayColours.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"

#include <QObject>

void Feld_GotFocus(int index) {
    if (index < 0 || index >= FieldCount) return;
    ActiveFieldIndex = index;
    ActiveFieldValid = -1;
    BackColorSet(addressWindow().Feld(index), FieldFocusBackColor);
}

void Feld_LostFocus(int index) {
    if (index < 0 || index >= FieldCount) return;
    FieldBoxesTakeOver();
    BackColorSet(addressWindow().Feld(index), FieldBackColor);
}

void FieldBoxEventsConnect(AddressWindow& window) {
    for (int i = 0; i < FieldCount; ++i) {
        TextBox& box = window.Feld(i);
        QObject::connect(&box, &TextBox::GotFocus, &box, [i] { Feld_GotFocus(i); });
        QObject::connect(&box, &TextBox::LostFocus, &box, [i] { Feld_LostFocus(i); });
        QObject::connect(&box, &TextBox::Edited, &box, [] { FieldBoxesEdited = -1; });
    }
}
