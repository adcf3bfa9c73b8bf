#pragma once
// The recipient block of the address on show, line by line from the field
// boxes: name, supplement (where `ZusatzZurAnschrift` puts it), street,
// postcode and town, country; each line ends in CR LF, empty parts are left
// out. Mode 0 is compact; any other mode puts an empty line before the
// postcode and town, as an envelope's window wants it.
#include <QString>

QString AddressBlockBuild(int mode);
