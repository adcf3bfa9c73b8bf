#include "VbTestSupport.h"
#include "platform/VbRuntime.h"

TEST(VbLike, Patterns) {
    struct Case {
        const char* text;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"abc", "a*", true},
        {"abc", "a?c", true},
        {"abc", "a?", false},
        {"a1c", "a#c", true},
        {"abc", "a#c", false},
        {"b", "[a-z]", true},
        {"B", "[a-z]", false}, // binary compare
        {"ä", "[a-z]", false},
        {"1", "[!a-z]", true},
        {"b", "[!a-z]", false},
        {"aXb", "a[!a-z]b", true},
        {"1x", "#[!0-9]", true},
        {"12", "#[!0-9]", false},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"x*y", "x[*]y", true},
        {"xzy", "x[*]y", false},
        {"a?", "a[?]", true},
        {"a#", "a[#]", true},
        {"a-b", "a[-]b", true},
        {"a-b", "a[x-]b", true},
        {"ab", "a[]b", true},
        {"Müller", "M*ller", true},
        {"produktname: cdrom xyz", "*produktname: *cdrom*", true},
        {"Produktname: CDROM", "*produktname: *cdrom*", false},
        {"bitte nicht knicken", "*nicht*knicken*", true},
        {"aab", "*ab", true},
        {"ab", "*a*b*", true},
        {"abc", "*?*?*?*?", false},
        {"abc", "abc*", true},
        {"abcd", "abc", false},
        {"x", "[abcx]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.expected)
            << c.text << " Like " << c.pattern;
}

TEST(VbLike, BrokenPatternsRaiseAnError) {
    EXPECT_EQ(errorOf([] { Like(QStringLiteral("a"), QStringLiteral("[a-")); }), 93);
    EXPECT_EQ(errorOf([] { Like(QStringLiteral("a"), QStringLiteral("[z-a]")); }), 93);
}
