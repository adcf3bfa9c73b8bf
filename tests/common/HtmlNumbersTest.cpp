/*
 * Runs HtmlToText and NumberParse over tables of input and expected output. The rows share no
 * state, so their order does not matter, and a failing row prints its own input.
 */
#include "common/HtmlNumbers.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

TEST(HtmlToText, Cases) {
    struct C {
        QString in;
        bool keep;
        QString out;
    };
    // Only a bare <br>, in upper or lower case, becomes CR LF here; "<br/>" and "<br >" vanish
    // like other tags. "&amp;auml;" must end as "&auml;", so what an ampersand yields is not
    // decoded again. Runs of blanks shrink without always ending as one: two become one, five
    // become two.
    const C cases[] = {
        {QStringLiteral("<p>Version 2.1<br>neu</p>"), false, QStringLiteral("Version 2.1\r\nneu")},
        {QStringLiteral("a<BR>b<br/>c<br >d"), false, QStringLiteral("a\r\nbcd")},
        {QStringLiteral("a &lt; b &gt; c"), false, QStringLiteral("a &lt; b > c")},
        {QStringLiteral("A&amp;B"), false, QStringLiteral("A&B")},
        {QStringLiteral("&amp;auml;"), false, QStringLiteral("&auml;")},
        {QStringLiteral("&Auml;rger &OUML;l &uuml;ber Stra&szlig;e"), false,
         QStringLiteral("ärger öl über Straße")},
        {QStringLiteral("&quot;x&quot;&nbsp;y &#228;"), false, QStringLiteral("\"x\" y &#228;")},
        {QStringLiteral("zwei\r\nWorte\nhier\rso"), false, QStringLiteral("zweiWortehierso")},
        {QStringLiteral("a  b     c"), false, QStringLiteral("a b  c")},
        {QStringLiteral("x > y"), false, QStringLiteral("x y")},
        {QStringLiteral("<b>fett</b>"), true, QStringLiteral("<bfett</b")},
        {QStringLiteral("a\r\n&gt;"), true, QStringLiteral("a\r\n>")},
        {QString(), false, QString()},
    };
    for (const C& c : cases)
        EXPECT_EQ(HtmlToText(c.in, c.keep), c.out) << qPrintable(c.in);
}

TEST(NumberParse, Cases) {
    struct C {
        QString in;
        double out;
    };
    // A comma is the decimal mark and may follow only well-formed point groups, so "1234.567.890"
    // fails on its four leading digits. Failure yields 0, which a caller cannot tell from a real
    // zero.
    const C cases[] = {
        {QStringLiteral("1.234,56"), 1234.56},
        {QStringLiteral("3.5"), 3.5},
        {QStringLiteral("12,50 €"), 12.5},
        {QStringLiteral("-7"), -7},
        {QStringLiteral("  42  "), 42},
        // Thousands points in well-formed groups.
        {QStringLiteral("1.234.567"), 1234567},
        {QStringLiteral("-1.234.567 €"), -1234567},
        {QStringLiteral("12.345.678,9"), 12345678.9},
        // A single point stays a decimal point.
        {QStringLiteral("1.234"), 1.234},
        // Not a number.
        {QStringLiteral("1.23.4"), 0},
        {QStringLiteral("1234.567.890"), 0},
        {QStringLiteral("12,345.67"), 0},
        {QStringLiteral("1,2,3"), 0},
        {QStringLiteral("EUR 12,50"), 0},
        {QStringLiteral("2e3"), 2000},
        {QStringLiteral("2,5E-1"), 0.25},
        {QStringLiteral("€ 3"), 3},
        {QString(), 0},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("-"), 0},
        {QStringLiteral("5-"), 0},
        {QStringLiteral("--5"), 0},
    };
    // The comparison allows a few units in the last place, which decimal fractions such as 1234.56
    // need.
    for (const C& c : cases)
        EXPECT_DOUBLE_EQ(NumberParse(c.in), c.out) << qPrintable(c.in);
}
