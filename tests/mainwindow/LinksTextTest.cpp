/*
 * Checks the texts that leave the program as links: which link keys belong to the open file, how
 * record values are put into a link template, which targets may be opened, and how a start command
 * and a web address are written. Most cases sit in tables of input and expected result, run by one
 * loop. Record values reach the link function by field number, and the caption list turns a name
 * in braces into that number. The opening test swaps in an opener that notes addresses, so no
 * browser or other program is started.
 */
#include "mainwindow/Links.h"
#include "platform/Shell.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace {

// The place in the list is the field number, counted from 0, so the order must not change: "Ort"
// stands at 5, and the link cases below put their value into field 5 to fill {Ort}.
QStringList captions() {
    return {"Rubrik zum Einsortieren",
            "Nachname",
            "Vorname",
            "Straße",
            "PLZ",
            "Ort",
            "Land",
            "Telefon",
            "Telefax",
            "User",
            "Zusatz",
            "Bemerkung",
            "Mobil",
            "Daten",
            "eMail",
            "erstellt",
            "geändert",
            "Konto",
            "BLZ",
            "Bank",
            "Geburtstag",
            "Anrede",
            "WWW",
            "Index",
            "T2",
            "M2",
            "Passbild",
            "f1",
            "f2",
            "f3",
            "f4",
            "f5",
            "f6",
            "V1",
            "V2",
            "V3"};
}

// Catches what would be opened. The opener returns true, which stands for a successful start, and
// keeps the address in the list for the test to count.
struct OpenerFixture : VerzalenTest {
    void SetUp() override {
        VerzalenTest::SetUp();
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, so it has to be taken out before the fixture
        // goes; a later call would otherwise reach a dead object.
        shell::setOpener({});
        VerzalenTest::TearDown();
    }
    QList<QUrl> opened;
};

} // namespace

TEST(LinkKeys, RestrictedKeysFollowTheOpenFile) {
    const QStringList keys = {"Kunden [Kunden]", "Alle", "Lieferanten [Lieferanten]"};
    // The name in square brackets is compared with the file name without folder and extension.
    // "Alle" has no brackets and is taken for both files; the result keeps the order of the keys.
    EXPECT_EQ(LinkKeysTaken(keys, "/daten/Kunden.dat"), (QStringList{"Kunden [Kunden]", "Alle"}));
    EXPECT_EQ(LinkKeysTaken(keys, "C:\\Daten\\Lieferanten.dat"),
              (QStringList{"Alle", "Lieferanten [Lieferanten]"}));
    // Upper and lower case make no difference, neither in the name nor in the extension.
    EXPECT_EQ(LinkKeysTaken(keys, "/daten/KUNDEN.DAT"), (QStringList{"Kunden [Kunden]", "Alle"}));
    // Just the last extension is cut off: Kunden.alt.dat gives Kunden.alt. The second key is not
    // treated as unrestricted, although text follows its bracket.
    EXPECT_EQ(LinkKeysTaken({"Karte [Kunden.alt]", "Karte [Kunden]x"}, "/d/Kunden.alt.dat"),
              (QStringList{"Karte [Kunden.alt]"}));
    EXPECT_TRUE(LinkKeysTaken({}, "/d/x.dat").isEmpty());
}

