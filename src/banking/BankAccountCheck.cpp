#include "banking/BankAccountCheck.h"

#include "banking/PaymentFormat.h"

#include <QHash>

#include <algorithm>

QString AccountCheckMessage;

namespace {

QString compact(const QString& text) {
    QString c;
    for (QChar ch : text)
        if (ch != u' ' && ch != u'-') c += ch.toUpper();
    return c;
}

bool asciiLetter(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool asciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// IBAN lengths of the countries of the SEPA area and their neighbours.
const QHash<QString, int>& ibanLengths() {
    static const QHash<QString, int> lengths = {
        {"AD", 24}, {"AT", 20}, {"BE", 16}, {"BG", 22}, {"CH", 21}, {"CY", 28}, {"CZ", 24}, {"DE", 22},
        {"DK", 18}, {"EE", 20}, {"ES", 24}, {"FI", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GI", 23},
        {"GL", 18}, {"GR", 27}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IS", 26}, {"IT", 27}, {"LI", 21},
        {"LT", 20}, {"LU", 20}, {"LV", 21}, {"MC", 27}, {"MT", 31}, {"NL", 18}, {"NO", 15}, {"PL", 28},
        {"PT", 25}, {"RO", 24}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"TR", 26}, {"VA", 22},
    };
    return lengths;
}

} // namespace

bool LooksLikeIban(const QString& text) {
    const QString c = compact(text);
    return c.size() >= 4 && asciiLetter(c[0]) && asciiLetter(c[1]) && asciiDigit(c[2]) && asciiDigit(c[3]);
}

bool IbanValid(const QString& text) {
    const QString c = compact(text);
    if (!LooksLikeIban(c)) return false;
    const int length = ibanLengths().value(c.left(2), 0);
    if (length == 0 || c.size() != length) return false;
    // German account parts are digits only.
    if (c.startsWith(QLatin1String("DE")))
        for (QChar ch : QStringView(c).mid(4))
            if (!asciiDigit(ch)) return false;
    const QString moved = c.mid(4) + c.left(4);
    int rest = 0;
    for (QChar ch : moved) {
        if (asciiDigit(ch))
            rest = (rest * 10 + (ch.unicode() - u'0')) % 97;
        else if (asciiLetter(ch))
            rest = (rest * 100 + (ch.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return rest == 1;
}

bool BicValid(const QString& text) {
    const QString c = compact(text);
    if (c.size() != 8 && c.size() != 11) return false;
    for (int i = 0; i < 6; ++i)
        if (!asciiLetter(c[i])) return false;
    for (int i = 6; i < c.size(); ++i)
        if (!asciiLetter(c[i]) && !asciiDigit(c[i])) return false;
    return true;
}

int BankAccountCheck(const QString& bankCodeOrBic, const QString& accountOrIban) {
    AccountCheckMessage.clear();
    int code = BankCheckCorrect;
    QString bic = bankCodeOrBic.trimmed().toUpper();
    bic.remove(u' ');
    if (bic.size() != 8 && bic.size() != 11) {
        code = BankCheckBadBic;
        AccountCheckMessage = QStringLiteral("Der BIC besitzt eine ungültige Länge");
    }
    if (!std::all_of(bic.begin(), bic.begin() + std::min<qsizetype>(6, bic.size()), asciiLetter)) {
        code = BankCheckBadBic;
        AccountCheckMessage = QStringLiteral("Der BIC besitzt eine ungültige Zeichen");
    }
    if (!IbanCheck(accountOrIban.trimmed())) {
        code = BankCheckBadIban;
        AccountCheckMessage = QStringLiteral("Die IBAN ist ungültig");
    }
    return code;
}
