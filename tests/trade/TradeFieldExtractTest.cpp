/*
 * Finds the value of a numbered address field in the text of a page by means of text rules. The
 * first tests pass rules, fixed value and line break flag straight to TradeRulesEvaluate, so each
 * trait of the rule language shows by itself. The last test goes through TradeFieldExtract, which
 * gathers the same inputs for a platform from Import_Handel.ini in the data folder. There the
 * exchange list changes the page before the rules see it, and the Dummy value steps in when they
 * find nothing.
 */
#include "trade/TradeFieldExtract.h"
#include "../records/DataFolderFixture.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

// The defaults stand for the plain case: field 1, line breaks flattened, no fixed value. The field
// number matters by itself, because field 22 treats its value differently.
QString eval(const QString& page, const QStringList& rules, int field = 1, int keep = 0,
             const QString& fix = {}) {
    return TradeRulesEvaluate(field, page, fix, rules, keep);
}

// The runs of blanks, the label that ends its line and the line breaks are each needed by a case
// below.
const QString kPage = QStringLiteral("Verkäufer:  Max   Muster\r\n"
                                     "Name:\r\n"
                                     "Erika Beispiel\r\n"
                                     "Anschrift: Hauptstr. 1\r\n"
                                     "12345 Musterstadt\r\n"
                                     "Ende");

} // namespace

// In a rule "_" stands for a blank and "|" parts the start label from the end marker; labels match
// in any case. Rules are tried in order until one finds something, and a blank rule is passed
// over. In "1~|~" the break after the "1" makes it match the end of "Hauptstr. 1" and not the "1"
// of "12345", so the value is the line after it.
TEST(TradeRulesEvaluate, RuleLanguage) {
    struct Case {
        const char* name;
        QStringList rules;
        QString value;
    };
    const Case cases[] = {
        {"label alone: rest of the line, trimmed and flattened",
         {QStringLiteral("Verkäufer:")},
         QStringLiteral("Max Muster")},
        {"label ending its line: the next line", {QStringLiteral("name:")}, QStringLiteral("Erika Beispiel")},
        {"two labels across lines search the flat text",
         {QStringLiteral("Anschrift:_|_Ende")},
         QStringLiteral("Hauptstr. 1 12345 Musterstadt")},
        {"first rule finds nothing: the second counts",
         {QStringLiteral("Käufer-ID:"), QStringLiteral("   "), QStringLiteral("Anschrift:")},
         QStringLiteral("Hauptstr. 1")},
        {"empty end marker: to the end of the flat page",
         {QStringLiteral("Musterstadt|")},
         QStringLiteral("Ende")},
        {"a blank as end skips the blank right after the label",
         {QStringLiteral("Anschrift:|_")},
         QStringLiteral("Hauptstr.")},
        {"a tilde marks a line break in a marker",
         {QStringLiteral("1~|~")},
         QStringLiteral("12345 Musterstadt")},
        {"no rule finds anything", {QStringLiteral("Telefon:")}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eval(kPage, c.rules), c.value) << c.name;
}

// The rule would find "Max Muster" here, so the result shows that the fixed value comes first.
// Tabs and runs of blanks in it shrink to one blank.
TEST(TradeRulesEvaluate, FixedValueWinsAndIsFlattened) {
    EXPECT_EQ(eval(kPage, {QStringLiteral("Verkäufer:")}, 1, 0, QStringLiteral("  fest \t  wert ")),
              QStringLiteral("fest wert"));
}

// The break before "Ende" stays as well, since the value runs right up to the end marker and is
// not trimmed.
TEST(TradeRulesEvaluate, KeepLineBreaks) {
    // Without "~" the page keeps its lines, so the value keeps inner line breaks.
    EXPECT_EQ(eval(kPage, {QStringLiteral("Anschrift:_|Ende")}, 1, -1),
              QStringLiteral("Hauptstr. 1\r\n12345 Musterstadt\r\n"));
}

TEST(TradeRulesEvaluate, WebAddressKeepsItsItemParameter) {
    const QString page = QStringLiteral("Link: http://x.example/v?a=1&item=4711&hash=9&z=2\r\n"
                                        "Web: http://y.example/p?q=1&r=2\r\n"
                                        "Amp: &start\r\n");
    // Field 22 cuts a web address at its first "&", but lets an item parameter there stay and cuts
    // after it.
    EXPECT_EQ(eval(page, {QStringLiteral("Link:_")}, 22), QStringLiteral("http://x.example/v?a=1&item=4711"));
    EXPECT_EQ(eval(page, {QStringLiteral("Web:_")}, 22), QStringLiteral("http://y.example/p?q=1"));
    // An "&" at the very start is no cut, as nothing would remain.
    EXPECT_EQ(eval(page, {QStringLiteral("Amp:_")}, 22), QStringLiteral("&start"));
    // The same kind of address in field 21 stays whole: the field number decides, not the look of
    // the value.
    EXPECT_EQ(eval(page, {QStringLiteral("Web:_")}, 21), QStringLiteral("http://y.example/p?q=1&r=2"));
}

class TradeFieldExtractTest : public DataFolderTest {};

TEST_F(TradeFieldExtractTest, ReadsRulesFixedValuesAndDummyFromTheIni) {
    // The umlaut is written as the single byte E4, not as UTF-8. The exchange list turns the
    // page's "Verkäufer:" into "Anbieter:", which is why the rule for field 1 asks for a label
    // that kPage does not contain.
    writeFile(QStringLiteral("Import_Handel.ini"), "[Austauschliste]\r\n"
                                                   "Verk\xE4ufer=Anbieter\r\n"
                                                   "[eBay Ankauf]\r\n"
                                                   "05 Fix=Fixstadt\r\n"
                                                   "Dummy=  ??  \r\n"
                                                   "[01 eBay Ankauf] Nachname\r\n"
                                                   "Gibtsnicht:\r\n"
                                                   "\r\n"
                                                   "[ohne Ende\r\n"
                                                   "Anbieter:^Name:\r\n"
                                                   "[02 eBay Ankauf]\r\n"
                                                   "Name:\r\n");
    const QString platform = QStringLiteral("eBay Ankauf");
    // The exchange list runs first; "^" splits a line into two rules; a line
    // starting with "[" without "]" is skipped.
    EXPECT_EQ(TradeFieldExtract(1, platform, kPage, 0), QStringLiteral("Max Muster"));
    // The section is found by the two-digit field number and the platform, with or without text
    // after the bracket.
    EXPECT_EQ(TradeFieldExtract(2, platform, kPage, 0), QStringLiteral("Erika Beispiel"));
    // Field 5 has no rule section; "05 Fix" in the platform's own section is enough.
    EXPECT_EQ(TradeFieldExtract(5, platform, kPage, 0), QStringLiteral("Fixstadt"));
    // Nothing found: the Dummy value as it is stored (the INI layer trims it).
    EXPECT_EQ(TradeFieldExtract(90, platform, kPage, 0), QStringLiteral("??"));
    // A platform without a section has neither rules nor a Dummy value, so the result is empty.
    EXPECT_EQ(TradeFieldExtract(1, QStringLiteral("Amazon"), kPage, 0), QString());
}
