#pragma once
// The order code of the order form: one line of blank-separated tokens that
// sums up an order's choices (date, "+" and the order number, the articles,
// the delivery and payment tags, the give-away and the quantity), the expense
// estimate worked out from it, and the invoice's article line. Pure logic:
// the form hands in what its controls hold.
#include <QDate>
#include <QString>
#include <QStringList>

// The choices of one order as the form's controls hold them.
struct OrderChoices {
    QDate day;               // the day of the calculation
    QString orderNumber;     // text of the order-number box, unchanged
    QStringList articles;    // tags of the ticked article boxes, in index order
    QString mediumTag;       // tag of the selected delivery option, "" for none
    bool postPlusCd = false; // the delivery option is "Post plus &CD"
    QStringList paymentTags; // tags of the selected payment options (already paid: "")
    QString giveAway;        // the selected give-away, "" for the first entry ("--- nix ---")
    int quantity = 1;        // list index of the quantity list
};

// "15.12.2026 +10234 Korvinspaket;Terbel %Post $:Last Werb:Tasse Anz:3":
// trimmed, never two blanks in a row.
QString OrderCodeBuild(const OrderChoices& choices);

// The expenses of the order with a minus sign (0 or less), in single
// precision: medium, carriage and bank fee set by the code's tokens, plus the
// give-away. Reads nothing but its arguments.
float OrderExpensesEstimate(const QString& orderCode, float income);

// "Korvinspaket, Terbel-Lizenz plus CD-ROM"; "CD-ROM" for a CD alone; "" for
// no article and another delivery.
QString InvoiceTypeBuild(const QStringList& articles, bool postPlusCd);

// An amount as the office reads one: every comma taken as a decimal point,
// then the leading number (0 when there is none), in single precision.
float OrderAmountParse(const QString& text);
