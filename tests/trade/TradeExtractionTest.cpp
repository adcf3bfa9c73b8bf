// The text work of the trade import, against tables worked out by hand.
#include "trade/TradeExtraction.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Makes the comparison independent of the order of the assignments; a field assigned twice keeps
// its last value. A field assigned an empty text still has a key, so it differs from a field that
// is left out.
std::map<int, QString> asMap(const FieldAssignments& fields) {
    std::map<int, QString> m;
    for (const auto& [n, v] : fields)
        m[n] = v;
    return m;
}

} // namespace

// With five lines the first goes to field 10 and name, street and town move down by one; with four
// the name comes first. The country line is assigned to no field. Dropping "default" leaves the
// blanks on both sides of it, hence the two blanks in "Max  Muster". A block without a town line
// still empties field 5.
TEST(TradeExtraction, SellerBlock) {
    const struct {
        const char* name;
        QString page;
        std::map<int, QString> fields;
    } cases[] = {
        {"five lines: company first",
         "x\r\nAngaben zum Verkäufer:\r\nFirma GmbH\r\nMax Muster\r\nWeg 1\r\n12345 Ort\r\nDeutschland\r\n"
         "Kontakt mit Verkäufer aufnehmen:\r\nWeg 2",
         {{10, "Firma GmbH"}, {1, "Max Muster"}, {3, "Weg 1"}, {5, "12345 Ort"}}},
        {"four lines with blanks and empty lines around them",
         "Angaben zum Verkäufer: \r\n\r\n  Max Muster \r\n \r\nWeg 1  \r\n 12345 Ort\r\nDeutschland\r\n\r\n"
         "Kontakt mit Verkäufer aufnehmen:",
         {{1, "Max Muster"}, {3, "Weg 1"}, {5, "12345 Ort"}}},
        {"second markers, any case, \"default\" dropped",
         "ANGABEN ZUM VERKÄUFER\r\nMax default Muster\r\nWeg 1\r\nihre registrierte adresse\r\nAnderes",
         {{1, "Max  Muster"}, {3, "Weg 1"}, {5, ""}}},
        {"no end marker: to the end of the page",
         "Angaben zum Verkäufer:\r\nMax Muster\r\nWeg 1\r\n12345 Ort",
         {{1, "Max Muster"}, {3, "Weg 1"}, {5, "12345 Ort"}}},
        {"no block: the three fields emptied", "Kaufdetails\r\nnichts", {{1, ""}, {3, ""}, {5, ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asMap(SellerBlockFields(c.page)), c.fields) << c.name;
}

// Name and street are taken from the front. From four lines on, the last line is the country and
// the one before it the town; from five on, the third line goes to field 10. With six lines the
// fourth, "D", reaches no field. With three lines field 6 is missing from the result instead of
// empty, so a country already entered is not overwritten.
TEST(TradeExtraction, BuyerBlock) {
    const struct {
        const char* name;
        QString block;
        std::map<int, QString> fields;
    } cases[] = {
        {"five lines",
         "\r\n Paula \r\nWeg 3\r\n\r\nHinterhaus\r\n80331 München\r\nDeutschland \r\n",
         {{1, "Paula"}, {3, "Weg 3"}, {10, "Hinterhaus"}, {5, "80331 München"}, {6, "Deutschland"}}},
        {"four lines",
         "Anna\r\nRing 1\r\n1010 Wien\r\nÖsterreich",
         {{1, "Anna"}, {3, "Ring 1"}, {5, "1010 Wien"}, {6, "Österreich"}}},
        {"three lines: the country stays",
         "Kai\r\nGasse 9\r\n01067 Dresden",
         {{1, "Kai"}, {3, "Gasse 9"}, {5, "01067 Dresden"}}},
        {"two lines: name and street only", "Ole\r\nPostfach 12", {{1, "Ole"}, {3, "Postfach 12"}}},
        {"six lines: town and country from the end",
         "A\r\nB\r\nC\r\nD\r\nE\r\nF",
         {{1, "A"}, {3, "B"}, {10, "C"}, {5, "E"}, {6, "F"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asMap(BuyerBlockFields(c.block)), c.fields) << c.name;
}

// Positions count from 1, and a marker up to position 10 is left alone so that a usable title
// remains: "Neuwertig" at 1 stays, "neuwertig" at 19 cuts. The blank before the cut goes too.
TEST(TradeExtraction, SaleTitleCut) {
    const struct {
        QString title, cut;
    } cases[] = {
        {"Lampe aus Messing neuwertig!!! Top", "Lampe aus Messing"},
        {"Neuwertig: Lampe", "Neuwertig: Lampe"},
        // The marker at position 10 stays, at 11 it cuts.
        {"123456789...x", "123456789...x"},
        {"1234567890...x", "1234567890"},
        // Later markers are looked for in the shortened title.
        {"Teekanne aus Ton ++ neu !!! mehr", "Teekanne aus Ton"},
        {"Teekanne", "Teekanne"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaleTitleCut(c.title), c.cut) << c.title.toStdString();
}

// Both readers get the same text and are expected to differ on some of it; text without a readable
// number gives 0. "Versand: EUR " already fills the 13 characters, so no digit is left for the
// postage, while "EUR   123456," keeps its whole euros.
TEST(TradeExtraction, Amounts) {
    const struct {
        QString text;
        double price, postage;
    } cases[] = {
        {"EUR 10,00", 10.0, 10.0},
        // The price keeps the point of "inkl." and is no number then; the
        // postage is cut before it.
        {"4,90 EUR inkl. Verpackung", 0.0, 4.9},
        {"1.234,50 EUR", 1234.5, 1234.5},
        // The postage is cut to 13 characters first: the digits after it are lost.
        {"Versand: EUR 12,50", 12.5, 0.0},
        {"EUR   123456,7", 123456.7, 123456.0},
        {"nicht angegeben", 0.0, 0.0},
        {"", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TradePriceRead(c.text), c.price) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(TradePostageRead(c.text), c.postage) << c.text.toStdString();
    }
}

// The member text carries the address in brackets after the name; without an address the result is
// empty. In a page the address may stand at the very start or end, and brackets around it are not
// part of it. A first "@" with a blank before it gives an empty result, even if a proper address
// follows.
TEST(TradeExtraction, MemberTextAndPageEMail) {
    EXPECT_EQ(MemberTextEMail(QStringLiteral("hans_h ( hans@h.example )")), QStringLiteral("hans@h.example"));
    EXPECT_EQ(MemberTextName(QStringLiteral("  hans_h ( hans@h.example )")), QStringLiteral("hans_h"));
    EXPECT_EQ(MemberTextEMail(QStringLiteral("hans_h 123")), QString());
    const struct {
        QString page, email;
    } cases[] = {
        {"ole@anfang.example schrieb", "ole@anfang.example"},
        {"Fragen: (kontakt@ende.example)", "kontakt@ende.example"},
        {"Fragen an kontakt@ende.example", "kontakt@ende.example"},
        // Only the first "@" counts, and it must stand after the first character.
        {"@ x\r\nkai@k.example", ""},
        {"Preis @ 5 Euro, kai@k.example", ""},
        {"keine Adresse", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageEMailFind(c.page), c.email) << c.page.toStdString();
}

// A first name that is empty or a single character, such as "?" or "E", is replaced by the first
// word of the surname field. A longer one stays, and is taken off the front of the surname if it
// is repeated there. A surname of one word is not split.
TEST(TradeExtraction, NameAndPostcodeRepairs) {
    const struct {
        QString surname, firstName, wantSurname, wantFirst;
    } names[] = {
        {"Erika Muster", "Erika", "Muster", "Erika"},
        {"Muster", "", "Muster", ""},
        {"Max Mustermann", "", "Mustermann", "Max"},
        {"Muster", "Erika", "Muster", "Erika"},
        {"M Muster", "?", "Muster", "M"},
        {"Max  von Muster", "E", "von Muster", "Max"},
    };
    for (const auto& c : names) {
        // The repair rewrites both arguments in place, so it works on copies and the table row
        // stays usable for the messages.
        QString s = c.surname, f = c.firstName;
        TradeNameRepair(s, f);
        EXPECT_EQ(s, c.wantSurname) << c.surname.toStdString();
        EXPECT_EQ(f, c.wantFirst) << c.surname.toStdString();
    }
    // The town gives up its leading number when the postcode is empty or "?"; "99" counts as
    // filled in and blocks the split. Four digits are enough, as in "1010 Wien Mitte", but one
    // digit is not, and "D-12345" does not start with a digit. Without a split both texts stay as
    // they were.
    const struct {
        QString postcode, town, wantPostcode, wantTown;
    } towns[] = {
        {"", "12345 Musterstadt", "12345", "Musterstadt"},
        {"", "D-12345 Musterstadt", "", "D-12345 Musterstadt"},
        {"?", "1010 Wien Mitte", "1010", "Wien Mitte"},
        {"99", "12345 Musterstadt", "99", "12345 Musterstadt"},
        {"", "1 Ort", "", "1 Ort"},
        {"", "Musterstadt", "", "Musterstadt"},
    };
    for (const auto& c : towns) {
        QString p = c.postcode, t = c.town;
        TradePostcodeSplit(p, t);
        EXPECT_EQ(p, c.wantPostcode) << c.town.toStdString();
        EXPECT_EQ(t, c.wantTown) << c.town.toStdString();
    }
}
