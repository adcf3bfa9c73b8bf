#pragma once
// The transfer files that hand the address on show to office templates and
// outside programs: the transfer text file (setting Adr_Speichern_In, one
// line per field) and the transfer INI (setting Adr_IniSpeichern_In, section
// "ZuletztBez"). Written at every program end and before a document is made.
#include <QString>

// Writes both files for the address in the field boxes; an empty setting
// writes no file. Each file is replaced whole or left as it was: a file that
// cannot be read or written is skipped and the user is told. A new file is
// made readable by its owner alone.
void TransferFilesWrite();
