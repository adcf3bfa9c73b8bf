/*
 * Checks number output with units, masks and text bars, and number input with a fallback. Apart
 * from the error case, the tests walk through tables and put the input in the failure message.
 * Blanks in the expected strings belong to the result: they align columns or stand where a unit
 * has no name.
 */
#include "common/NumberFormat.h"
#include "platform/VbError.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <string>

TEST(UnitFormat, Cases) {
    // A larger unit is taken from 0.6 of its size on. For bytes that is 0.6 * 1024 = 614.4, so 614
    // stays "614 B" and 614.4 becomes "1 KiB"; for "zahl" 600 gives "0,60 Tsd" and 599 does not.
    // The kind is trimmed and its case ignored. A kind without a table of its own, such as "kg",
    // gets a bare prefix letter.
    const struct {
        double value;
        const char* kind;
        QString out;
    } cases[] = {
        {1536, "byte", QStringLiteral("1,50 KiB")},
        {512, "byte", QStringLiteral("512 B")},
        {700, "byte", QStringLiteral("1 KiB")},
        {614.4, "byte", QStringLiteral("1 KiB")},
        {614, "byte", QStringLiteral("614 B")},
        {0, "byte", QStringLiteral("0 B")},
        {1023, "Byte", QStringLiteral("1 KiB")},
        {1048576, " BYTE ", QStringLiteral("1,00 MiB")},
        {5.5 * 1073741824, "byte", QStringLiteral("5,50 GiB")},
        {1.5 * 1.12589990684262E+15, "byte", QStringLiteral("1,50 PiB")},
        {600, "zahl", QStringLiteral("0,60 Tsd")},
        {2500000, "zahl", QStringLiteral("2,50 Mio")},
        {599, "zahl", QStringLiteral("599,00  ")},
        {0, "zahl", QStringLiteral("0,00  ")},
        {1234567, " zahl ", QStringLiteral("1,23 Mio")},
        {3e12, "zahl", QStringLiteral("3,00 Bio")},
        {2500, "1", QStringLiteral("2,50 Tsd")},
        {0.25, "laenge", QStringLiteral("250,00 mm")},
        {0, "laenge", QStringLiteral("0,00 ym")},
        {-1e-24, "laenge", QStringLiteral("-1,00 ym")},
        {1500, "laenge", QStringLiteral("1,50 km")},
        {299792458, "laenge", QStringLiteral("1,00 LichtSekunden")},
        {9460730472580800.0 * 2, "laenge", QStringLiteral("2,00 LichtJahre")},
        {0, "", QStringLiteral("0,00 ")},
        {1500, "kg", QStringLiteral("1,50 K")},
        {5, "kg", QStringLiteral("5,00  ")},
        {0.002, "kg", QStringLiteral("2,00 m")},
        {1234567.0 * 1000, "kg", QStringLiteral("1,23 G")},
        {-5, "kg", QStringLiteral("-5,00 ")},
        {-5, "byte", QStringLiteral("-5 B")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitFormat(c.value, QString::fromUtf8(c.kind)), c.out) << c.value << " " << c.kind;
}

TEST(NumberFormatPadded, Cases) {
    // Leading zeros of the mask turn into blanks, so results line up on the right: 5 under "0,000"
    // is four blanks and the digit. A minus sign takes the first column, ahead of the blanks. With
    // decimals even the zero before the comma goes, but a whole 0 keeps its last digit. The mask
    // uses comma and point in the English sense, the output in the German one.
    const struct {
        double number;
        const char* mask;
        QString out;
    } cases[] = {
        {5, "0,000", QStringLiteral("    5")},
        {-5, "0,000", QStringLiteral("-   5")},
        {12345, "0,000", QStringLiteral("12.345")},
        {-12345, "0,000", QStringLiteral("-12.345")},
        {1234, "0,000", QStringLiteral("1.234")},
        {0, "000000", QStringLiteral("     0")},
        {0.5, "00000.00", QStringLiteral("     ,50")},
        {1234.5, "00000.00", QStringLiteral(" 1234,50")},
        {-1234.5, "00000.00", QStringLiteral("-1234,50")},
        {42, "0000", QStringLiteral("  42")},
        {1234.5, "#,##0.00", QStringLiteral("1.234,50")},
        {7, "0", QStringLiteral("7")},
        {-7, "0", QStringLiteral("-7")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatPadded(c.number, QString::fromUtf8(c.mask)), c.out)
            << c.number << " " << c.mask;
}

TEST(BarText, Cases) {
    // The filled part is rounded: 1 of 4 at width 30 is 7.5, so 8 dots. Width 0 means 30, odd
    // widths go up to the next even one (3 gives 4), and 2 is the least. The first character of
    // fill draws the rest and the second the filled part; a missing second one is ":" and further
    // ones are ignored.
    const struct {
        float value, maximum;
        int width;
        QString fill, out;
    } cases[] = {
        {1, 4, 30, QString(), QString(8, u'.') + QString(22, u':')},
        {1, 2, 3, QString(), QStringLiteral("..::")},
        {0, 4, 10, QString(), QString(10, u':')},
        {4, 4, 10, QString(), QString(10, u'.')},
        {1, 4, 0, QString(), QString(8, u'.') + QString(22, u':')},
        {0, 1, 1, QString(), QStringLiteral("::")},
        {1, 1, -5, QString(), QStringLiteral("..")},
        {1, 2, 4, QStringLiteral("#"), QStringLiteral("::##")},
        {1, 2, 4, QStringLiteral("-+x"), QStringLiteral("++--")},
        // A maximum below 1 counts as 1.
        {0.5f, 0, 4, QString(), QStringLiteral("..::")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BarText(c.value, c.maximum, c.width, c.fill), c.out)
            << c.value << "/" << c.maximum << " w" << c.width;
}

TEST(BarText, ValueOutsideTheRangeIsAnInvalidArgument) {
    try {
        BarText(5, 4, 10, QString());
        // FAIL leaves the test at once, so the check for a negative value runs only if this call
        // has thrown.
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_THROW(BarText(-1, 4, 10, QString()), VbError);
}

TEST(ValOr, ReadsAsValAndAnswersTheFallbackBeyondAnyDouble) {
    struct Case {
        const char* text;
        double want;
    };
    // 400 nines exceed the largest double, about 1.8e308, without any exponent. The string needs a
    // name because the row keeps only a pointer into it, which must stay valid during the loop.
    const std::string manyDigits(400, '9');
    // Reading stops at the first character that does not fit, so "12,5" gives 12. The fallback -7
    // is for overflow alone, in either direction; empty text and "abc" give 0.
    for (const Case& c : {Case{"12,5", 12}, Case{" 3.5e2x", 350}, Case{"", 0}, Case{"abc", 0},
                          Case{"1e999", -7}, Case{"-1e999", -7}, Case{manyDigits.c_str(), -7}})
        EXPECT_EQ(ValOr(QString::fromUtf8(c.text), -7), c.want) << c.text;
}
