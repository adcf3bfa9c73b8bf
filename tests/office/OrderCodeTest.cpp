// The order code, the expense estimate and the invoice's article line.
#include "office/OrderCode.h"
#include "platform/VbRuntime.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of the expense table. The shown text is the amount without its sign, rounded to cents
// and with a decimal comma.
struct Expense {
    const char* code;
    float income;
    const char* shown;
};

} // namespace

// The three ShareIt rows agree with 28.2 percent of the income on top of the medium's own cost:
// 100 * 0.282 + 0.76 gives 28.96, and 29.90 * 0.282 + 0.01 gives 8.44.
TEST(OrderExpenses, TheWorkedValuesComeOutAsShown) {
    const Expense cases[] = {
        {"%Post", 0, "0,76"},
        {"%Post $:Last Werb:Tasse", 0, "6,34"},
        {"%CD $:NN Werb:Tasse", 0, "10,70"},
        {"%CD $:Last Werb:Kuli", 0, "3,29"},
        {"%Fax $:Rech", 0, "0,13"},
        {"%eMail", 0, "0,01"},
        {"%eMail $:ShareIt", 29.90f, "8,44"},
        {"%Post $:ShareIt.Inkasso", 100, "28,96"},
        // An empty code has the default values; a comma income is read up to its second point.
        {"", 0, "0,76"},
        {"%eMail $:ShareIt", 1.234f, "0,36"},
    };
    for (const Expense& c : cases) {
        // Expenses come back as zero or negative, so the sign is checked on its own and the text
        // is compared on the absolute value.
        const float value = OrderExpensesEstimate(QString::fromUtf8(c.code), c.income);
        EXPECT_LE(value, 0.0f) << c.code;
        EXPECT_EQ(Format(std::fabs(double(value)), QStringLiteral("0.00")), QString::fromUtf8(c.shown))
            << c.code;
    }
    // The tokens are found in any case.
    EXPECT_EQ(OrderExpensesEstimate(QStringLiteral("%POST $:LAST"), 0),
              OrderExpensesEstimate(QStringLiteral("%post $:last"), 0));
}

// A part without a value drops out together with its blank, but the plus sign stays even when the
// order number is empty, as in "15.12.2026 + %Post".
TEST(OrderCode, TokensStandInOrderWithSingleBlanks) {
    const QDate day(2026, 12, 15);
    struct Case {
        OrderChoices choices;
        const char* code;
    };
    // The last number is the quantity. One is left unsaid, while 0 and 12 are written as Anz:0 and
    // Anz:12. The bool that is true in the CD row adds nothing to the code.
    const Case cases[] = {
        {{day,
          QStringLiteral("10234"),
          {QStringLiteral("Korvinspaket"), QStringLiteral("Terbel")},
          QStringLiteral("%Post"),
          false,
          {QStringLiteral("$:Last")},
          QStringLiteral("Tasse"),
          3},
         "15.12.2026 +10234 Korvinspaket;Terbel %Post $:Last Werb:Tasse Anz:3"},
        {{day, QString(), {}, QStringLiteral("%Post"), false, {QString()}, QString(), 1},
         "15.12.2026 + %Post"},
        {{day,
          QStringLiteral("10234"),
          {QStringLiteral("Terbel"), QStringLiteral("Hullan")},
          QStringLiteral("%CD"),
          true,
          {QString()},
          QString(),
          1},
         "15.12.2026 +10234 Terbel;Hullan %CD"},
        // Already paid with a quantity: one blank between medium and quantity.
        {{day, QStringLiteral("7"), {}, QStringLiteral("%eMail"), false, {QString()}, QString(), 0},
         "15.12.2026 +7 %eMail Anz:0"},
        {{day, QStringLiteral("7"), {}, QStringLiteral("%eMail"), false, {QString()}, QString(), 12},
         "15.12.2026 +7 %eMail Anz:12"},
        {{day, QStringLiteral("7"), {}, QString(), false, {}, QString(), 1}, "15.12.2026 +7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderCodeBuild(c.choices), QString::fromUtf8(c.code));
}

// The article names are joined with a comma and get one "-Lizenz" after the last of them. The CD
// is added with " plus " or stands alone when there is no article.
TEST(OrderCode, TheInvoiceTypeNamesTheArticlesAndTheCd) {
    EXPECT_EQ(InvoiceTypeBuild({QStringLiteral("Korvinspaket"), QStringLiteral("Terbel")}, true),
              QStringLiteral("Korvinspaket, Terbel-Lizenz plus CD-ROM"));
    EXPECT_EQ(InvoiceTypeBuild({QStringLiteral("Korvinspaket")}, false),
              QStringLiteral("Korvinspaket-Lizenz"));
    EXPECT_EQ(InvoiceTypeBuild({}, true), QStringLiteral("CD-ROM"));
    EXPECT_EQ(InvoiceTypeBuild({}, false), QString());
}

// Once commas are points, reading stops where the number ends: "1.234,50" turns into "1.234.50"
// and gives 1.234, not 1234.5. Text before the digits gives 0.
TEST(OrderCode, AmountsTakeCommasAsPointsAndTheLeadingNumber) {
    EXPECT_FLOAT_EQ(OrderAmountParse(QStringLiteral("12,50")), 12.5f);
    EXPECT_FLOAT_EQ(OrderAmountParse(QStringLiteral("1.234,50")), 1.234f);
    EXPECT_FLOAT_EQ(OrderAmountParse(QStringLiteral("EUR 5")), 0.0f);
    EXPECT_FLOAT_EQ(OrderAmountParse(QStringLiteral("0,50")), 0.5f);
}
