#pragma once
// The list choice of a field box: a choice list in the pick dialog, fed by
// the list file `Liste<NN>.txt` of the data folder, the values of the field in
// every record, the phone numbers and dialling codes of the address; or the
// lookup that belongs to the field (day information, town, bank name, today's
// date, e-mail proposals, the address or link named in the remarks).
#include <QString>

class ListControl;

void FeldClick_Listenauswahl(int index);

// One entry per record line of the open file that has the field: its text,
// trimmed (empty ones too).
void ChoiceListFieldValuesAdd(int field);
