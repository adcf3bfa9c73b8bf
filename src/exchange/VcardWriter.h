#pragma once
// The vCard 2.1 of one address: 17 lines (16 without a birthday), CR LF after
// each, Windows-1252. Values are escaped ("\\", "\;", "\,") so that no
// reader cuts them; a value beyond ASCII names its character set, and one with
// a line break is written quoted-printable (=0D=0A, soft breaks at 76
// characters), as vCard 2.1 readers expect.
#include "records/RecordLine.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// The card's lines for the fields of an address, revised at `revision` (its
// UTC time is written, as the "Z" says).
QStringList VcardLines(const RecordFieldArray& fields, const QDateTime& revision);
// The lines as the file holds them.
QByteArray VcardBytes(const QStringList& lines);
// The name the export proposes: first name and surname, ".vcf".
QString VcardFileName(const RecordFieldArray& fields);

// Writes the current address as the field boxes show it into `file` as a
// whole. False (and the old file kept) when it cannot be written.
bool vCard_Exportieren(const QString& file);
// "&vCard..." under "&Exportieren": asks for the file, writes and opens it.
void mnuExpVcard_Click();
