#pragma once
// The payment format in force and the German IBAN: building one from bank
// code and account number and checking its check digits (ISO 7064 MOD 97-10).
#include <QString>

// 3 (IBAN without BIC) from 1 February 2016 on, 2 (IBAN with BIC) before; the
// stored setting "Zahlungsformat" does not decide it.
float PaymentFormatGet();

// The German IBAN of a bank code and an account number padded to their
// widths, or the empty text when no valid 22-character German IBAN results:
// a country other than D/DE, a code or number holding anything but digits, or
// one longer than its width.
QString IbanBuild(const QString& country, const QString& bankCode, const QString& account,
                  qint16 bankCodeWidth, qint16 accountWidth);
// True when the IBAN's check digits are right (blanks ignored, any case).
bool IbanCheck(const QString& iban);

// The remainder of a digit text of any length by the divisor, by long
// division over the text; characters other than digits count as 0.
qint32 DigitStringModulo(const QString& digits, qint32 divisor);
// The remainder of an exact whole number (up to 38 digits) by the divisor,
// 0..divisor-1; -1 for a divisor of 0.
qint64 DecimalModulo(__int128 number, qint64 divisor);
