#pragma once
// What the trade import makes of the values its rules took from a page: the
// other party's address block cut into fields, sale titles shortened, amounts
// read, the e-mail hidden in a member text or anywhere in the page, and the
// name and postcode repairs. Pure text work; TradeImport applies it to the
// field boxes.
#include <QList>
#include <QPair>
#include <QString>

// Field number and the text it receives.
using FieldAssignments = QList<QPair<int, QString>>;

// The seller's lines between "Angaben zum Verkäufer:" and "Kontakt mit
// Verkäufer aufnehmen:" (or the second pair of markers): five lines give
// supplement, name, street and town; any other count name, street and town.
FieldAssignments SellerBlockFields(const QString& page);
// The buyer's lines of a sale (its rule kept the line breaks): name, street,
// from five lines on the supplement, then town and country from the end. A
// block of three lines gives name, street and town and leaves the country as
// it is; one of two lines gives name and street only.
FieldAssignments BuyerBlockFields(const QString& block);

// A sale title loses what follows the first of its marker words that stands
// after its tenth character ("Lampe neuwertig!!! Top" -> "Lampe").
QString SaleTitleCut(const QString& title);
// Price and postage as the page writes them, read as German numbers; the
// postage is cut to the length of "88.888,88 EUR" first. 0 without digits.
double TradePriceRead(const QString& text);
double TradePostageRead(const QString& text);

// The e-mail address in parentheses of a member text, blanks removed; "" when
// there are no parentheses.
QString MemberTextEMail(const QString& member);
// The member name alone: the first word of the trimmed text.
QString MemberTextName(const QString& member);
// The address around the first "@" of the page when it is a valid one, else "".
QString PageEMailFind(const QString& page);

// A first name that the surname box repeats is dropped; a surname box holding
// first name and surname is split when the first-name box is empty.
void TradeNameRepair(QString& surname, QString& firstName);
// A town box that begins with a postcode gives it to an empty postcode box.
void TradePostcodeSplit(QString& postcode, QString& town);
