#pragma once
// The transfer files for office templates and outside programs (settings
// Adr_Speichern_In and Adr_IniSpeichern_In). Least form until the placeholder
// engine comes: writes nothing.
void TransferFilesWrite();
