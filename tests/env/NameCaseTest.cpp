/*
 * Checks how names get their capitals: NameCapitalize lowers the rest of a word and keeps small
 * words small, NameCapitalizeKeepCase leaves the other letters as typed, and ProperCase knows no
 * small words. Most checks run through tables of input and expected output. The small words can be
 * extended by the setting ImmerKlein, which all tests share through the ini layer, so the fixture
 * empties it before and after each test.
 */
#include "common/NameCase.h"
#include "env/NameCapitalize.h"
#include "env/ini/Ini.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

namespace {

struct Case {
    QString in, out;
};

} // namespace

class NameCaseTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The base class has to be set up first, as this already writes to the ini file.
        smallWords(QString());
    }
    void TearDown() override {
        // Runs before the base class cleans up, while the test's surroundings still stand.
        smallWords(QString());
        VerzalenTest::TearDown();
    }
    static void smallWords(const QString& words) {
        IniWrite(QString(), QString(), QStringLiteral("ImmerKlein"), words);
    }
};

TEST_F(NameCaseTest, NameCapitalize) {
    // A letter becomes a capital after a blank, tab, line break, hyphen, bracket or a sign such as
    // / + &, but not after a full stop, an apostrophe or a digit: "dr.müller" gives "Dr.müller"
    // and "2te" stays. In "a der der b" the first match uses up the blank between the two words,
    // so the second "der" has none in front of it and keeps its capital.
    const Case cases[] = {
        {QStringLiteral("johann wolfgang von goethe"), QStringLiteral("Johann Wolfgang von Goethe")},
        // The first word keeps its capital although it is a small word.
        {QStringLiteral("VON DER LEYEN"), QStringLiteral("Von der Leyen")},
        {QStringLiteral("müller-lüdenscheidt"), QStringLiteral("Müller-Lüdenscheidt")},
        {QStringLiteral("ÖZTÜRK ÄRZTE"), QStringLiteral("Öztürk Ärzte")},
        {QStringLiteral("o'neil"), QStringLiteral("O'neil")},
        {QStringLiteral("dr.müller"), QStringLiteral("Dr.müller")},
        {QStringLiteral("mcDonald's gmbH"), QStringLiteral("Mcdonald's Gmbh")},
        {QStringLiteral("haus am see"), QStringLiteral("Haus am See")},
        {QStringLiteral("Am See"), QStringLiteral("Am See")},
        {QStringLiteral("schmidt und söhne"), QStringLiteral("Schmidt und Söhne")},
        {QStringLiteral("bäckerei für brot und kuchen"), QStringLiteral("Bäckerei für Brot und Kuchen")},
        // A small word at the end or next to a punctuation mark keeps its capital.
        {QStringLiteral("meier und"), QStringLiteral("Meier Und")},
        {QStringLiteral("meier (und) schulze"), QStringLiteral("Meier (Und) Schulze")},
        // The scan goes on behind the replacement, its closing blank included.
        {QStringLiteral("a der der b"), QStringLiteral("A der Der B")},
        {QStringLiteral("x"), QStringLiteral("X")},
        {QStringLiteral("ä"), QStringLiteral("Ä")},
        {QString(), QString()},
        {QStringLiteral("eins\tzwei\r\ndrei"), QStringLiteral("Eins\tZwei\r\nDrei")},
        {QStringLiteral("a«b»c/d+e&f"), QStringLiteral("A«B»C/D+E&F")},
        {QStringLiteral("2te straße"), QStringLiteral("2te Straße")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameCapitalize(c.in), c.out) << qPrintable(c.in);
}

TEST_F(NameCaseTest, ProperCaseKeepsSmallWordsCapital) {
    EXPECT_EQ(ProperCase(QStringLiteral("johann wolfgang von goethe")),
              QStringLiteral("Johann Wolfgang Von Goethe"));
    EXPECT_EQ(ProperCase(QStringLiteral("mcDonald's gmbH")), QStringLiteral("Mcdonald's Gmbh"));
    // Unicode's capital of this sign is a Greek letter; the sign has to stay as it is.
    EXPECT_EQ(ProperCase(QStringLiteral("µ")), QStringLiteral("µ"));
    EXPECT_EQ(ProperCase(QString()), QString());
}

TEST_F(NameCaseTest, KeepCase) {
    // Small words are lowered here too, even from "DER", while the capitals of the other words
    // stay.
    const Case cases[] = {
        {QStringLiteral("mcDonald's gmbH"), QStringLiteral("McDonald's GmbH")},
        {QStringLiteral("VON DER LEYEN"), QStringLiteral("VON der LEYEN")},
        {QStringLiteral("haus Am see"), QStringLiteral("Haus am See")},
        {QStringLiteral("x"), QStringLiteral("X")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameCapitalizeKeepCase(c.in), c.out) << qPrintable(c.in);
}

TEST_F(NameCaseTest, SmallWordsFromTheSetting) {
    // Blanks around an entry, capitals and empty entries must do no harm: "DE" makes "de" small.
    // "von" is not in this list and still stays small, so the setting adds to the built-in words
    // and does not replace them.
    smallWords(QStringLiteral("van, DE ,,"));
    EXPECT_EQ(NameCapitalize(QStringLiteral("ludwig van beethoven")), QStringLiteral("Ludwig van Beethoven"));
    EXPECT_EQ(NameCapitalize(QStringLiteral("paco de lucía")), QStringLiteral("Paco de Lucía"));
    EXPECT_EQ(NameCapitalize(QStringLiteral("hans von bülow")), QStringLiteral("Hans von Bülow"));
    smallWords(QStringLiteral("van"));
    EXPECT_EQ(NameCapitalize(QStringLiteral("ludwig van beethoven")), QStringLiteral("Ludwig van Beethoven"));
    // With the setting empty "van" gets its capital again, so a change has to count from the next
    // call on.
    smallWords(QString());
    EXPECT_EQ(NameCapitalize(QStringLiteral("ludwig van beethoven")), QStringLiteral("Ludwig Van Beethoven"));
}
