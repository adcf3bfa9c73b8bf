#pragma once
// The customer's address of an imported order: a new address, or an existing
// one with the same names and postcode taken over, filled from the order text.
#include <QString>

class OrderText;

// Whether a record line is an address of this customer: the same surname
// and first name (any case) in fields 1 and 2, and the postcode's digits at
// the end of a later field (so D-12345 is found for 12345).
bool OrderCustomerMatches(const QString& recordLine, const QString& surname, const QString& firstName,
                          const QString& postcodeDigits);

// Makes the new address, finds a duplicate (asking with MsgDoppelt when
// `attended`), and writes the order's keys into the current address. False
// when no address could be made (the list is full).
bool OrderAddressTake(const OrderText& order, bool attended);
