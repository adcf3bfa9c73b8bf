#include "banking/TransferRules.h"

#include "banking/BankAccountCheck.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "platform/Codec.h"
#include "platform/VbRuntime.h"
#include "templates/ExpressionEvaluator.h"

#include <algorithm>

namespace {

// The purpose lines take what German banks print on a transfer.
const QString kPurposeCharacters =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöüßÄÖÜ0123456789.,+-*/%&$ ");

QString listSafe(const QString& part) {
    QString s = Trim(part);
    s.replace(u';', u',');
    s.replace(u'|', u'-');
    return s;
}

} // namespace

double TransferAmountValue(const QString& amount) {
    return LeadingNumberOrSign(ReplaceAll(amount, QStringLiteral(","), QStringLiteral(".")));
}

AmountEvaluation TransferAmountEvaluate(const QString& amount) {
    AmountEvaluation out;
    out.text = amount;
    if (!(LeadingNumberOrSign(amount) > 0)) return out;
    QString work = amount;
    const double value = ExpressionEvaluate(work);
    if (work.endsWith(u'%')) {
        out.failed = true;
        out.message =
            QStringLiteral("Der Betrag »") + amount + QStringLiteral("« kann nicht berechnet werden.");
        return out;
    }
    out.text = Format(value, QStringLiteral("0.00"));
    return out;
}

int PayerBoxKey(int keyAscii) {
    if (keyAscii == ';') return ',';
    if (keyAscii == '|') return '-';
    return keyAscii;
}

int AmountBoxKey(int keyAscii) {
    return keyAscii == '.' ? ',' : keyAscii;
}

int PurposeLineKey(int keyAscii) {
    if (keyAscii > 31 && !kPurposeCharacters.contains(Chr(keyAscii))) return ' ';
    return keyAscii;
}

QString PayerAccountEntry(const QString& name, const QString& account, const QString& bankCode,
                          const QString& bank) {
    return QStringList{listSafe(name), listSafe(account), listSafe(bankCode), listSafe(bank)}.join(
        QStringLiteral(" | "));
}

QStringList PayerAccountParts(const QString& entry) {
    QStringList parts = entry.split(u'|');
    parts.resize(4);
    for (QString& p : parts)
        p = Trim(p);
    return parts;
}

QString TransferLogName(const QString& payerAccount) {
    return QStringLiteral("Konto_") + FileNameClean(payerAccount) + QStringLiteral(".log");
}

QStringList TransferLogRecord(const TransferFields& f, const QDateTime& when) {
    const QString currency = (f.currency + u':').leftJustified(6, u' ', true);
    return {
        QString(),
        QString(79, u'-'),
        QString(),
        QStringLiteral("Wann: ") + Format(when, QStringLiteral("dd.mm.yyyy hh:nn, dddd")),
        QStringLiteral("Von:  ") + f.payerName + QStringLiteral(", Konto: ") + f.payerAccount +
            QStringLiteral(", BLZ: ") + f.payerBankCode,
        currency + (TransferAmountValue(f.amount) > 0 ? f.amount : QString()),
        QStringLiteral("An:   ") + f.payeeName + QStringLiteral(", Konto: ") + f.payeeAccount +
            QStringLiteral(", BLZ: ") + f.payeeBankCode,
        QStringLiteral("Bem:  ") + f.purpose1,
        QStringLiteral("      ") + f.purpose2,
    };
}

int TransferAccountCheck(const QString& bankCodeOrBic, const QString& accountOrIban) {
    AccountCheckMessage.clear();
    if (accountOrIban.isEmpty()) return -1;
    const bool bicGiven = !bankCodeOrBic.isEmpty();
    if (!bicGiven && !LooksLikeIban(accountOrIban)) return -1;
    int code = BankAccountCheck(bankCodeOrBic, accountOrIban);
    // An empty BIC is no fault of the IBAN beside it.
    if (!bicGiven && code == BankCheckBadBic) {
        code = BankCheckCorrect;
        AccountCheckMessage.clear();
    }
    return code < 0 ? -1 : std::min(code, 3);
}

QString EuPayerBankCodeSpaced(const QString& bankCode) {
    if (bankCode.size() > 8 && !bankCode.contains(u' '))
        return bankCode.left(2) + QStringLiteral("  ") + bankCode.mid(2);
    return bankCode;
}
