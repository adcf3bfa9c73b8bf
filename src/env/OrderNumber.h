#pragma once
// The running numbers of the back office: keys "AuftragsNr" (order) and
// "RechnungNr" (invoice) of section "Allgemein" in "Vertrieb.ini" of the
// back-office folder (key "VertriebOrdner" of [Allgemein] in the family INI).
// Templates, banking and the office all reach them here.
#include <QString>
#include <QtGlobal>

// The back-office folder as a path ("/" separators, no trailing one), "" while
// none is set; and its INI file, "" then too.
QString BackOfficeFolder();
QString BackOfficeIniPath();

// Step 0 only reads: the stored number rounded to a whole number (a half to
// the even neighbour), 0 when missing or while no back-office folder is set;
// nothing is written, so a read can never undo another workstation's advance.
// Another step is one read-add-write under the file's lock, the value read
// from the file itself; the number is read back after, and when it did not
// move by the step the user is warned ("Fehler beim Fortführen der laufenden
// Auftragsnummer"). Returns the number drawn.
qint32 OrderNumberAdvance(long step);

// Step 0 reads the stored invoice number (0 when missing). Another step adds
// under the file's lock (IniCounterAdd) and returns the sum the locked add
// stored. Throws VbError when it could not be stored or no back-office folder
// is set: an invoice number the file does not hold would be given out twice.
qint32 InvoiceNumberAdvance(long step);
