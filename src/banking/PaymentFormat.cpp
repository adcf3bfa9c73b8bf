/*
 * Picks the payment format by date and does the modulo 97 arithmetic for IBANs. Building and
 * checking share the step that turns letters into numbers. Building works on an exact 128-bit
 * integer, while checking divides digit by digit and so has no length limit.
 */
#include "banking/PaymentFormat.h"

#include "env/ini/Ini.h"
#include "platform/Clock.h"

namespace {

// An empty text does not count as digits, so IbanBuild refuses a missing bank code or account
// number.
bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Each letter A..Z (either case) as its two-digit value 10..35, in place.
QString lettersAsNumbers(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        const QChar u = c.toUpper();
        if (u >= u'A' && u <= u'Z')
            out += QString::number(u.unicode() - 55);
        else
            out += c;
    }
    return out;
}

} // namespace

float PaymentFormatGet() {
    // daysTo is 1 on 31 January 2016, which gives 2, and 0 on the day itself, which gives 3.
    return today().daysTo(QDate(2016, 2, 1)) <= 0 ? 3.0F : 2.0F;
}

qint32 DigitStringModulo(const QString& digits, qint32 divisor) {
    if (divisor == 0) return 0;
    qint64 rest = 0;
    for (QChar c : digits) {
        const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        rest = (rest * 10 + digit) % divisor;
    }
    return static_cast<qint32>(rest);
}

qint64 DecimalModulo(__int128 number, qint64 divisor) {
    if (divisor == 0) return -1;
    // The remainder takes the sign of the number, so -1 by 97 leaves -1, which is lifted to 96.
    __int128 rest = number % divisor;
    if (rest < 0) rest += divisor;
    return static_cast<qint64>(rest);
}

QString IbanBuild(const QString& countryGiven, const QString& bankCode, const QString& account,
                  qint16 bankCodeWidth, qint16 accountWidth) {
    QString country = countryGiven.toUpper();
    if (country.isEmpty()) country = IniRead(QString(), QString(), QStringLiteral("KatalogStdLand"), "D-");
    // The stored country may look like "D-"; it is cut to "D" here and becomes "DE" below.
    if (country.size() == 2 && country[1] == u'-') country = country.left(1);
    if (country.size() > 2) country = country.left(2);
    country = country.toUpper();
    if (country.isEmpty() || country == u"D") country = QStringLiteral("DE");
    // Only German IBANs are built: the widths are the German ones, and an "AT"
    // IBAN of 22 characters passes its check digits but names no account.
    if (country != u"DE") return {};
    if (!allDigits(bankCode) || !allDigits(account)) return {};
    const QString bban =
        bankCode.rightJustified(bankCodeWidth, u'0') + account.rightJustified(accountWidth, u'0');
    // The check digits are worked out with "00" in their place and the country at the end, so
    // "DE00" adds 131400.
    const QString number = lettersAsNumbers(bban + country + "00");
    // A number of 38 digits still fits into __int128; a longer one could overflow.
    if (number.size() > 38) return {};
    __int128 value = 0;
    for (QChar c : number)
        value = value * 10 + (c.unicode() - u'0');
    // Code 37040044 with account 532013000 leaves 9, so the check digits are 89. A result below 10
    // gets a leading zero.
    const qint64 check = 98 - DecimalModulo(value, 97);
    const QString iban = country + QString::number(check).rightJustified(2, u'0') + bban;
    // Padding does not cut, so a code or account longer than its width shows up here as a wrong
    // length.
    return iban.size() == 22 ? iban : QString();
}

bool IbanCheck(const QString& ibanGiven) {
    QString iban = ibanGiven;
    iban.remove(u' ');
    if (iban.size() < 5) return false;
    const QString moved = lettersAsNumbers(iban.mid(4) + iban.left(4));
    // Anything but digits left over is no IBAN; long division would read it as 0.
    if (!allDigits(moved)) return false;
    return DigitStringModulo(moved, 97) == 1;
}
