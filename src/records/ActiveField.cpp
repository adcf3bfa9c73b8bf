#include "records/ActiveField.h"

#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"

TextBox* ActiveFieldBox() {
    if (ActiveFieldValid == 0 || ActiveFieldIndex < 0 || ActiveFieldIndex >= FieldCount) return nullptr;
    return &addressWindow().Feld(ActiveFieldIndex);
}

QString ActiveFieldSelText() {
    const TextBox* box = ActiveFieldBox();
    return box ? box->SelText() : QString();
}
