#pragma once
// The trade record of an imported deal: the labelled lines appended to the
// remarks, the money and price texts, the end time, the fee estimate of a
// sale and the booking text of a purchase.
#include <QDateTime>
#include <QString>

// Labels of the remarks lines, ten characters before the value.
inline constexpr char16_t TradeLabelTitle[] = u"Art-Bez : ";
inline constexpr char16_t TradeLabelItem[] = u"Art-Nr. : ";
inline constexpr char16_t TradeLabelMember[] = u"Mitglied: ";
inline constexpr char16_t TradeLabelPrice[] = u"Preis   : EUR ";
inline constexpr char16_t TradeLabelEnd[] = u"Auktion : ";

// label + value + CR LF.
QString TradeLine(const QString& label, const QString& value);
// Two decimals with a comma: 12,50.
QString TradeMoney(double amount);
// "12,50 (10,00 + 2,50 Verp.)".
QString TradePriceText(double price, double postage);
// The page's end time when it reads as a date, else "<= " and the time of
// the import as "dd.mm.yyyy hh:nn".
QString TradeEndTime(const QString& pageValue, const QDateTime& importTime);
// The site's fee for a sale at price p (postage not included), as "-4,95".
double TradeSaleFee(double price);
QString TradeSaleFeeText(double price);
// "Ebay 123 Tuer-Schloss" from category "eBay Ankauf", item 123 and title
// "Tür-Schloß": folded, reduced to the purpose characters, at most 99
// characters, capitalised.
QString TradeBookingText(const QString& category, const QString& itemNumber, const QString& title);
// The purchase section's extra remarks for the record line: its template
// expanded first, then "{S_Buchungstext}" replaced, so that what the page
// brought (the title in the booking text) never acts as template code.
QString TradePurchaseExtra(const QString& extraTemplate, const QString& bookingText,
                           const QString& recordLine);
// The item title as field 13 keeps it: an apostrophe in front of one that
// begins with a digit or "+", or of an empty one.
QString TradeTitleGuard(const QString& title);
