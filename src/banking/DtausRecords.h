#pragma once
// The DTAUS records of one collection of direct debits (logical file "LK"):
// the A record, one C record of two 128-byte blocks per debit, the E record
// with the control sums, in Windows-1252 without line ends.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

struct DtausCreditor {
    QString name; // ASCII-spelt, at most 26 characters
    QString account;
    QString bankCode;
};

struct DtausDebit {
    QString name;
    QString bankCode;
    QString account;
    QString amount;
    QString purpose1;
    QString purpose2;
};

struct DtausResult {
    QByteArray bytes;
    // Empty when every debit could be written; else why not, in German,
    // naming the debit and the value.
    QString error;
    qint64 count = 0;
    qint64 cents = 0;
};

// The amount's digits read as cents; an amount with one or more than two
// digits after its last "," or "." is refused (error text set), since its
// cents cannot be told.
qint64 DtausAmountCents(const QString& amount, QString* error);
// The whole number of the digits at the start of the text (blanks skipped),
// 0 when it starts otherwise; the error text is set when it has more digits
// than the width.
qint64 DtausNumber(const QString& text, int width, QString* error);
// TextToAscii, upper-cased, padded or cut to the width.
QString DtausText(const QString& text, int width);

DtausResult DtausBuild(const DtausCreditor& creditor, const QList<DtausDebit>& debits, const QDate& runDate);
