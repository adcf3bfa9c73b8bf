#pragma once
// The list file of a field box, `Liste<NN>.txt` in the data folder: its
// entries in the pick list, for the field's list choice and for the e-mail
// proposals.
#include <QString>

// Appends the entries of `Liste<NN>.txt` (NN = the field) to the pick list: a
// key line "key=value" as key TAB value, section lines left out. With
// `expand` the entries' template variables are expanded as they are added.
void ChoiceListFileLoad(int field, bool expand = false);
// The entry a list-file line offers; empty for none.
QString ChoiceListLineEntry(const QString& line);
