#pragma once
// "Star&Money (Rechnungsübernahme)...": a bank transfer to the current address
// as text for the banking program's invoice takeover, from the mask
// Rechnungsübernahme_StarMoney.msk, with the amount in {Intern00} and the
// purpose lines in {Intern01} and {Intern02}.
#include <QString>

void mnuStarMoneyÜberweisung_Click();

// The purpose as the banking program takes it: line breaks as blanks, plain
// ASCII, only the purpose characters, no commas, single blanks, trimmed.
QString TransferPurposeClean(const QString& text);
// Cuts a purpose of more than 27 characters at 27, or at its first "/" when
// that stands within them (the "/" dropped); the second line takes at most as
// many characters as one line holds; the rest is dropped.
void TransferPurposeSplit(const QString& purpose, QString& line1, QString& line2);
