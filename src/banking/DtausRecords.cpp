/*
 * Builds the whole DTAUS file as one string, which is encoded to bytes once at the end. DtausBuild
 * checks the creditor first, then checks and appends one debit at a time while adding up the sums
 * for the closing record. The helpers above it give numbers leading zeros and pad or cut text, so
 * each value fills its fixed place. The first value that cannot be written ends the run with an
 * error and no bytes, so a half-filled file never leaves here.
 */
#include "banking/DtausRecords.h"

#include "common/CharacterSets.h"
#include "platform/Codec.h"

namespace {

// Pads but does not cut: a value with more digits than the width would lengthen the record and
// shift what follows. The digit limits checked by the callers keep that from happening.
QString zeros(qint64 value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

QString blanks(int width) {
    return QString(width, u' ');
}

// Upper-cased, padded or cut, without the ASCII spelling (the creditor's name
// is spelt when it is read). A line break that a stored name brings ("**" in
// the collection) or any other control character becomes a blank: the file
// is one line of fixed records that the bank reads by position.
QString field(const QString& text, int width) {
    // Upper-casing comes before the cut because it can lengthen the text, as "ß" becomes "SS".
    QString upper = text.toUpper();
    for (QChar& c : upper)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return upper.leftJustified(width, u' ', true);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

qint64 DtausAmountCents(const QString& amount, QString* error) {
    // The last separator decides: "1.234,50" has its mark at the comma, two digits follow, and the
    // result is 123450 cents.
    const qsizetype mark = std::max(amount.lastIndexOf(u','), amount.lastIndexOf(u'.'));
    QString digits;
    for (QChar c : amount)
        if (isDigit(c)) digits += c;
    if (mark >= 0) {
        qsizetype after = 0;
        for (QChar c : QStringView(amount).mid(mark + 1))
            if (isDigit(c)) ++after;
        if (after != 2) {
            if (error)
                *error = QStringLiteral("der Betrag »%1« hat nicht zwei Stellen nach dem Komma").arg(amount);
            return 0;
        }
    }
    // Eleven digits is the width of the amount in the C record, and such a number fits easily into
    // qint64.
    if (digits.size() > 11) {
        if (error) *error = QStringLiteral("der Betrag »%1« ist zu groß").arg(amount);
        return 0;
    }
    return digits.isEmpty() ? 0 : digits.toLongLong();
}

qint64 DtausNumber(const QString& text, int width, QString* error) {
    QString digits;
    for (QChar c : text) {
        // Blanks are skipped, and the first other character that is no digit ends the number: "370
        // 400 44" gives 37040044, "12a3" gives 12.
        if (c == u' ') continue;
        if (!isDigit(c)) break;
        digits += c;
    }
    if (digits.size() > width) {
        if (error) *error = QStringLiteral("»%1« hat mehr als %2 Ziffern").arg(text).arg(width);
        return 0;
    }
    return digits.isEmpty() ? 0 : digits.toLongLong();
}

QString DtausText(const QString& text, int width) {
    return field(TextToAscii(text), width);
}

DtausResult DtausBuild(const DtausCreditor& creditor, const QList<DtausDebit>& debits, const QDate& runDate) {
    DtausResult result;
    // The number helpers set this text but do not clear it. Each call is followed by a test that
    // returns, so it is empty again for the next call.
    QString why;
    const qint64 creditorCode = DtausNumber(creditor.bankCode, 8, &why);
    if (!why.isEmpty()) return {{}, QStringLiteral("Bankleitzahl des Auftraggebers: ") + why, 0, 0};
    const qint64 creditorAccount = DtausNumber(creditor.account, 10, &why);
    if (!why.isEmpty()) return {{}, QStringLiteral("Kontonummer des Auftraggebers: ") + why, 0, 0};

    QString out;
    // The parts add up to exactly 128 characters. Any changed width must be made up elsewhere in
    // the same record.
    out += QStringLiteral("0128ALK") + zeros(creditorCode, 8) + QStringLiteral("00000000") +
           field(creditor.name, 27) + runDate.toString(QStringLiteral("ddMMyy")) + blanks(4) +
           zeros(creditorAccount, 10) + QStringLiteral("0000000000") + blanks(15 + 8 + 24) + u'1';

    qint64 accountSum = 0;
    qint64 codeSum = 0;
    for (qsizetype j = 0; j < debits.size(); ++j) {
        const DtausDebit& d = debits[j];
        // Debits are counted from 1 in the message, and the result carries no bytes, count or sum
        // of the debits already done.
        const auto refuse = [&](const QString& what) {
            return DtausResult{{}, QStringLiteral("Lastschrift %1: %2").arg(j + 1).arg(what), 0, 0};
        };
        // An IBAN or any other text would be read as 0 and debit nobody.
        if (!d.bankCode.trimmed().isEmpty() && !isDigit(d.bankCode.trimmed()[0]))
            return refuse(QStringLiteral("die Bankleitzahl »%1« ist keine Zahl").arg(d.bankCode));
        if (!d.account.trimmed().isEmpty() && !isDigit(d.account.trimmed()[0]))
            return refuse(QStringLiteral("die Kontonummer »%1« ist keine Zahl").arg(d.account));
        const qint64 code = DtausNumber(d.bankCode, 8, &why);
        if (!why.isEmpty()) return refuse(QStringLiteral("die Bankleitzahl ") + why);
        const qint64 account = DtausNumber(d.account, 10, &why);
        if (!why.isEmpty()) return refuse(QStringLiteral("die Kontonummer ") + why);
        const qint64 cents = DtausAmountCents(d.amount, &why);
        if (!why.isEmpty()) return refuse(why);

        // This makes 256 characters, two blocks of 128: the first ends with the eight blanks after
        // the debtor's name, the second starts with the creditor's name.
        out += QStringLiteral("0216C") + zeros(creditorCode, 8) + zeros(code, 8) + zeros(account, 10) +
               QStringLiteral("0000000000000") + QStringLiteral("05") + QStringLiteral("000") + u' ' +
               QStringLiteral("00000000000") + zeros(creditorCode, 8) + zeros(creditorAccount, 10) +
               zeros(cents, 11) + blanks(3) + DtausText(d.name, 27) + blanks(8) + field(creditor.name, 27) +
               DtausText(d.purpose1, 27) + u'1' + blanks(2) + QStringLiteral("01") + QStringLiteral("02") +
               DtausText(d.purpose2, 27) + blanks(40);
        ++result.count;
        // The sums take the same numbers that were just written, so the E record agrees with the C
        // records before it.
        accountSum += account;
        codeSum += code;
        result.cents += cents;
    }
    out += QStringLiteral("0128E") + blanks(5) + zeros(result.count, 7) + QStringLiteral("0000000000000") +
           zeros(accountSum, 17) + zeros(codeSum, 17) + zeros(result.cents, 13) + blanks(51);
    result.bytes = cp1252::encode(out);
    return result;
}
