#pragma once
// The running order number of the back office: key "AuftragsNr" of section
// "Allgemein" in "Vertrieb.ini" of the back-office folder (key
// "VertriebOrdner" of [Allgemein] in the family INI). Templates, banking and
// the office all reach it here.
#include <QString>
#include <QtGlobal>

// The back office's INI file, "" while no back-office folder is set.
QString BackOfficeIniPath();

// Step 0 only reads: the stored number rounded to a whole number (a half to
// the even neighbour), 0 when missing or while no back-office folder is set;
// nothing is written, so a read can never undo another workstation's advance.
// Another step is added under the file's lock and read back; when the stored
// number did not move by the step the user is warned ("Fehler beim Fortführen
// der laufenden Auftragsnummer"). Returns the number.
qint32 OrderNumberAdvance(long step);
