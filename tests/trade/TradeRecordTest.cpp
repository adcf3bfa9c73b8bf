// The trade record's texts: fee, money and price texts, end time, booking
// text and the purchase's extra remarks.
#include "trade/TradeRecord.h"
#include "../exchange/ExchangeFixture.h"

#include <gtest/gtest.h>

// The fee is a negative amount with a decimal comma. It climbs more slowly as the price rises:
// from 100 to 500 it grows by 16,00, from 500 to 2000 by 30,00. It stops at 50,95, so 2500 costs
// the same as 2000.
TEST(TradeRecord, SaleFee) {
    const struct {
        double price;
        const char* fee;
    } cases[] = {
        {20, "-1,45"}, {50, "-2,95"}, {100, "-4,95"}, {500, "-20,95"}, {2000, "-50,95"}, {2500, "-50,95"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeSaleFeeText(c.price), QString::fromUtf8(c.fee)) << c.price;
}

TEST(TradeRecord, MoneyPriceAndEndTime) {
    // The total comes first and its two parts follow in brackets. Thousands get no separator, and
    // postage of zero is still written out.
    EXPECT_EQ(TradePriceText(10, 2.5), QStringLiteral("12,50 (10,00 + 2,50 Verp.)"));
    EXPECT_EQ(TradePriceText(1234.5, 0), QStringLiteral("1234,50 (1234,50 + 0,00 Verp.)"));
    EXPECT_EQ(TradeLine(QString::fromUtf16(TradeLabelPrice), QStringLiteral("1,00")),
              QStringLiteral("Preis   : EUR 1,00\r\n"));
    // Its year differs from the dates passed in, so a fallback is easy to tell. An end time that
    // can be read is returned as it stands, with or without a time of day. Otherwise this moment
    // becomes the upper limit, without its seconds. 31.02.2026 has the right shape but is no real
    // day, so it falls back too.
    const QDateTime at(QDate(2024, 3, 14), QTime(18, 5, 33));
    EXPECT_EQ(TradeEndTime(QStringLiteral("14.03.2026 18:05"), at), QStringLiteral("14.03.2026 18:05"));
    EXPECT_EQ(TradeEndTime(QStringLiteral("02.06.2026"), at), QStringLiteral("02.06.2026"));
    EXPECT_EQ(TradeEndTime(QStringLiteral("?"), at), QStringLiteral("<= 14.03.2024 18:05"));
    EXPECT_EQ(TradeEndTime(QStringLiteral("31.02.2026"), at), QStringLiteral("<= 14.03.2024 18:05"));
}

TEST(TradeRecord, BookingTextAndTitleGuard) {
    // Only the first word of the kind of deal is used. Umlauts and "ß" are spelled out, and words
    // get a capital first letter, as "Ebay" and the lone "B" below show.
    EXPECT_EQ(
        TradeBookingText(QStringLiteral("eBay Ankauf"), QStringLiteral("123"), QStringLiteral("Tür-Schloß")),
        QStringLiteral("Ebay 123 Tuer-Schloss"));
    // Braces and other characters outside the purpose set go; 99 characters at most.
    EXPECT_EQ(TradeBookingText(QStringLiteral("eBay"), QStringLiteral("1"), QStringLiteral("{Nachname} <b>")),
              QStringLiteral("Ebay 1 Nachname B"));
    // The limit covers the whole text, including the kind of deal and the number in front.
    EXPECT_EQ(TradeBookingText(QStringLiteral("x"), QStringLiteral("1"), QString(200, u'a')).size(), 99);
    // A title that starts with a digit or a plus sign, or is empty, gets an apostrophe in front; a
    // digit further on does not matter.
    EXPECT_EQ(TradeTitleGuard(QStringLiteral("2 Bücher")), QStringLiteral("'2 Bücher"));
    EXPECT_EQ(TradeTitleGuard(QStringLiteral("+Set")), QStringLiteral("'+Set"));
    EXPECT_EQ(TradeTitleGuard(QString()), QStringLiteral("'"));
    EXPECT_EQ(TradeTitleGuard(QStringLiteral("Vase 2")), QStringLiteral("Vase 2"));
}

// A suite name of its own is needed because GoogleTest does not allow TEST and TEST_F to share
// one.
class TradeRecordTest : public ExchangeTest {};

TEST_F(TradeRecordTest, PurchaseExtraTakesThePageAsPlainText) {
    // A surname or title holding template code stays as typed, and the
    // booking text goes in after the expansion.
    const QString line = recordlines::make({{1, QStringLiteral("{S_Buchungstext}")},
                                            {2, QStringLiteral("Max")},
                                            {13, QStringLiteral("{Nachname}")}});
    // "~" becomes a line break and {Datentelefon} yields field 13. The surname looks like the
    // booking placeholder: were the booking text filled in by a plain search over the finished
    // text, it would replace the surname as well.
    EXPECT_EQ(
        TradePurchaseExtra(QStringLiteral("Buchung: {S_Buchungstext}~{Vorname} {Nachname} {Datentelefon}"),
                           QStringLiteral("Ebay 1 Nachname"), line),
        QStringLiteral("Buchung: Ebay 1 Nachname\r\nMax {S_Buchungstext} {Nachname}"));
    EXPECT_EQ(TradePurchaseExtra(QString(), QStringLiteral("x"), line), QString());
}
