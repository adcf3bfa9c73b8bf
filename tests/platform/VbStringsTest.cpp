#include "VbTestSupport.h"
#include "platform/VbRuntime.h"

TEST(VbStrings, InStr) {
    struct Case {
        int start;
        const char* s1;
        const char* s2;
        int compare;
        int expected;
    } cases[] = {
        {1, "MÜLLER", "ü", vbTextCompare, 2},   {1, "MÜLLER", "ü", vbBinaryCompare, 0},
        {1, "Müller", "LL", vbTextCompare, 3},  {1, "abcabc", "c", vbBinaryCompare, 3},
        {4, "abcabc", "c", vbBinaryCompare, 6}, {1, "abcabc", "C", vbBinaryCompare, 0},
        {1, "abc", "", vbBinaryCompare, 1},     {2, "abc", "", vbBinaryCompare, 2},
        {1, "", "a", vbBinaryCompare, 0},       {1, "", "", vbBinaryCompare, 0},
        {1, "abc", "abcd", vbBinaryCompare, 0}, {5, "abc", "a", vbBinaryCompare, 0},
        {3, "abc", "c", vbBinaryCompare, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InStr(c.start, QString::fromUtf8(c.s1), QString::fromUtf8(c.s2), c.compare), c.expected)
            << c.start << " " << c.s1 << " " << c.s2;
    EXPECT_EQ(InStr(QStringLiteral("abcabc"), QStringLiteral("bc")), 2);
    EXPECT_EQ(errorOf([] { InStr(0, QStringLiteral("a"), QStringLiteral("a")); }), 5);
}

TEST(VbStrings, InStrRev) {
    struct Case {
        const char* s1;
        const char* s2;
        int start;
        int compare;
        int expected;
    } cases[] = {
        {"abcabc", "c", -1, vbBinaryCompare, 6},   {"abcabc", "c", 5, vbBinaryCompare, 3},
        {"abcabc", "ABC", -1, vbTextCompare, 4},   {"abcabc", "ABC", -1, vbBinaryCompare, 0},
        {"abc", "x", -1, vbBinaryCompare, 0},      {"abc", "", -1, vbBinaryCompare, 3},
        {"abc", "c", 4, vbBinaryCompare, 0},       {"abc", "bc", 2, vbBinaryCompare, 0},
        {"a\\b\\c", "\\", -1, vbBinaryCompare, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InStrRev(QString::fromUtf8(c.s1), QString::fromUtf8(c.s2), c.start, c.compare), c.expected)
            << c.s1 << " " << c.s2 << " " << c.start;
}

TEST(VbStrings, StrComp) {
    struct Case {
        const char* a;
        const char* b;
        int compare;
        int expected;
    } cases[] = {
        {"a", "B", vbBinaryCompare, 1},       {"a", "B", vbTextCompare, -1},
        {"ABC", "abc", vbTextCompare, 0},     {"ABC", "abc", vbBinaryCompare, -1},
        {"abc", "abc", vbBinaryCompare, 0},   {"", "a", vbTextCompare, -1},
        {"Ärger", "Arzt", vbTextCompare, -1}, {"Ärger", "Arzt", vbBinaryCompare, 1},
        {"ä", "b", vbTextCompare, -1},        {"äb", "ab", vbTextCompare, 1},
        {"Öl", "Ofen", vbTextCompare, 1},     {"b", "a", vbTextCompare, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrComp(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.compare), c.expected)
            << c.a << " " << c.b << " " << c.compare;
}

TEST(VbStrings, CaseFoldingKeepsTheLength) {
    EXPECT_EQ(UCase(QStringLiteral("straße")), QStringLiteral("STRAßE"));
    EXPECT_EQ(UCase(QStringLiteral("müller")), QStringLiteral("MÜLLER"));
    EXPECT_EQ(LCase(QStringLiteral("ÄÖÜ Straße")), QStringLiteral("äöü straße"));
    EXPECT_EQ(LCase(QString()), QString());
    // Case pairs outside the code page are not made: they would be saved as "?".
    EXPECT_EQ(str(UCase(QStringLiteral("µm ÿ œ š"))), "µM Ÿ Œ Š");
    EXPECT_EQ(str(LCase(QStringLiteral("ΜΣ"))), "μσ");
}

TEST(VbStrings, CuttingAndPadding) {
    EXPECT_EQ(Left(QStringLiteral("abc"), 2), QStringLiteral("ab"));
    EXPECT_EQ(Left(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(Right(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    EXPECT_EQ(Right(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(Mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Mid(QStringLiteral("abcdef"), 2), QStringLiteral("bcdef"));
    EXPECT_EQ(Mid(QStringLiteral("abc"), 5), QString());
    EXPECT_EQ(Mid(QStringLiteral("abc"), 3, 10), QStringLiteral("c"));
    EXPECT_EQ(errorOf([] { Mid(QStringLiteral("abc"), 0); }), 5);
    EXPECT_EQ(errorOf([] { Left(QStringLiteral("abc"), -1); }), 5);
    EXPECT_EQ(errorOf([] { Right(QStringLiteral("abc"), -1); }), 5);

    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(Trim(QStringLiteral(" \r\n ")), QStringLiteral("\r\n"));
    EXPECT_EQ(Trim(QStringLiteral("    ")), QString());
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(RTrim(QStringLiteral(" a  ")), QStringLiteral(" a"));

    EXPECT_EQ(Space(3), QStringLiteral("   "));
    EXPECT_EQ(String(3, u'x'), QStringLiteral("xxx"));
    EXPECT_EQ(Space(0), QString());
    EXPECT_EQ(errorOf([] { Space(-1); }), 5);
    EXPECT_EQ(StrReverse(QStringLiteral("abcä")), QStringLiteral("äcba"));
}

TEST(VbStrings, Replace) {
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        int start, count, compare;
        const char* expected;
    } cases[] = {
        {"abcabc", "b", "X", 1, -1, vbBinaryCompare, "aXcaXc"},
        {"abcabc", "B", "X", 1, -1, vbBinaryCompare, "abcabc"},
        {"abcabc", "B", "X", 1, -1, vbTextCompare, "aXcaXc"},
        {"abcabc", "b", "X", 3, -1, vbBinaryCompare, "caXc"}, // the result begins at start
        {"abcabc", "b", "X", 1, 1, vbBinaryCompare, "aXcabc"},
        {"abc", "", "X", 1, -1, vbBinaryCompare, "abc"},
        {"aaa", "a", "aa", 1, -1, vbBinaryCompare, "aaaaaa"},
        {"a~b~~c", "~", "\r\n", 1, -1, vbBinaryCompare, "a\r\nb\r\n\r\nc"},
        {"abc", "b", "X", 4, -1, vbBinaryCompare, ""},
        {"", "a", "b", 1, -1, vbBinaryCompare, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(Replace(QString::fromUtf8(c.text), QString::fromUtf8(c.find), QString::fromUtf8(c.with),
                              c.start, c.count, c.compare)),
                  str(c.expected))
            << c.text << " " << c.find << " " << c.start;
}
