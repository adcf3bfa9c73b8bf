#pragma once
// "Doppelte &Telefonnummern suchen...": numbers that stand more than once in
// the six phone fields of the open file, across addresses, listed in the
// pick dialog under a line of the number alone; "&Gehe zu" on an address line
// makes that address current.
#include <QString>
#include <QStringList>

#include <functional>

// The width of a number in the lines: the phone box's limit plus one.
int PhoneKeyWidth();
// Every address's lines "<digits padded to width><first name surname #index>",
// one per phone field with a digit, sorted so that equal numbers stand
// together. `stop(done)` is asked after each address.
QStringList PhoneLinesCollect(const QStringList& records, int width,
                              const std::function<bool(int done)>& stop = {});
// Of sorted collection lines, what the dialog lists: for each number that
// stands twice or more its number line and its address lines, each once.
QStringList DuplicatePhoneEntries(const QStringList& sorted, int width);

void Quali_DoppeltesFon();
