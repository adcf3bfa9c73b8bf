#pragma once
// Turning the cards of a vCard file into addresses. The file is rewritten as
// an INI text, one section per card ("vCard_00001" ...), and the wanted
// properties are read as keys of a card's section with IniRead, so keys match
// ignoring case and the first of two equal keys counts.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The file's text: UTF-8 when the bytes are valid UTF-8, else Windows-1252;
// a leading byte-order mark dropped.
QString VcardInputText(const QByteArray& bytes);
// The INI text for the input text, and how many cards it holds.
QString VcardConversionText(const QString& input, int* cards);

// Reads every card of `file` into the field boxes: as new addresses when
// `newAddress`, else card after card into the current one (not joined). The
// import stops when no new address can be added.
void vCard_Importieren(const QString& file, bool newAddress);
// "&vCard..." under "&Importieren".
void mnuImpVcard_Click();
// Files dropped on the record list: each existing .vcf file after a question.
void Liste_OLEDragDrop(const QStringList& files);
