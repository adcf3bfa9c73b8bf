#pragma once
// The unique index of an address (field 23): the last one handed out is kept
// as "AdressIndex" in [Allgemein] of the program INI (shared by the users of
// the data folder) and in the program section of the family INI.
#include <QtGlobal>

// Raises the larger stored index by `step`, writes it to both places and
// returns it; step 0 only makes both agree. Above 2147483600 it starts again
// at 1. The read, raise and write happen under a lock beside the program INI,
// so two programs never hand out one index twice. Errors: 13 for a stored
// value that is no number, 70 when the lock cannot be had, 75 when the value
// read back differs.
qint32 AddressIndexNext(qint32 step);