TEST(LinkTargetText, AddressValuesGoInAsOneComponentEach) {
    // Reserved characters in a value are percent-encoded, so "A&B=C#D" stays one query value and
    // "../../etc" one path part. A value that fills the whole template loses its colon to %3A and
    // so cannot bring a scheme along. {ort} finds "Ort" in spite of its case, and an unknown name
    // stays in its braces.
    const struct {
        const char* templ;
        QString value;
        const char* expected;
    } cases[] = {
        {"https://karte.example/?ort={Ort}", "Bad Homburg", "https://karte.example/?ort=Bad%20Homburg"},
        {"https://s.example/?q={Ort}&x=1", "A&B=C#D", "https://s.example/?q=A%26B%3DC%23D&x=1"},
        {"https://s.example/{Ort}", "../../etc", "https://s.example/..%2F..%2Fetc"},
        {"https://s.example/?q={Ort}", "\"><script>", "https://s.example/?q=%22%3E%3Cscript%3E"},
        {"https://s.example/?q={ort}", "Köln", "https://s.example/?q=K%C3%B6ln"},
        {"{Ort}", "javascript:alert(1)", "javascript%3Aalert%281%29"},
        {"https://s.example/?q={Ort} {Unbekannt}", "x", "https://s.example/?q=x%20{Unbekannt}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkTarget(QString::fromUtf8(c.templ), recordlines::make({{5, c.value}}), captions()),
                  QString::fromUtf8(c.expected))
            << c.templ;
}

TEST_F(OpenerFixture, OnlyWebMailPhoneLinksAndPlainDocumentsOpen) {
    const QString doc = dir() + "/Brief an Anna.txt";
    ASSERT_TRUE(writeBytes(doc, "Hallo\r\n"));
    // Has no extension and gets the execute bit below, so it must be refused, while the text file
    // beside it opens.
    const QString program = dir() + "/tool";
    ASSERT_TRUE(writeBytes(program, "#!/bin/sh\nexit 0\n"));
    ::chmod(QFile::encodeName(program).constData(), 0755);

    // The encoded javascript target is just what the template "{Ort}" yields in the test above; it
    // has to be refused in that form too.
    const struct {
        QString target;
        bool opens;
    } cases[] = {
        {"https://s.example/?q=x", true},
        {"http://s.example", true},
        {"mailto:anna%40example.de", true},
        {"tel:%2B49221", true},
        {doc, true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {program, false},
        {"javascript%3Aalert%281%29", false},
        {"", false},
    };
    for (const auto& c : cases) {
        scriptedDialogs().clear();
        // A refused target brings up a message, whose answer must be ready before the call. The
        // empty target gets no answer prepared and is checked by its result alone.
        if (!c.opens && !c.target.isEmpty()) scriptedDialogs().answer(vbOK);
        EXPECT_EQ(LinkOpenChecked(c.target), c.opens) << c.target.toStdString();
        if (!c.opens && !c.target.isEmpty()) {
            ASSERT_EQ(scriptedDialogs().calls().size(), 1u) << c.target.toStdString();
            // The style may hold further bits, for instance for buttons, so the warning sign is
            // masked out before comparing.
            EXPECT_EQ(scriptedDialogs().last().style & vbExclamation, vbExclamation);
        }
    }
    // Four addresses and one document. The count also shows that no refused target got as far as
    // the opener.
    EXPECT_EQ(opened.size(), 5);
}

TEST(DirectCall, PathsStayOneArgumentEach) {
    // "Datei=" stands inside the quotes with its path, so the blank in "Meine Daten" does not
    // split the argument.
    EXPECT_EQ(DirectCallText("/opt/verzalen/verzalen", "/home/a/Meine Daten/Kunden.dat", "1234"),
              "\"/opt/verzalen/verzalen\" \"Datei=/home/a/Meine Daten/Kunden.dat\" Suche=+1234+");
    // A quote or dollar sign in a path gets a backslash, as a shell wants it between double
    // quotes.
    EXPECT_EQ(DirectCallText("/p/v", "/d/a\"b$c.dat", "7"), "\"/p/v\" \"Datei=/d/a\\\"b\\$c.dat\" Suche=+7+");
}

TEST(WebStart, OnlyWebAddressesAreOpened) {
    const struct {
        const char* field;
        const char* expected;
    } cases[] = {
        {"www.example.de", "http://www.example.de"},
        {"https://www.example.de/a b", "https://www.example.de/a b"},
        {"  example.de  ", "http://example.de"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"HTTP://EXAMPLE.DE", "HTTP://EXAMPLE.DE"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"mailto:a@b.de", ""},
        {"", ""},
        {"http://", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebStartAddress(QString::fromUtf8(c.field)), QString::fromUtf8(c.expected)) << c.field;
}
