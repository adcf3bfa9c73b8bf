#pragma once
// The values of the derived address placeholders, worked out from the fields
// of one address or from the program's state. The engine in
// AddressPlaceholders.cpp decides when each is replaced.
#include "records/RecordLine.h"

#include <QDateTime>
#include <QString>

#include <utility>

// "{Name}": first name and surname; "{NameNV}": "surname, first name", the
// surname alone without a first name.
QString NameFirstLast(const RecordFieldArray& fields);
QString NameLastFirst(const RecordFieldArray& fields);

// The digits alone: "{TelefonNum}" and the other "Num" forms, "{PlzOhneLand}".
QString DigitsOnly(const QString& text);
// "{TelefonInat}" and the other "Inat" forms: digits and blanks, a leading "0"
// made international; a leading "+" stays (+49 40 123 keeps it).
QString PhoneInternationalForm(const QString& phone);

// "{StraßeOhneNr}" and "{StraßeNr}": the house number (digits and at most one
// letter after them) at the very end of the street, both parts trimmed.
std::pair<QString, QString> StreetAndNumber(const QString& street);

// "{Anrede2}" ("Sehr geehrte Frau", any other salutation in lower case),
// "{Anrede3}" ("Herrn") and "{Anrede4}" ("Liebe Frau") from the salutation
// field; "frau" and "herr" in any case, trimmed.
enum class SalutationKind { Letter, Address, Friendly };
QString SalutationForm(const QString& salutation, SalutationKind kind);

// "{DocZähler<NN>}": key "Zähler" of section "Bedingter Zähler <NN>" of the
// templates INI as a whole number; "0" when missing, not numeric or while the
// INI is not known.
QString DocumentCounterText(int counter);

// "{Markierung}": the selected text of the field box that last had the focus,
// line breaks as blanks, trimmed; empty when none had it.
QString MarkedFieldText();

// "{Index5}": the index at least five digits long.
QString IndexFiveDigits(const QString& index);

// The date forms of "{Datum2}", "{Datum3}", "{DatumEng}", "{DatumEng2}",
// "{DatumEng3}" ("05.Mär.2026", "05. März 2026", "3/5/26", "Mar 5, 2026",
// "March 5, 2026").
QString DateShortMonthText(const QDate& date);
QString DateLongMonthText(const QDate& date);
QString DateEnglishNumeric(const QDate& date);
QString DateEnglishShort(const QDate& date);
QString DateEnglishLong(const QDate& date);

// "{VerzalenVersion}" ("5.03") and "{VerzalenReversion}" (the revision).
QString ProgramVersionShort();
QString ProgramRevisionText();
