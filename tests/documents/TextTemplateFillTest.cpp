// Text and RTF documents filled from the transfer INI: the placeholder rules
// as a table, then real files read back (the RTF one through unrtf).
#include "documents/TextTemplateFill.h"
#include "../records/DataFolderFixture.h"
#include "documents/TransferLines.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/VbError.h"
#include "support/PrintQString.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// U+00A0, the no-break space, built from its code because in a literal it would look like an
// ordinary blank. It ends the one-character values in the transfer data below.
const QString kNbsp(QChar(0xA0));

// One row of the rule table: transfer holds the raw INI text, and rtf says whether text is treated
// as RTF source, where codes and escapes are translated, or as plain text.
struct FillCase {
    const char* name;
    QString transfer;
    QString text;
    bool rtf;
    QString expected;
};

// The case's name in test listings instead of its bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFillTable : public ::testing::TestWithParam<FillCase> {};

// The raw transfer text goes through TransferLinesParse first, so a row can fail on the line rules
// as well as on the replacement.
TEST_P(TextFillTable, FillsAsTheRulesSay) {
    const FillCase& c = GetParam();
    EXPECT_EQ(TextTemplateFill(c.text, TransferLinesParse(c.transfer), c.rtf), c.expected) << c.name;
}

// A placeholder is the key between two hyphens, and the hyphens vanish with it: a-Anrede-b with an
// empty value gives ab. A=b is skipped, while ab=c, one character longer, counts. Lines are
// applied in order: -Name- becomes -Ort-, which the next line turns into Bonn. In RTF, ^p and ^a
// both become \par with a closing blank, and braces and backslashes gain a backslash because they
// are RTF syntax.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFillTable,
    ::testing::Values(FillCase{"one character loses its blank",
                               QStringLiteral("[ZuletztBez]\r\nFeld_009=D") + kNbsp,
                               QStringLiteral("<-Feld_009->"), false, QStringLiteral("<D>")},
                      FillCase{"empty value removes", QStringLiteral("Anrede=\r\n"),
                               QStringLiteral("a-Anrede-b"), false, QStringLiteral("ab")},
                      FillCase{"any case", QStringLiteral("Nachname=Müller"),
                               QStringLiteral("Herr -nachname-"), false, QStringLiteral("Herr Müller")},
                      FillCase{"short lines skipped", QStringLiteral("A=b\r\nab=c"),
                               QStringLiteral("-A- -ab-"), false, QStringLiteral("-A- c")},
                      FillCase{"plain text keeps codes", QStringLiteral("Anschrift=a^pb"),
                               QStringLiteral("-Anschrift-"), false, QStringLiteral("a^pb")},
                      FillCase{"rtf paragraph marks", QStringLiteral("Anschrift=a^pb^ac"),
                               QStringLiteral("-Anschrift-"), true, QStringLiteral("a\\par b\\par c")},
                      FillCase{"rtf escapes", QStringLiteral("Firma={x}\\y"), QStringLiteral("-Firma-"), true,
                               QStringLiteral("\\{x\\}\\\\y")},
                      FillCase{"rtf escaped key", QStringLiteral("Straße=Ring 1"),
                               QStringLiteral("-Stra\\'dfe-/-Straße-"), true,
                               QStringLiteral("Ring 1/Ring 1")},
                      FillCase{"rtf escaped umlaut key", QStringLiteral("Zähler=3"),
                               QStringLiteral("-Z\\'e4hler-"), true, QStringLiteral("3")},
                      FillCase{"plain text has no escaped form", QStringLiteral("Straße=Ring 1"),
                               QStringLiteral("-Stra\\'dfe-"), false, QStringLiteral("-Stra\\'dfe-")},
                      FillCase{"later keys fill earlier values", QStringLiteral("Name=-Ort-\r\nOrt=Bonn"),
                               QStringLiteral("-Name-"), false, QStringLiteral("Bonn")},
                      FillCase{"no placeholder", QStringLiteral("Name=x"), QStringLiteral("Brief"), false,
                               QStringLiteral("Brief")}));

// DokumentErstellenTxt takes only the document path and finds the transfer file through the
// Adr_IniSpeichern_In setting, so each test here starts with that setting pointing into its own
// folder.
class TextFileFillTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        testFolders.config(dir());
        transfer = dir() + QStringLiteral("/Adresse.ini");
        IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), transfer);
    }
    // Only the path is prepared. A test that needs the file writes it itself, and the missing-file
    // test relies on its absence.
    QString transfer;
};

TEST_F(TextFileFillTest, RtfDocumentReadsBackFilled) {
    // The values carry what could break RTF: braces, a backslash right before the line end,
    // umlauts and ^p. DokNr has the one-character value whose no-break space must not reach the
    // document.
    writeBytes(transfer,
               cp1252::encode(QStringLiteral("[ZuletztBez]\r\nNachname=Mü{ll}er\\\r\nStraße=Ring 7\r\n"
                                             "Anschrift=Herrn^pOtto Mü{ll}er^pBonn\r\nDokNr=7") +
                              kNbsp + QStringLiteral("\r\n")));
    const QString doc = dir() + QStringLiteral("/Brief.rtf");
    // Pure ASCII source, with ß written as \'df. The key Straße can therefore match only in its
    // escaped form, and -nachname- only if case is ignored.
    writeBytes(doc,
               "{\\rtf1\\ansi\\ansicpg1252 {\\fonttbl{\\f0 Arial;}}\\f0 Nr -DokNr-\\par -Anschrift-\\par "
               "-Stra\\'dfe-\\par Gru\\'df -nachname-}");
    // False is the result for a filled document; a missing one gives true, as the next test shows.
    EXPECT_FALSE(DokumentErstellenTxt(doc));
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), doc});
    // This also fails when unrtf cannot be started, so the program has to be installed where the
    // tests run.
    ASSERT_TRUE(unrtf.waitForFinished(10000));
    // unrtf writes what it read as \'xx as that byte.
    const QString out = cp1252::decode(unrtf.readAllStandardOutput());
    // Each \par comes back as a line break. The braces and the final backslash survive only if
    // they were escaped when filled in; unescaped, unrtf would read them as groups and control
    // codes.
    for (const char* expected : {"Nr 7\n", "Herrn\nOtto Mü{ll}er\nBonn", "Ring 7", "Gruß Mü{ll}er\\"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << out.toStdString() << " lacks " << expected;
}

TEST_F(TextFileFillTest, MissingDocumentAndMissingTransferFile) {
    const QString doc = dir() + QStringLiteral("/fehlt.txt");
    // The transfer file is missing here too, so getting true rather than a VbError shows that the
    // document is looked for first.
    EXPECT_TRUE(DokumentErstellenTxt(doc));
    EXPECT_FALSE(QFile::exists(doc));

    const QString present = dir() + QStringLiteral("/da.txt");
    writeBytes(present, "-Name-");
    // The setting names a file that was never written. The byte comparison afterwards makes sure
    // that the failure comes before the document is touched.
    EXPECT_THROW(DokumentErstellenTxt(present), VbError);
    EXPECT_EQ(readBytes(present), QByteArray("-Name-"));
    // An empty path in the setting must fail in the same way as a path to a missing file.
    IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), QString());
    EXPECT_THROW(DokumentErstellenTxt(present), VbError);
    EXPECT_EQ(readBytes(present), QByteArray("-Name-"));
}

} // namespace
