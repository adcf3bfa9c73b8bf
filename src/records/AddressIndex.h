#pragma once
// The unique index of an address (field 23): the last one handed out is kept
// as "AdressIndex" in [Allgemein] of the program INI (shared by the users of
// the data folder) and in the program section of the family INI.
#include <QtGlobal>

#include <optional>

// Raises the larger stored index by `step`, writes it to both places and
// returns it; step 0 only makes both agree. Above 2147483600 it starts again
// at 1. The read, raise and write happen under a lock beside the program INI,
// so two programs never hand out one index twice. Errors: 13 for a stored
// value that is no number, 70 when the lock cannot be had, 75 when the value
// read back differs.
qint32 AddressIndexNext(qint32 step);

// AddressIndexNext(1) for an address made now: when the index cannot be
// stored (errors 70 and 75) none is handed out, since the next run could hand
// it out again; the failure is told as a setting not stored, once per run
// (IniWriteFailure.h), and the address stays without an index until the data
// maintenance gives it one. Error 13 passes to the caller.
std::optional<qint32> AddressIndexForNewAddress();
