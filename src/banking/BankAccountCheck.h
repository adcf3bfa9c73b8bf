#pragma once
// The check of bank details, in its least form: an IBAN in the account field
// is checked (country, length, check digits: 99 when wrong), a BIC in the
// bank-code field by its shape (98 when wrong); everything else answers 1,
// "check method not built in", since the check file of the German bank codes
// is not read yet.
#include <QString>

// Result codes of the check; above 9 a fault.
enum BankCheckResult : int {
    BankCheckFileMissing = -1,
    BankCheckCorrect = 0,
    BankCheckNotBuiltIn = 1,
    BankCheckBadBic = 98,
    BankCheckBadIban = 99,
};

int BankAccountCheck(const QString& bankCodeOrBic, const QString& accountOrIban);

// Whether the text is written as an IBAN (two letters, two digits), so that it
// is checked as one; blanks do not count.
bool LooksLikeIban(const QString& text);
// Country, length and check digits (mod 97) of an IBAN.
bool IbanValid(const QString& text);
// Four letters, a country, two letters or digits for the place and three for
// a branch, which may be left off.
bool BicValid(const QString& text);
