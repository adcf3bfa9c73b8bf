/*
 * Turns the values of an imported deal into the texts the address keeps: remarks lines, prices,
 * end time, fee and booking text. The functions hold no state; each result depends on the
 * arguments and, where placeholders are expanded, on the captions.
 */
#include "trade/TradeRecord.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "env/NameCapitalize.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"
#include "templates/ValueSeals.h"

QString TradeLine(const QString& label, const QString& value) {
    return label + value + QStringLiteral("\r\n");
}

QString TradeMoney(double amount) {
    return Format(amount, QStringLiteral("0.00"));
}

QString TradePriceText(double price, double postage) {
    return TradeMoney(price + postage) + QStringLiteral(" (") + TradeMoney(price) + QStringLiteral(" + ") +
           TradeMoney(postage) + QStringLiteral(" Verp.)");
}

QString TradeEndTime(const QString& pageValue, const QDateTime& importTime) {
    if (IsDate(pageValue)) return pageValue;
    return QStringLiteral("<= ") + Format(importTime, QStringLiteral("dd.mm.yyyy hh:nn"));
}

// Each later band overwrites the earlier result, so the order of the tests matters. The bands meet
// without a jump: 2.50 at 50, 20.50 at 500 and 50.50 at 2000, where the fee stops growing. The
// fixed amounts add 0.45: a price of 1000 gives 20.50 + 10.00 + 0.45 = 30.95.
double TradeSaleFee(double price) {
    double fee = price * 5 / 100;
    if (price > 50) fee = 2.5 + (price - 50) * 4 / 100;
    if (price > 500) fee = 20.5 + (price - 500) * 2 / 100;
    if (price > 2000) fee = 50.5;
    return fee + 0.25 + 0.1 + 0.1;
}

QString TradeSaleFeeText(double price) {
    return QStringLiteral("-") + TradeMoney(TradeSaleFee(price));
}

QString TradeBookingText(const QString& category, const QString& itemNumber, const QString& title) {
    static const QString purposeChars =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöüßÄÖÜ0123456789.,+-*/%&$ ");
    QString text = TextFirstWord(category, QStringLiteral(" ")) + u' ' + itemNumber + u' ' + title;
    // Folding can lengthen the text, as "ü" becomes "ue", so the cut to 99 comes after it.
    // Trimming before the cut keeps leading blanks from using up places.
    text = Left(Trim(CharsKeep(AccentsFold(text), purposeChars)), 99);
    return NameCapitalize(text);
}

QString TradePurchaseExtra(const QString& extraTemplate, const QString& bookingText,
                           const QString& recordLine) {
    if (extraTemplate.isEmpty()) return QString();
    // The marker goes through the expansion untouched (the engine leaves a
    // placeholder it does not know as it is), while the braces of the
    // address's values are sealed, so neither a later step nor the marker's
    // replacement sees into them.
    const PlaceholderValueRule dataOnly{{}, QStringLiteral("{%")};
    const QString expanded =
        AddressPlaceholdersRun(extraTemplate, recordLine, PlaceholderCaptions(), dataOnly);
    // The seals are opened last, so an address field that itself reads "{S_Buchungstext}" arrives
    // in the remarks as written.
    return ValueSealsOpen(ReplaceAll(expanded, QStringLiteral("{S_Buchungstext}"), bookingText));
}

QString TradeTitleGuard(const QString& title) {
    // The test for an empty title must come first, as there is no character 0 to look at. "3
    // Teller" becomes "'3 Teller", while "Teller" stays as it is.
    if (title.isEmpty() || QStringLiteral("0123456789+").contains(title.at(0))) return u'\'' + title;
    return title;
}
