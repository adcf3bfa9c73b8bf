#pragma once
// The order text of the web shop or of the reseller ShareIt, as the operator
// copies it: lines of "Key: value", read into the customer's address and the
// order form. Each rule is a function of its own, applied by the order import.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class OrderText {
public:
    // Cuts the text into its non-empty lines (the shared splitter's CR/LF
    // rule) and cuts the no-value endings off; the recognition uses the
    // lines as they came.
    explicit OrderText(const QString& raw);

    // A gross total that reads as a number other than 0.
    bool isOrder() const { return m_isOrder; }
    const QString& raw() const { return m_raw; }
    const QStringList& lines() const { return m_lines; }
    // Whether a line begins with the key (any case).
    bool has(const QString& key) const;
    // The rest of the last line that begins with the key, untrimmed, one
    // pair of surrounding double quotes removed; "" when none does.
    QString value(const QString& key) const;

private:
    QString m_raw;
    QStringList m_lines;
    bool m_isOrder = false;
};

// A line ending in ": kein", ": keine", ": " + 35 hyphens, ": " + 11 zeros or
// ": 0" cut behind the colon and blank of that ending.
QString OrderLineNoValueCut(const QString& line);

// Surname and first name: capitals or small letters only become name case
// (capitals only next to the other name, so that a firm stays as written).
QPair<QString, QString> OrderNamesRule(const QString& surname, const QString& firstName);
// "D-" off, "A 1010" -> "A-1010", "-- " and "- " closed up.
QString OrderPostcodeRule(const QString& value);
struct OrderCountry {
    bool any = false; // false: field 6 and the postcode stay as they are
    QString prefix;   // postcode prefix of a listed country
    QString country;  // field 6 for an unlisted country, else ""
};
OrderCountry OrderCountryRule(const QString& value);
// The postcode with the prefix in front unless it begins with it already.
QString OrderPostcodeWithPrefix(const QString& postcode, const QString& prefix);
// A phone beginning 015..017 moves to an empty mobile field.
void OrderPhoneRule(QString& phone, QString& mobile);
// The supplement, emptied when it says nothing (hyphens, "privat", the
// person's own name).
QString OrderSupplementRule(const QString& value, const QString& surname, const QString& firstName);
// Account number and bank code: "o" read as 0, then the digits alone.
QString OrderBankNumberRule(const QString& value);
QString OrderSalutationRule(const QString& value);
// The web address when it begins with "https://www." or "www."; else "".
QString OrderHomepageRule(const QString& value);
// "_-.,; " off both ends, blanks trimmed, "^" removed.
QString OrderFieldCleanup(const QString& value);
// The reseller in name case; "" when it is the operator's own name.
QString OrderResellerRule(const QString& value, const QString& ownName);
// The reseller's fee in cents, from its net and VAT values, as stored: a
// whole number without separators ("0" for values that are no number).
QString OrderServiceFeeCents(const QString& net, const QString& vat);
// The receipts box's text for the value of "GesamtpreisBrutto:" ("0.00").
QString OrderGrossTotalText(const QString& value);
// The option buttons to choose, in order: (0 payment / 1 delivery, index).
QList<QPair<int, int>> OrderPaymentDeliveryRule(const QString& ordered, const QString& raw);
// Whether the article with this tag was ordered.
bool OrderArticleOrdered(const QString& raw, const QString& tag);
// The ordered quantity, at least 1.
int OrderQuantityRule(const QString& value);
// 1, 2, 3, 4 or 9 as given, anything else 10.
int OrderAutomationLevelRule(const QString& value);
