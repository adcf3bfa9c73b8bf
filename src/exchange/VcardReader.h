#pragma once
// Turning the cards of a vCard file into addresses: each card is parsed
// (VcardParser) and its properties go into the fields by one table, a key
// such as "tel;cell;voice" naming the property and the types it must hold;
// of several properties for a key the preferred one counts, then the first.
#include "exchange/VcardParser.h"
#include "records/RecordLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The card's properties written into the fields as the property table says:
// most fields always (empty when the card lacks the key); the birthday only
// for a date with a year; the supplement and the free fields only when empty.
// The e-mail is also taken from a line that no key of the table takes.
void VcardCardIntoFields(const VcardCard& card, RecordFieldArray& fields);

// The file's text: UTF-8 when the bytes are valid UTF-8, else Windows-1252;
// a leading byte-order mark dropped.
QString VcardInputText(const QByteArray& bytes);
// The cards as an INI text for inspection: one section per card
// ("vCard_00001" ...), a line "key=value" per property with a value, the
// value still escaped and its line breaks as "\n".
QString VcardConversionText(const QList<VcardCard>& cards);
// The same for a file's text, and how many cards it holds.
QString VcardConversionText(const QString& input, int* cards);

// Reads every card of `file` into the field boxes: as new addresses when
// `newAddress`, else card after card into the current one (not joined). The
// import stops when no new address can be added.
void vCard_Importieren(const QString& file, bool newAddress);
// "&vCard..." under "&Importieren".
void mnuImpVcard_Click();
// Files dropped on the record list: each existing .vcf file after a question.
void Liste_OLEDragDrop(const QStringList& files);
