#pragma once
// The rules of the transfer form that need no window: the amount and its
// evaluation, the typed-key rules of its boxes, the payer-list entry, the
// record of the transfer log and the account check it shows.
#include <QDateTime>
#include <QString>
#include <QStringList>

// The texts of the form's twelve boxes.
struct TransferFields {
    QString payeeName, payeeAccount, payeeBankCode, payeeBank;
    QString amount, currency, purpose1, purpose2;
    QString payerName, payerAccount, payerBankCode, payerBank;
};

// The number the amount text starts with, every "," read as a decimal point:
// 0,50 is 0.5, an empty text or (3+4)*2 is 0.
double TransferAmountValue(const QString& amount);

// Leaving the amount box: an amount that starts with a number above 0 is
// worked out and written "0.00" in German (10+2,5 becomes 12,50); any other
// text stays. `failed` is set when the expression cannot be worked out
// ("10+"): the text then stays as typed and `message` tells why.
struct AmountEvaluation {
    QString text;
    bool failed = false;
    QString message;
};
AmountEvaluation TransferAmountEvaluate(const QString& amount);

// Typed characters (Windows-1252 codes as typed; 0 drops the key).
// The payer boxes never take the two separators of the stored payer list.
int PayerBoxKey(int keyAscii);
// The amount box: "." becomes ",".
int AmountBoxKey(int keyAscii);
// The purpose lines: a printable character outside the bank's set becomes a blank.
int PurposeLineKey(int keyAscii);

// "name | account | bank code | bank", each part trimmed and freed of the
// list's separators (";" to ",", "|" to "-"), so an entry never splits the
// stored list and always has four parts.
QString PayerAccountEntry(const QString& name, const QString& account, const QString& bankCode,
                          const QString& bank);
// The four parts of an entry, trimmed; missing parts empty.
QStringList PayerAccountParts(const QString& entry);

// "Konto_<account made file-safe>.log".
QString TransferLogName(const QString& payerAccount);
// The nine lines one print request appends to the log.
QStringList TransferLogRecord(const TransferFields& f, const QDateTime& when);

// The payee check the form shows: -1 when no check runs (no account, or no
// BIC beside an account that is no IBAN), else the account check's code
// (above 3 counted as 3) with its message in AccountCheckMessage. Without a
// BIC an IBAN is judged alone, so a wrong one never passes unnoticed.
int TransferAccountCheck(const QString& bankCodeOrBic, const QString& accountOrIban);

// The EU form's payer bank code: a text of more than 8 characters without a
// blank gets two blanks after its second character.
QString EuPayerBankCodeSpaced(const QString& bankCode);
