/*
 * Checks how the text of an order mail becomes values for the address and order forms. OrderText
 * splits the text into keys and values and decides whether it is an order at all. The rule
 * functions then each normalise one kind of value; they work on plain strings, so tables of input
 * and expected output can test them without a form. The last test joins both halves on two
 * complete fixture texts. The tables hold char literals, so everything passes through fromUtf8 to
 * keep the umlauts intact.
 */
#include "OfficeToolsFixture.h"

#include "office/OrderText.h"
#include "support/TestFiles.h"

namespace {

using OrderTextTest = OfficeToolsTest;

QString fixtureText(const char* name) {
    return QString::fromUtf8(
        readBytes(testenv::fixture(QStringLiteral("office/ordertext/") + QString::fromUtf8(name))));
}

TEST_F(OrderTextTest, RecognitionNeedsAGrossTotalOtherThanZero) {
    struct Case {
        const char* text;
        bool order;
    };
    // The total is read only as far as the comma, so "0,50" counts as zero and is no order, while
    // "49,90" counts as 49. The key is found in lower case too. A number too large for a double is
    // still other than zero and is accepted.
    for (const Case& c :
         {Case{"GesamtpreisBrutto: 49,90", true}, Case{"GesamtpreisBrutto: 0", false},
          Case{"GesamtpreisBrutto: 0,50", false}, Case{"Name: x\r\nPLZ: 1", false},
          Case{"gesamtpreisbrutto: 1 2", true}, Case{"", false}, Case{"GesamtpreisBrutto: 1e999", true}})
        EXPECT_EQ(OrderText(QString::fromUtf8(c.text)).isOrder(), c.order) << c.text;
}

TEST_F(OrderTextTest, KeysValuesAndNoValueEndings) {
    // Mixes both kinds of line ending and repeats a key. The values that mean "nothing" are a
    // final "kein" or "keine", a lone zero, a row of zeros and a row of dashes.
    const OrderText t(
        QStringLiteral("Name: Erst\nName: Zweit\r\nFax: kein\r\nFon: 00000000000\nZusatz: keine\n"
                       "Ort: keine Angabe\nLand: KEIN\nStrasse: \"Weg 1\"\nPLZ: 0\n"
                       "Homepage: ") +
        QString(35, u'-') + QStringLiteral("\nGesamtpreisBrutto: 9"));
    EXPECT_TRUE(t.isOrder());
    // The later of two equal keys wins, and the case of the key does not matter.
    EXPECT_EQ(t.value(QStringLiteral("name:")), QStringLiteral(" Zweit"));
    // The cut keeps the blank behind the colon, which every rule trims away.
    EXPECT_EQ(t.value(QStringLiteral("Fax:")), QStringLiteral(" "));
    // A key whose value was cut is still present; has() tells it apart from one that never
    // occurred, such as eMail below.
    EXPECT_TRUE(t.has(QStringLiteral("Fax:")));
    EXPECT_EQ(t.value(QStringLiteral("Fon:")), QStringLiteral(" "));
    EXPECT_EQ(t.value(QStringLiteral("Zusatz:")), QStringLiteral(" "));
    // The word is cut only at the end of a line and only in lower case, so "keine Angabe" and
    // "KEIN" both survive.
    EXPECT_EQ(t.value(QStringLiteral("Ort:")), QStringLiteral(" keine Angabe"));
    EXPECT_EQ(t.value(QStringLiteral("Land:")), QStringLiteral(" KEIN"));
    EXPECT_EQ(t.value(QStringLiteral("Strasse:")), QStringLiteral(" \"Weg 1\""));
    EXPECT_EQ(t.value(QStringLiteral("PLZ:")), QStringLiteral(" "));
    EXPECT_EQ(t.value(QStringLiteral("Homepage:")), QStringLiteral(" "));
    EXPECT_FALSE(t.has(QStringLiteral("eMail:")));
    EXPECT_EQ(OrderLineNoValueCut(QStringLiteral("Fax: kein: kein")), QStringLiteral("Fax: "));
}

TEST_F(OrderTextTest, NameRule) {
    struct Case {
        const char *surname, *first, *wantSurname, *wantFirst;
    };
    // A name written wholly in capitals or wholly in small letters gets a capital first letter.
    // Mixed spelling such as "McDonald" is taken as intended and kept, and so is "MÜLLER GMBH",
    // where the capitals belong to a company form.
    for (const Case& c : {Case{" MÜLLER ", "hans", "Müller", "Hans"},
                          Case{"MÜLLER GMBH", "", "MÜLLER GMBH", ""}, Case{"müller", "", "Müller", ""},
                          Case{"McDonald", "ANNA", "McDonald", "Anna"}, Case{"", "", "", ""}}) {
        const auto [s, f] = OrderNamesRule(QString::fromUtf8(c.surname), QString::fromUtf8(c.first));
        EXPECT_EQ(s, QString::fromUtf8(c.wantSurname)) << c.surname;
        EXPECT_EQ(f, QString::fromUtf8(c.wantFirst)) << c.first;
    }
}

TEST_F(OrderTextTest, PostcodeAndCountryRules) {
    struct Case {
        const char *in, *want;
    };
    // The German "D-" is dropped. Other country letters are kept and joined to the digits with
    // exactly one hyphen, whatever stood between them: "NL-- 1234" gives "NL-1234".
    for (const Case& c : {Case{" D-12345 ", "12345"}, Case{"d-12345", "12345"}, Case{"A - 1010", "A-1010"},
                          Case{"A 1010", "A-1010"}, Case{"CH 8000", "CH-8000"}, Case{"NL-- 1234", "NL-1234"},
                          Case{"12345", "12345"}})
        EXPECT_EQ(OrderPostcodeRule(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;

    struct Country {
        const char* in;
        bool any;
        const char *prefix, *country;
    };
    // Prefix and country name exclude each other: a country with a known prefix gives only that,
    // another one only its name. The flag any is needed because Deutschland yields neither and
    // would otherwise look just like a blank field.
    for (const Country& c :
         {Country{" Österreich ", true, "A-", ""}, Country{"Deutschland", true, "", ""},
          Country{"Frankreich", true, "", "Frankreich"}, Country{"Liechtenstein", true, "", "Liechtenstein"},
          Country{"lichtenstein", true, "FL-", ""}, Country{"Großbritannien", true, "", "Grossbritannien"},
          Country{"  ", false, "", ""}}) {
        const OrderCountry r = OrderCountryRule(QString::fromUtf8(c.in));
        EXPECT_EQ(r.any, c.any) << c.in;
        EXPECT_EQ(r.prefix, QString::fromUtf8(c.prefix)) << c.in;
        EXPECT_EQ(r.country, QString::fromUtf8(c.country)) << c.in;
    }
    EXPECT_EQ(OrderPostcodeWithPrefix(QStringLiteral("1010"), QStringLiteral("A-")),
              QStringLiteral("A-1010"));
    // A prefix that is already there is recognised regardless of case and is neither doubled nor
    // rewritten.
    EXPECT_EQ(OrderPostcodeWithPrefix(QStringLiteral("ch-8000"), QStringLiteral("CH-")),
              QStringLiteral("ch-8000"));
}

TEST_F(OrderTextTest, PhoneSupplementBankSalutationHomepageRules) {
    struct Phone {
        const char *phone, *mobile, *wantPhone, *wantMobile;
    };
    // A phone number with a mobile dialling code moves to the mobile field only if that is empty,
    // so an existing mobile number is never overwritten. "0180" is no mobile code, "01" is too
    // short to tell, and the "+49" form is not recognised.
    for (const Phone& c :
         {Phone{"0171 123", "", "", "0171 123"}, Phone{"0151", "", "", "0151"},
          Phone{"0171 123", "0160 9", "0171 123", "0160 9"}, Phone{"030 123", "", "030 123", ""},
          Phone{"+49 171", "", "+49 171", ""}, Phone{"0180", "", "0180", ""}, Phone{"01", "", "01", ""}}) {
        // The rule changes both strings in place, hence the local copies.
        QString phone = QString::fromUtf8(c.phone), mobile = QString::fromUtf8(c.mobile);
        OrderPhoneRule(phone, mobile);
        EXPECT_EQ(phone, QString::fromUtf8(c.wantPhone)) << c.phone;
        EXPECT_EQ(mobile, QString::fromUtf8(c.wantMobile)) << c.phone;
    }
    struct Supplement {
        const char *in, *want;
    };
    // A supplement is dropped if it is a filler or merely repeats the customer's name, whatever
    // the case and punctuation: "Hans-Müller." goes. With the surname in front, "Müller Hans" is
    // not seen as a repetition and stays.
    for (const Supplement& c :
         {Supplement{"---", ""}, Supplement{"Privat", ""}, Supplement{" RENTNER ", ""},
          Supplement{"müller", ""}, Supplement{"Hans-Müller.", ""}, Supplement{"Müller Hans", "Müller Hans"},
          Supplement{"Firma GmbH", "Firma GmbH"}})
        EXPECT_EQ(
            OrderSupplementRule(QString::fromUtf8(c.in), QStringLiteral("Müller"), QStringLiteral("Hans")),
            QString::fromUtf8(c.want))
            << c.in;
    // The letter O in either case is read as a zero, and blanks and hyphens fall away: "12 34
    // O5-o" becomes 1234050.
    EXPECT_EQ(OrderBankNumberRule(QStringLiteral(" 12 34 O5-o ")), QStringLiteral("1234050"));
    // English forms are translated, and a title that is not known, such as "Dr.", passes
    // unchanged.
    for (const Supplement& c :
         {Supplement{"-", ""}, Supplement{"MR", "Herr"}, Supplement{" mrs ", "Frau"}, Supplement{"Herrs", ""},
          Supplement{"Frau", "Frau"}, Supplement{"Dr.", "Dr."}})
        EXPECT_EQ(OrderSalutationRule(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;
    for (const Supplement& c : {Supplement{" www.a.example ", "www.a.example"},
                                Supplement{"HTTPS://WWW.a.example", "HTTPS://WWW.a.example"},
                                Supplement{"http://www.a.example", ""}, Supplement{"a.example", ""}})
        EXPECT_EQ(OrderHomepageRule(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;
    // Dots, dashes, underscores and blanks go only at the two ends of the whole text, so the dot
    // in front of the inner line break stays. The caret is removed wherever it stands.
    for (const Supplement& c : {Supplement{"-- . ", ""}, Supplement{"_Weg 1.", "Weg 1"},
                                Supplement{"a^b", "ab"}, Supplement{"Bem.\r\nZeile.", "Bem.\r\nZeile"}})
        EXPECT_EQ(OrderFieldCleanup(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;
}

TEST_F(OrderTextTest, FormRules) {
    EXPECT_EQ(OrderResellerRule(QStringLiteral(" shareit "), QString()), QStringLiteral("Shareit"));
    // The second argument is the shop's own name. A match, whatever the case, means there is no
    // reseller, so the result is empty.
    EXPECT_EQ(OrderResellerRule(QStringLiteral("MEIN SHOP"), QStringLiteral("Mein Shop")), QString());
    struct Fee {
        const char *net, *vat, *cents;
    };
    // Net and VAT are added and then turned into cents: 3.50 + 0.67 gives 417. The result is text
    // because 2e20 makes more cents than a 64-bit integer can hold. An infinite part counts as
    // zero, so only the 1 remains of "1e999" and "1", and a tiny negative sum gives "0" without a
    // sign.
    for (const Fee& c : {Fee{" 3.50", " 0.67", "417"}, Fee{"", "", "0"}, Fee{"-0.001", "", "0"},
                         // A broken mail: digits however many, or no number at all.
                         Fee{"2e20", "", "20000000000000000000000"}, Fee{"1e999", "1", "100"}})
        EXPECT_EQ(OrderServiceFeeCents(QString::fromUtf8(c.net), QString::fromUtf8(c.vat)),
                  QString::fromUtf8(c.cents))
            << c.net << " + " << c.vat;
    struct Gross {
        const char *in, *want;
    };
    for (const Gross& c :
         {Gross{" 49,90 EUR", "49,90"}, Gross{" 149.90", "149,90"}, Gross{" 1234.56", "1234,00"},
          Gross{" 1 234,5", "1234,00"}, Gross{"9e9999", "0,00"}})
        EXPECT_EQ(OrderGrossTotalText(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;

    using Choices = QList<QPair<int, int>>;
    // The first number of a pair names the group, 0 for payment and 1 for delivery; the second is
    // the index of the choice within it.
    EXPECT_EQ(OrderPaymentDeliveryRule(QStringLiteral(" per Lastschrift"), QString()),
              (Choices{{0, 5}, {1, 1}}));
    // Several words may match, and all their choices are returned, so one group can occur more
    // than once.
    EXPECT_EQ(
        OrderPaymentDeliveryRule(QStringLiteral("PayPal Nachnahme"), QStringLiteral("Produktname: X CDROM")),
        (Choices{{0, 3}, {0, 1}, {1, 1}, {1, 2}, {1, 3}}));
    // The payment word is matched with its case, so the lower-case spelling selects nothing, not
    // even the delivery that otherwise comes with it.
    EXPECT_EQ(OrderPaymentDeliveryRule(QStringLiteral("paypal"), QStringLiteral("cdrom Produktname: x")),
              Choices{});

    // Only text from "Produktname:" onwards counts, and that includes later lines. Case and
    // hyphens are ignored.
    EXPECT_TRUE(
        OrderArticleOrdered(QStringLiteral("Produktname: Korvins-Paket"), QStringLiteral("KorvinsPaket")));
    EXPECT_FALSE(
        OrderArticleOrdered(QStringLiteral("Terbel\r\nProduktname: Verzalen"), QStringLiteral("terbel")));
    EXPECT_TRUE(OrderArticleOrdered(QStringLiteral("Produktname: a\r\nb Terbel"), QStringLiteral("terbel")));
    // The "#" is an ordinary character here and does not stand for a digit.
    EXPECT_FALSE(OrderArticleOrdered(QStringLiteral("Produktname: a#b"), QStringLiteral("a1b")));

    struct Number {
        const char* in;
        int want;
    };
    // The whole value has to be a positive number; anything else, even "2 Stück", orders one.
    for (const Number& c : {Number{"", 1}, Number{" 0 ", 1}, Number{"3", 3}, Number{" 120 ", 120},
                            Number{"2 Stück", 1}, Number{"-4", 1}})
        EXPECT_EQ(OrderQuantityRule(QString::fromUtf8(c.in)), c.want) << c.in;
    // Unlike the quantity, the level is read from the leading digits, so "4x" gives 4. A level
    // that is not accepted, such as 5, falls back to 10, as do empty and overflowing values.
    for (const Number& c : {Number{" 2", 2}, Number{"9", 9}, Number{"5", 10}, Number{"", 10}, Number{"0", 10},
                            Number{"4x", 4}, Number{"1e999", 10}})
        EXPECT_EQ(OrderAutomationLevelRule(QString::fromUtf8(c.in)), c.want) << c.in;
}

TEST_F(OrderTextTest, FixtureTextsOfShopAndReseller) {
    const OrderText shop(fixtureText("shop.txt"));
    // An ASSERT, because the values below would mean nothing if the text were not recognised.
    ASSERT_TRUE(shop.isOrder());
    EXPECT_EQ(OrderGrossTotalText(shop.value(QStringLiteral("GesamtpreisBrutto:"))), QStringLiteral("49,90"));
    // This key ends in an equals sign, so the lookup is not bound to the colon.
    EXPECT_EQ(OrderAutomationLevelRule(shop.value(QStringLiteral("Automatisierungs-Stufe="))), 2);
    EXPECT_EQ(shop.value(QStringLiteral("Fax:")), QStringLiteral(" "));
    EXPECT_EQ(OrderPostcodeRule(shop.value(QStringLiteral("PLZ:"))), QStringLiteral("12345"));
    // The article search takes the raw text, since it has to look beyond a single value.
    EXPECT_TRUE(OrderArticleOrdered(shop.raw(), QStringLiteral("korvinspaket")));
    EXPECT_FALSE(OrderArticleOrdered(shop.raw(), QStringLiteral("verzalen")));

    const OrderText reseller(fixtureText("reseller.txt"));
    ASSERT_TRUE(reseller.isOrder());
    EXPECT_EQ(reseller.value(QStringLiteral("Fax:")), QStringLiteral(" "));
    EXPECT_EQ(OrderQuantityRule(reseller.value(QStringLiteral("Lizenzen:"))), 1);
    EXPECT_EQ(OrderAutomationLevelRule(reseller.value(QStringLiteral("Automatisierungs-Stufe="))), 10);
    EXPECT_EQ(OrderServiceFeeCents(reseller.value(QStringLiteral("ServiceGebNetto:")),
                                   reseller.value(QStringLiteral("ServiceGebMwSt:"))),
              QStringLiteral("417"));
    EXPECT_EQ(OrderGrossTotalText(reseller.value(QStringLiteral("GesamtpreisBrutto:"))),
              QStringLiteral("149,90"));
    // The payment is read from the value of one key, but the product from the whole text, so both
    // are passed.
    EXPECT_EQ(OrderPaymentDeliveryRule(reseller.value(QStringLiteral("Bestellung:")), reseller.raw()),
              (QList<QPair<int, int>>{{0, 2}, {1, 1}, {1, 3}}));
}

} // namespace
