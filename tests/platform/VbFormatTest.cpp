#include "VbTestSupport.h"
#include "platform/VbRuntime.h"

TEST(VbFormat, Numbers) {
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {0, "#,##0", "0"},
        {0, "#", ""},
        {0, " \\## ", " # "},
        {17, " \\## ", " #17 "},
        {5, "0,000", "0.005"},
        {0.5, "00000.00", "00000,50"},
        // Halves go away from zero.
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-0.5, "0", "-1"},
        {-2.5, "0", "-3"},
        {0.25, "0.0", "0,3"},
        {-0.4, "0", "0"}, // rounded to zero: no minus sign
        {1.005, "0.00", "1,01"},
        {9.995, "0.00", "10,00"},
        {999.5, "#,##0", "1.000"},
        {1234567.891, "#,##0", "1.234.568"},
        {123456789012.0, "#,##0", "123.456.789.012"},
        {-1234567, "#,##0", "-1.234.567"},
        {1234.5, "#,##0.0", "1.234,5"},
        {3333.33333333333, "0,000.0", "3.333,3"},
        {1000, "0,000", "1.000"},
        {1.0 / 3, ".0", ",3"},
        {7, "00", "07"},
        {-1, "00", "-01"},
        {11.5, "00", "12"},
        {23.0 / 3, "00", "08"},
        {123, "00", "123"},
        {42, "000000", "000042"},
        {1234567, "0", "1234567"},
        {1.5, "#.0", "1,5"},
        {0.04, "#.0", ",0"},
        {5, "#.##", "5,"},
        {1.5, "0.0#", "1,5"},
        {1.256, "0.0#", "1,26"},
        {12, "##0", "12"},
        {1234, "###0 ", "1234 "},
        {5, "0 ", "5 "},
        {5, "000 \\m\\m\\ ", "005 mm "},
        {12.4, "0 \\m\\m\\ ", "12 mm "},
        {42, "\\.00000\\.", ".00042."},
        {12.34, "0\\%", "12%"},
        {0.256, "0.0%", "25,6%"},
        {1234567, "#,##0,", "1.235"},
        {0.0001, "0.0000", "0,0001"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;\"null\"", "null"},
        {5, "0;-0;\"null\"", "5"},
        {1234.5, "Standard", "1.234,50"},
        {1234.5, "Fixed", "1234,50"},
        {1.5, "", "1,5"},
        {1.5, "General Number", "1,5"},
        {45356.5, "dd.mm.yyyy hh:nn", "05.03.2024 12:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(Format(c.value, QString::fromUtf8(c.mask))), str(c.expected))
            << c.value << " with " << c.mask;
}

// "%" scales the digits, not the double: a value near the largest double
// still gets its digits instead of an overflow's.
TEST(VbFormat, PercentBeyondTheDoublesRange) {
    EXPECT_EQ(str(Format(1e307, QStringLiteral("0%%"))),
              str(QStringLiteral("1") + QString(311, u'0') + "%%"));
    EXPECT_EQ(str(Format(-1e307, QStringLiteral("#,##0%"))).substr(0, 6), "-1.000");
}

TEST(VbFormat, Dates) {
    const QDateTime tuesday = dt(2024, 3, 5, 14, 7, 9);
    struct Case {
        const char* mask;
        const char* expected;
    } cases[] = {
        {"dd.mm.yyyy", "05.03.2024"},
        {"d.m.yy", "5.3.24"},
        {"dd.mm.yy", "05.03.24"},
        {"hh:nn:ss", "14:07:09"},
        {"h:n:s", "14:7:9"},
        {"hh:mm", "14:07"}, // "mm" after an hour is minutes
        {"dd.mm.yyyy hh:mm, dddd", "05.03.2024 14:07, Dienstag"},
        {"yymmddmmnnss", "240305030709"}, // after "dd" it is the month again
        {"yyyy-mm-dd", "2024-03-05"},
        {"yyyy-mm-dd hh-nn-ss", "2024-03-05 14-07-09"},
        {"yyyy_mm", "2024_03"},
        {"mm.yyyy", "03.2024"},
        {"ddmmyy", "050324"},
        {"dd/mm/yyyy", "05.03.2024"},
        {"dddd", "Dienstag"},
        {"ddd", "Di"},
        {"Ddd ", "Di "},
        {"mmmm", "März"},
        {"mmm", "Mär"},
        {"dddd d. mmmm yyyy", "Dienstag 5. März 2024"},
        {"Long Date", "Dienstag, 5. März 2024"},
        {"Short Date", "05.03.2024"},
        {"y", "65"},
        {"q", "1"},
        {"w", "3"},
        {"ww", "10"},
        {"yyyy", "2024"},
        {"yy", "24"},
        {"mm", "03"},
        {"hh \\U\\h\\r", "14 Uhr"},
        {"\"am\" dd.mm.", "am 05.03."},
        {"hh:nn AM/PM", "02:07 PM"},
        {"c", "05.03.2024 14:07:09"},
        {"ddddd", "05.03.2024"},
        {"ttttt", "14:07:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(Format(tuesday, QString::fromUtf8(c.mask))), str(c.expected)) << c.mask;
    EXPECT_EQ(Format(QDate(2024, 12, 31), QStringLiteral("dd.mm.yyyy hh:nn")),
              QStringLiteral("31.12.2024 00:00"));
    EXPECT_EQ(str(Format(dt(2024, 3, 5, 9, 5), QStringLiteral("h:n"))), "9:5");
    EXPECT_EQ(Format(dt(2024, 3, 5), QStringLiteral("c")), QStringLiteral("05.03.2024"));
    EXPECT_EQ(Format(dt(2024, 3, 5, 0, 0, 0), QStringLiteral("hh:nn AM/PM")), QStringLiteral("12:00 AM"));
    EXPECT_EQ(Format(QDateTime(), QStringLiteral("dd.mm.yyyy")), QString());
    EXPECT_EQ(Format(QDate(), QStringLiteral("dddd")), QString());
    EXPECT_EQ(errorOf([] { Format(1e12, QStringLiteral("dd.mm.yyyy")); }), 5);
}

TEST(VbFormat, Texts) {
    struct Case {
        const char* value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {"05.03.2024", "yyyy", "2024"},
        {"05.03.2024 14:07", "hh:nn", "14:07"},
        {"1234,5", "#,##0.00", "1.234,50"},
        {"-2,5", "0", "-3"},
        {"abc", "0", "abc"},
        {"abc", "dd.mm.yyyy", "abc"},
        {"abc", ">", "ABC"},
        {"ÄBC", "<", "äbc"},
        {"ab", "@@@@", "  ab"},
        {"ab", "&&&&", "ab"},
        {"ab", "!@@@@", "ab  "},
        {"abcdef", "@@", "abcdef"},
        {"4711", "@@-@@", "47-11"},
        {"x", "", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(Format(QString::fromUtf8(c.value), QString::fromUtf8(c.mask))), str(c.expected))
            << c.value << " with " << c.mask;
}
