#include "common/CharacterSets.h"
#include "platform/Codec.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    QString in, out;
};

// Every German special letter and the euro sign, in one text.
const QString kGerman = QStringLiteral("ÄÖÜäöüß€");

// The printable Windows-1252 characters 0x80 to 0x9F (the five unassigned
// bytes come out as their C1 stand-ins and stay as they are too).
QString windowsPunctuation() {
    QString s;
    for (int b = 0x80; b <= 0x9F; ++b)
        s += cp1252::fromByte(uchar(b));
    return s;
}

} // namespace

TEST(CharsKeep, NamedAndPlainSets) {
    const QString phone = QStringLiteral("Tel. 0421/12-34");
    EXPECT_EQ(CharsKeep(phone, QStringLiteral("#0")), QStringLiteral("04211234"));
    EXPECT_EQ(CharsKeep(phone, QStringLiteral("#abc")), QStringLiteral("Tel04211234"));
    EXPECT_EQ(CharsKeep(phone, QStringLiteral("#abc-")), QStringLiteral("Tel042112-34"));
    EXPECT_EQ(CharsKeep(QStringLiteral("abcABCd"), QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(CharsKeep(phone, QString()), QString());
    // Umlauts and ß belong to the letter sets, the euro sign and the
    // Windows punctuation do not; capital ẞ and accented letters neither.
    EXPECT_EQ(CharsKeep(kGerman + windowsPunctuation() + QStringLiteral("éẞ"), QStringLiteral("#abc")),
              QStringLiteral("ÄÖÜäöüß"));
    EXPECT_EQ(CharsKeep(QStringLiteral("(a_b-c)"), QStringLiteral("#abc-")), QStringLiteral("(a_b-c)"));
    EXPECT_EQ(CharsKeep(QStringLiteral("(a_b-c)"), QStringLiteral("#abc")), QStringLiteral("abc"));
}

TEST(CharsRemove, PlainSetsOnly) {
    EXPECT_EQ(CharsRemove(QStringLiteral("a{b}c"), QStringLiteral("{}")), QStringLiteral("abc"));
    EXPECT_EQ(CharsRemove(QStringLiteral("a#0b"), QStringLiteral("#0")), QStringLiteral("ab"));
    EXPECT_EQ(CharsRemove(QStringLiteral("abc"), QString()), QStringLiteral("abc"));
    EXPECT_EQ(CharsRemove(kGerman, QStringLiteral("€ß")), QStringLiteral("ÄÖÜäöü"));
    EXPECT_EQ(CharsRemove(QStringLiteral("ÄäA"), QStringLiteral("ä")), QStringLiteral("ÄA"));
}

TEST(TextToAscii, Cases) {
    const Case cases[] = {
        {QStringLiteral("Müller & Söhne, Café „Zur Börse“"),
         QStringLiteral("Mueller & Soehne, Cafe \"Zur Boerse\"")},
        {QStringLiteral("é"), QStringLiteral("e")},
        {QStringLiteral("ÆØÅ"), QStringLiteral("Ae0A")},
        {QStringLiteral("½ Pfund ± 10 µg"), QStringLiteral("1/2 Pfund +- 10 Mikrog")},
        {kGerman, QStringLiteral("AeOeUeaeoeuess€")},
        {QStringLiteral("«©®»¼¾¿×÷·¦°"), QStringLiteral("\"(c)(R)\"1/43/4?*/.!'")},
        {QStringLiteral("ÀÁÂÃÈÉÊËÌÍÎÏÒÓÔÕÙÚÛÝÇÐÑ"), QStringLiteral("AAAAEEEEIIIIOOOOUUUYCDN")},
        {QStringLiteral("àáâãèéêëìíîïòóôõùúûýÿçðñþø"), QStringLiteral("aaaaeeeeiiiioooouuuyyconb0")},
        // Þ, the right double quote, single quotes and plain ASCII stay.
        {QStringLiteral("Þ\u201D\u2018\u2019 x~"), QStringLiteral("Þ\u201D\u2018\u2019 x~")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToAscii(c.in), c.out) << qPrintable(c.in);
}

TEST(TextToAscii, WindowsPunctuation) {
    // Of 0x80..0x9F only the low double quote (0x84), the circumflex (0x88)
    // and the left double quote (0x93) are spelled out.
    for (int b = 0x80; b <= 0x9F; ++b) {
        const QString c(cp1252::fromByte(uchar(b)));
        QString expected = c;
        if (b == 0x84 || b == 0x93) expected = QStringLiteral("\"");
        if (b == 0x88) expected = QStringLiteral("'");
        EXPECT_EQ(TextToAscii(c), expected) << std::hex << b;
    }
}

TEST(TextToAscii, TableHoldsEachCharacterOnce) {
    const auto& table = TransliterationTable();
    EXPECT_EQ(table.size(), 79u);
    QString seen;
    for (const auto& [c, with] : table) {
        EXPECT_FALSE(seen.contains(c)) << int(c.unicode());
        seen += c;
        for (const auto& [other, unused] : table)
            EXPECT_FALSE(with.contains(other))
                << "a row produces what another row looks for: " << int(c.unicode());
    }
}

TEST(UmlautsReplace, Cases) {
    const Case cases[] = {
        {QStringLiteral("Größe Ärger"), QStringLiteral("groesse aerger")},
        {kGerman, QStringLiteral("aeoeueaeoeuess€")},
        {QStringLiteral("STRASSE Straße"), QStringLiteral("strasse strasse")},
        {QStringLiteral("Éclair"), QStringLiteral("éclair")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UmlautsReplace(c.in), c.out) << qPrintable(c.in);
    // Windows punctuation is only lower-cased: Š Œ Ž Ÿ become small, the rest stays.
    QString expected = windowsPunctuation();
    expected.replace(QChar(0x160), QChar(0x161)).replace(QChar(0x152), QChar(0x153));
    expected.replace(QChar(0x17D), QChar(0x17E)).replace(QChar(0x178), QChar(0xFF));
    EXPECT_EQ(UmlautsReplace(windowsPunctuation()), expected);
}

TEST(AccentsFold, Cases) {
    const Case cases[] = {
        {QStringLiteral("Çédille Ärger Éclair"), QStringLiteral("Çedille aerger Éclair")},
        {kGerman, QStringLiteral("aeoeueaeoeuess€")},
        {QStringLiteral("áàâéèê ÁÀÂÈÊ ãëí"), QStringLiteral("aaaeee ÁÀÂÈÊ ãëí")},
        {QStringLiteral("Müller"), QStringLiteral("Mueller")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccentsFold(c.in), c.out) << qPrintable(c.in);
    EXPECT_EQ(AccentsFold(windowsPunctuation()), windowsPunctuation());
}
