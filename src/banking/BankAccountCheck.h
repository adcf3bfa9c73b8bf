#pragma once
// The check of an address's or a transfer's bank details: the bank-code text
// as a BIC (ISO 9362 length and letters), the account text as an IBAN (its
// check digits). It reads no file and no setting.
#include <QString>

// Result codes of the check; above 9 a fault.
enum BankCheckResult : int {
    BankCheckCorrect = 0,
    BankCheckBadBic = 98,
    BankCheckBadIban = 99,
};

// The message of the most recent check: empty after a pass.
extern QString AccountCheckMessage;

// 0 when both pass, 98 for a BIC of wrong length or with other than letters in
// its first six characters, 99 for an IBAN with wrong check digits (whatever
// the BIC); leaves the matching German text in AccountCheckMessage.
int BankAccountCheck(const QString& bankCodeOrBic, const QString& accountOrIban);

// Whether the text is written as an IBAN (two letters, two digits), so that it
// is checked as one when no BIC stands beside it; blanks do not count.
bool LooksLikeIban(const QString& text);
// Country, length and check digits (mod 97) of an IBAN.
bool IbanValid(const QString& text);
// Four letters, a country, two letters or digits for the place and three for
// a branch, which may be left off.
bool BicValid(const QString& text);
