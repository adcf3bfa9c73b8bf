#include "VbTestSupport.h"
#include "platform/VbRuntime.h"

#include <cmath>
#include <limits>

TEST(VbNumbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"  12 34abc", 1234},
        {"1.5", 1.5},
        {"1,5", 1},
        {"-3.5e2", -350},
        {".5", 0.5},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&17", 15},
        {"1e", 1},
        {"- 5", -5},
        {"\t7\n", 7},
        {"1.2.3", 1.2},
        {"+4", 4},
        {"2D3", 2000},
        {"12:30", 12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("1e400")); }), 6);
}

TEST(VbNumbers, CStrWritesFifteenDigitsWithDecimalComma) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {1.5, "1,5"},
        {-0.25, "-0,25"},
        {1234567, "1234567"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1,5E-07"},
        {0, "0"},
        {100, "100"},
        {-1.5e20, "-1,5E+20"},
        {0.1 + 0.2, "0,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(CStr(c.value)), str(c.expected)) << c.value;
}

TEST(VbNumbers, StrWritesTheInvariantForm) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {1.5, " 1.5"},         {-0.25, "-.25"}, {0.5, " .5"},          {1.0 / 3, " .333333333333333"},
        {1e15, " 1E+15"},      {0, " 0"},       {-1.5e20, "-1.5E+20"}, {1.5e-7, " 1.5E-07"},
        {1234567, " 1234567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(Str(c.value)), str(c.expected)) << c.value;
}

TEST(VbNumbers, GermanNumberTexts) {
    struct Case {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"12", true, 12},
        {"-1,5", true, -1.5},
        {" 1.234,56 ", true, 1234.56},
        {"1e3", true, 1000},
        {"1,5E2", true, 150},
        {",5", true, 0.5},
        {"+7", true, 7},
        {"&H1F", true, 31},
        {"1.5", true, 15}, // grouping points are skipped wherever they stand
        {"", false, 0},
        {" ", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"1,5,5", false, 0},
        {"1e", false, 0},
        {"1.", false, 0},
        {"\t5", false, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumeric(text), c.numeric) << c.text;
        if (c.numeric)
            EXPECT_DOUBLE_EQ(CDbl(text), c.value) << c.text;
        else
            EXPECT_EQ(errorOf([&] { CDbl(text); }), 13) << c.text;
    }
}

TEST(VbNumbers, CIntAndCLngRoundHalvesToEven) {
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2}, {2.5, 2},   {3.5, 4},    {-0.5, 0},        {-1.5, -2},
        {-2.5, -2}, {2.6, 3}, {-2.6, -3}, {2.4999, 2}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    const double overflowInt[] = {32767.5, 40000, -32769, std::numeric_limits<double>::quiet_NaN()};
    for (double v : overflowInt)
        EXPECT_EQ(errorOf([v] { CInt(v); }), 6) << v;
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(errorOf([] { CLng(-3e9); }), 6);
}

TEST(VbNumbers, RoundFixInt) {
    struct Case {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2},    {0.5, 0, 0},    {1.5, 0, 2},
        {-0.5, 0, 0},     {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.25, 1, 1.2}, {12345.6789, 2, 12345.68},
        {-1.75, 1, -1.8}, {7, 3, 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.value, c.digits), c.expected) << c.value << " " << c.digits;
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), 5);

    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.7), -3);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(errorOf([] { Int(1e12); }), 6);
}
