#pragma once
// Two back-office repairs of "Aufarbeitung der Adressen": Austrian postcodes
// brought into one form over the whole file, and the current address
// completed from the address above it.
#include "records/RecordLine.h"

#include <QString>

// "Alle Adressen durchlaufen ... blanko": every postcode beginning with "a-"
// becomes its digits in five places, with the country "Österreich". The pass
// starts after the current address and ends on it; one second's pause after
// each changed address.
void mnuVAufarbeitungBlanko_Click();
// The fields of an Austrian address in that form; false when it has none.
bool AustrianPostcodeNormalised(RecordFieldArray& fields);

// "Fülle Leerfelder aus der nächsthöheren Adresse".
void mnuVFillUp_Click();
// The current address's fields completed from the address above: empty
// fields take its values (never the index, 23), the remarks of the older
// one come first and the earlier created-on date stays. A created-on date
// that is no date counts as the same day.
RecordFieldArray FilledFromAbove(RecordFieldArray current, const RecordFieldArray& above);
// The same within the limits: an empty field takes the value above as far as
// its box and the line's room allow, and the remarks from above are cut where
// the line reaches its limit (the address's own stay whole). `cut` tells
// whether anything was left out.
RecordFieldArray FilledFromAboveWithin(const RecordFieldArray& current, const RecordFieldArray& above,
                                       bool& cut);
