#pragma once
// Two jobs over every address of the open file: giving each address without
// an index one (field 23), and removing leading and trailing blanks from all
// fields. Both leave the changed-on date alone; a line they do not change
// keeps its bytes.
#include <QString>

#include <functional>

// The index the address of `line` keeps: its field 23 read as a leading number.
bool RecordHasIndex(const QString& line);
// The line with its fields trimmed of blanks (code 32 only); `changed`
// receives how many fields but field 0 lost blanks. An unchanged line comes
// back as it was.
QString RecordLineTrimmed(const QString& line, int& changed);

// "Indizes werden neu gesetzt...": every address without a positive index
// gets the next free one, in list order.
void AddressesReindex();
// "Leerzeichen entfernen in allen Adressen (trimmen)...".
void AddressesTrim();
