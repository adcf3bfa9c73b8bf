#include "records/CountryCodes.h"
#include "DataFolderFixture.h"
#include "platform/VbError.h"
#include "support/PrintQString.h"

#include <QFile>

#include <gtest/gtest.h>

class CountryCodesTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // "Länderkürzel" in Windows-1252.
        writeFile(QStringLiteral("Liste04.txt"), "[L\xE4nderk\xFCrzel]\r\n"
                                                 "D-= Deutschland \r\n"
                                                 "A-=\xD6sterreich\r\n"
                                                 "CH-=Schweiz\r\n"
                                                 "[Sonstiges]\r\n"
                                                 "FL\tF\xFCrstentum Liechtenstein\r\n"
                                                 "L-=Luxemburg\r\n");
    }
};

TEST_F(CountryCodesTest, CountryFromPostcode) {
    struct Case {
        const char* name;
        QString postcode, country, result;
    };
    const Case cases[] = {
        {"prefix and empty country: the name, trimmed", QStringLiteral("D-12345"), QString(),
         QStringLiteral("Deutschland")},
        {"a country of 3 characters stays as it is", QStringLiteral("D-12345"), QStringLiteral(" Ita "),
         QStringLiteral(" Ita ")},
        {"a country of 2 characters is replaced", QStringLiteral("A-1010"), QStringLiteral("AT"),
         QStringLiteral("Österreich")},
        {"prefix before a blank", QStringLiteral("CH- 8000"), QString(), QStringLiteral("Schweiz")},
        {"no prefix and 2 letters: empty", QStringLiteral("12345"), QStringLiteral("DE"), QString()},
        {"unknown prefix: empty", QStringLiteral("X-1"), QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryFromPostcode(c.postcode, c.country), c.result) << c.name;
}

TEST_F(CountryCodesTest, CountryCodeFindLastMatchingLineIgnoringCase) {
    EXPECT_EQ(CountryCodeFind(QStringLiteral("ÖSTERREICH")), QStringLiteral("A-"));
    EXPECT_EQ(CountryCodeFind(QStringLiteral("liechten")), QStringLiteral("FL")); // inside a word, TAB code
    EXPECT_EQ(CountryCodeFind(QStringLiteral("lu")),
              QStringLiteral("L-")); // Luxemburg is the last line with "lu"
    EXPECT_EQ(CountryCodeFind(QStringLiteral("schland")), QStringLiteral("D-"));
    EXPECT_EQ(CountryCodeFind(QStringLiteral("Atlantis")), QString());
    EXPECT_EQ(CountryCodeFind(QStringLiteral("  ")), QString());
}

TEST_F(CountryCodesTest, MissingListForTheCodeSearchIsAnErrorForTheCaller) {
    QFile::remove(dir() + QStringLiteral("/Liste04.txt"));
    EXPECT_EQ(CountryFromPostcode(QStringLiteral("D-1"), QString()), QString());
    try {
        CountryCodeFind(QStringLiteral("Deutschland"));
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

class ExchangeListTest : public DataFolderTest {};

TEST_F(ExchangeListTest, EntriesInFileOrderUnderscoresAndEmptyValues) {
    const QString ini = writeFile(QStringLiteral("Import_Handel.ini"), "[Austauschliste]\r\n"
                                                                       "; Kommentar\r\n"
                                                                       "Stra\xDF"
                                                                       "e=Str.\r\n"
                                                                       "Str.=Strasse\r\n"
                                                                       "Herrn_Dr=Dr_med\r\n"
                                                                       "Frau=\r\n"
                                                                       "ohne Gleich\r\n");
    // Later entries see earlier replacements: Straße -> Str. -> Strasse.
    EXPECT_EQ(ExchangeListApply(ini, QStringLiteral("Austauschliste"), QStringLiteral("Hauptstraße 1")),
              QStringLiteral("HauptStrasse 1"));
    // An underscore key replaces its underscore and its blank form; the value's
    // underscore becomes a blank only in the second pass.
    EXPECT_EQ(ExchangeListApply(ini, QStringLiteral("Austauschliste"),
                                QStringLiteral("Herrn_Dr Meier, herrn dr Kurz")),
              QStringLiteral("Dr_med Meier, Dr med Kurz"));
    // An empty value deletes its key in any letter case.
    EXPECT_EQ(
        ExchangeListApply(ini, QStringLiteral("Austauschliste"), QStringLiteral("FRAU Lehmann, frau X")),
        QStringLiteral(" Lehmann,  X"));
}

TEST_F(ExchangeListTest, AKeyItsOwnReplacementContainsIsReplacedOnce) {
    EXPECT_EQ(
        ExchangeEntriesApply(QStringLiteral("Str 5"), {{QStringLiteral("Str"), QStringLiteral("Straße")}}),
        QStringLiteral("Straße 5"));
}

TEST_F(ExchangeListTest, MissingFileOrSectionLeavesTheText) {
    EXPECT_EQ(ExchangeListApply(dir() + QStringLiteral("/fehlt.ini"), QStringLiteral("Austauschliste"),
                                QStringLiteral("Text")),
              QStringLiteral("Text"));
    const QString ini = writeFile(QStringLiteral("x.ini"), "[Anders]\r\na=b\r\n");
    EXPECT_EQ(ExchangeListApply(ini, QStringLiteral("Austauschliste"), QStringLiteral("a")),
              QStringLiteral("a"));
}
