/*
 * Checks how message markup becomes display text and how the two replace functions treat case.
 * MsgTextFormat is tested under a fixed clock because its result can contain the current day.
 * ReplaceAll ignores case and ReplaceAllExact does not, but neither searches text it has just
 * inserted. The tables carry a name for each row, since blanks, tabs and line breaks are hard to
 * recognise in a failure message.
 */
#include "common/MessageText.h"
#include "platform/Clock.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

namespace {

struct Case {
    const char* name;
    QString in;
    QString out;
};

const QString CRLF = QStringLiteral("\r\n");

} // namespace

class MsgTextFormatTest : public VerzalenTest {};

TEST_F(MsgTextFormatTest, Markup) {
    // Pins the day so that {datum} has a known text, with day and month padded to two digits.
    setClock([] { return QDateTime(QDate(2026, 3, 7), QTime(10, 0)); });
    // Acute accents and backticks follow different rules. Accents switch between opening and
    // closing mark through the whole text, even across a line break, and an unpaired one still
    // opens. Backticks change only as a pair within one line, otherwise they stay. One blank
    // directly before a break is dropped, so three leave two. Two breaks in a row stay two, and
    // four or five shrink to two.
    const Case cases[] = {
        {"blanks only", QStringLiteral("   "), QString()},
        {"empty", QString(), QString()},
        {"leading blanks go, a leading TAB stays", QStringLiteral("  \tx"), QStringLiteral("\tx")},
        {"trailing blanks at the end stay", QStringLiteral("x  "), QStringLiteral("x  ")},
        {"tilde is a line break", QStringLiteral("eins~zwei"),
         QStringLiteral("eins") + CRLF + QStringLiteral("zwei")},
        {"blank before the tilde goes", QStringLiteral("eins ~zwei"),
         QStringLiteral("eins") + CRLF + QStringLiteral("zwei")},
        {"of three blanks before a break only the last goes", QStringLiteral("a   ~b"),
         QStringLiteral("a  ") + CRLF + u'b'},
        {"^t and ^T", QStringLiteral("a^tb^Tc"), QStringLiteral("a\tb\tc")},
        {"{datum} in any case", QStringLiteral("am {DATUM}, {datum}"),
         QStringLiteral("am 07.03.2026, 07.03.2026")},
        {"acute accents alternate", QStringLiteral("´a´ ´b"), QStringLiteral("»a« »b")},
        {"acute accents alternate across lines", QStringLiteral("´a~b´"),
         QStringLiteral("»a") + CRLF + QStringLiteral("b«")},
        {"error message pieces", QStringLiteral("Fehler ´53´ in ´name´.~~"),
         QStringLiteral("Fehler »53« in »name«.") + CRLF + CRLF},
        {"one pair of backticks", QStringLiteral("a `b` c"), QStringLiteral("a »b« c")},
        {"backticks on two lines stay", QStringLiteral("a `b~c` d"),
         QStringLiteral("a `b") + CRLF + QStringLiteral("c` d")},
        {"three backticks: a pair and a lone one", QStringLiteral("`a` `b"), QStringLiteral("»a« `b")},
        {"five breaks become two", QStringLiteral("a~~~~~b"), QStringLiteral("a") + CRLF + CRLF + u'b'},
        {"four breaks become two", QStringLiteral("a~~~~b"), QStringLiteral("a") + CRLF + CRLF + u'b'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgTextFormat(c.in), c.out) << c.name;
}

TEST(ReplaceAll, Cases) {
    struct R {
        const char* name;
        QString text, find, with, out;
    };
    // The search continues behind each hit in the source text: "aaa" with "a" to "aa" gives six
    // characters and comes to an end, and "aaaa" with "aa" hits at 0 and 2. An empty search text
    // would match everywhere without advancing, so it returns the text unchanged. The fold
    // compares character by character: in "İx ABC d" the match must be found at position 3, where
    // it stands in the original.
    const R cases[] = {
        {"differs only in case", QStringLiteral("Hallo WELT"), QStringLiteral("welt"), QStringLiteral("Erde"),
         QStringLiteral("Hallo Erde")},
        {"umlauts fold too", QStringLiteral("ÄRGER ärger"), QStringLiteral("äRGER"), QStringLiteral("x"),
         QStringLiteral("x x")},
        {"text outside keeps its case", QStringLiteral("AbCabc"), QStringLiteral("b"), QStringLiteral("-"),
         QStringLiteral("A-Ca-c")},
        {"inserted text is not searched again", QStringLiteral("aaa"), QStringLiteral("a"),
         QStringLiteral("aa"), QStringLiteral("aaaaaa")},
        {"as many replacements as the text has characters", QStringLiteral("aaa"), QStringLiteral("a"),
         QStringLiteral("b"), QStringLiteral("bbb")},
        {"empty text", QString(), QStringLiteral("a"), QStringLiteral("b"), QString()},
        {"empty search text: unchanged", QStringLiteral("abc"), QString(), QStringLiteral("x"),
         QStringLiteral("abc")},
        {"no match", QStringLiteral("abc"), QStringLiteral("d"), QStringLiteral("x"), QStringLiteral("abc")},
        {"removal", QStringLiteral("a--b--"), QStringLiteral("-"), QString(), QStringLiteral("ab")},
        // A whole-string lower-casing turns the dotted capital I into two
        // characters; the fold must keep positions in line with the text.
        {"length-keeping fold", QStringLiteral("İx ABC d"), QStringLiteral("abc"), QStringLiteral("-"),
         QStringLiteral("İx - d")},
        {"Kelvin sign folds to k", QStringLiteral("\u212Aa"), QStringLiteral("ka"), QStringLiteral("x"),
         QStringLiteral("x")},
        {"non-overlapping, left to right", QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("b"),
         QStringLiteral("bb")},
    };
    for (const R& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.find, c.with), c.out) << c.name;
}

TEST(ReplaceAllExact, ComparesExactly) {
    EXPECT_EQ(ReplaceAllExact(QStringLiteral("ä"), QStringLiteral("ä"), QStringLiteral("ae")),
              QStringLiteral("ae"));
    // The capital umlaut stays, although ReplaceAll would match it.
    EXPECT_EQ(ReplaceAllExact(QStringLiteral("ÄÄ"), QStringLiteral("ä"), QStringLiteral("ae")),
              QStringLiteral("ÄÄ"));
    // Both small letters double while the capital between them stays, which gives five characters.
    // The inserted letters are not replaced again.
    EXPECT_EQ(ReplaceAllExact(QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aaAaa"));
    EXPECT_EQ(ReplaceAllExact(QString(), QStringLiteral("a"), QStringLiteral("b")), QString());
}
