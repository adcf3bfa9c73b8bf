// The catalogue files read and written in their INI form, against fixture
// catalogues: keys found only whole, lists tidied, the choice offered only
// for several entries, the country taken from the postcode; postcodes that
// would name a file outside the catalogue folder name none.
#include "services/CatalogFiles.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "services/Auswahl.h"
#include "services/CatalogFolder.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace {

// Gives each test a data folder of its own without any catalogue; a test that needs the fixture
// files calls catalogues() first. The pick dialog is replaced by a function that notes what was
// offered and hands back a prepared answer.
class CatalogFilesTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_data = dir() + QStringLiteral("/dat");
        QDir().mkpath(m_data);
        m_folders.under(dir(), m_data);
        // The country used when a postcode has no prefix. It is a global that several tests
        // change, so TearDown sets it back as well.
        CatalogCountry = QStringLiteral("D-");
        // Each call adds one list to offered, so an empty vector proves that nobody was asked. An
        // empty answer counts as cancelled.
        setCatalogChooser([this](const QStringList& entries) -> std::optional<QString> {
            offered.push_back(entries);
            return answer;
        });
        // A cancelled town choice returns the text of the town box, so leftovers in the boxes
        // would show up in results.
        for (int i = 0; i < FieldCount; ++i)
            addressWindow().Feld(i).setText(QString());
    }
    void TearDown() override {
        // The chooser holds a pointer to this fixture object and must not outlive it.
        setCatalogChooser({});
        CatalogCountry = QStringLiteral("D-");
        VerzalenTest::TearDown();
    }
    // The fixture catalogues, copied into the data folder.
    void catalogues() {
        QDir().mkpath(m_data + QStringLiteral("/Kataloge"));
        QDirIterator it(testenv::fixture(QStringLiteral("catalogs/Kataloge")), QDir::Files);
        while (it.hasNext()) {
            it.next();
            QFile::copy(it.filePath(), m_data + QStringLiteral("/Kataloge/") + it.fileName());
        }
        // The files were copied past the INI layer, so what it remembers is dropped before the
        // next read.
        inifile::cacheDrop();
    }
    QString catalog(const QString& name) const { return m_data + QStringLiteral("/Kataloge/") + name; }
    // Every file below the test's folder, so that a stray one shows.
    QStringList allFiles() const {
        // Folders are listed as well, so a stray empty one shows too. Sorting is needed because
        // the iterator promises no order.
        QStringList files;
        QDirIterator it(dir(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(dir().size());
        files.sort();
        return files;
    }

    std::vector<QStringList> offered;
    std::optional<QString> answer;
    QString m_data;

private:
    FolderRedirect m_folders;
};

} // namespace

// A choice of 0 turns the question off, so a list comes back as stored apart from separators at
// its ends. A prefix in the postcode beats CatalogCountry: "D-12345" gives the German towns even
// with "A-" set, while plain "12345" then gives Wien-Land.
TEST_F(CatalogFilesTest, TownReaderTakesOnlyTheWholeKeyAndTidiesTheList) {
    catalogues();
    const struct {
        const char* postcode;
        const char* catalogCountry;
        const char* town;
    } cases[] = {
        {"12345", "D-", "Berlin;Potsdam"},
        {"1234", "D-", "Kleinstadt"}, // "1234=" counts, "12345=" does not
        {"123", "D-", ""},            // nor does a key that only begins a line's key
        {" 12345 ", "D-", "Berlin;Potsdam"},
        {"22222", "D-", "Berlin;Potsdam"}, // ";Berlin;Potsdam;" by hand
        {"11111", "D-", "Berlin;Berlin"},  // the choice is off: as stored
        {"D-12345", "A-", "Berlin;Potsdam"},
        {"d-12345", "A-", "Berlin;Potsdam"}, // the prefix is upper-cased
        {"12345", "A-", "Wien-Land"},
        {"CH-8000", "D-", "Zürich"},
        {"CH-8000", "CH", "Zürich"},
        {"8000", "CH", "Zürich"}, // a country without its dash
        {"0-12345", "D-", ""},    // country "0": no such catalogue
        {"-12345", "D-", ""},     // no prefix, the key "-12345"
        {"99999", "D-", ""},
        {"", "D-", ""},
        {"F-75000", "D-", ""}, // no catalogue of that country
        {"1e999", "D-", ""},   // a number beyond any range is no failure
        {",2e8042", "D-", ""},
    };
    for (const auto& c : cases) {
        CatalogCountry = QString::fromUtf8(c.catalogCountry);
        int choice = 0;
        EXPECT_EQ(TownCatalogRead(QString::fromUtf8(c.postcode), choice), QString::fromUtf8(c.town))
            << c.postcode << " with " << c.catalogCountry;
        // Reading must leave the switch off as well as the chooser unasked.
        EXPECT_EQ(choice, 0);
    }
    EXPECT_TRUE(offered.empty());
}

TEST_F(CatalogFilesTest, TownChoiceOffersSeveralEntriesOnceEachAndCancelKeepsTheBox) {
    catalogues();
    addressWindow().Feld(FieldTown).setText(QStringLiteral("Vorher"));
    // Any value other than 0 turns the question on, and the reader sets it to 1; the bank test
    // does the same with -3.
    int choice = 7;
    answer = QStringLiteral("Potsdam");
    EXPECT_EQ(TownCatalogRead(QStringLiteral("12345"), choice), "Potsdam");
    EXPECT_EQ(choice, 1);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], QStringList({"Berlin", "Potsdam"}));

    answer = std::nullopt;
    // The entry exists and was offered, so "Vorher" can only come from the town box.
    EXPECT_EQ(TownCatalogRead(QStringLiteral("12345"), choice), "Vorher") << "cancelled: the box's text";

    answer = QStringLiteral("Berlin");
    // The stored list has two parts, so the user is asked although only one entry is left after
    // duplicates go.
    EXPECT_EQ(TownCatalogRead(QStringLiteral("11111"), choice), "Berlin");
    EXPECT_EQ(offered.back(), QStringList({"Berlin"})) << "Berlin;Berlin offers Berlin once";

    offered.clear();
    // A stored single entry is returned directly. The prepared answer is still "Berlin", so "Kiel"
    // shows that it was not used.
    EXPECT_EQ(TownCatalogRead(QStringLiteral("55555"), choice), "Kiel");
    EXPECT_TRUE(offered.empty()) << "one entry needs no choice";
}

// The code is turned into a number and written back with at least two digits, so "7" and "07" both
// look for "07". Text that is no number finds nothing.
TEST_F(CatalogFilesTest, BankReaderLooksUpTheCodesNumberAndReturnsTheValueAsStored) {
    catalogues();
    const struct {
        const char* code;
        const char* bank;
    } cases[] = {
        {"7", "Bank Sieben"}, // looked up as 07
        {"07", "Bank Sieben"},
        {"20040060", "Bank mit Blanken ;"}, // as read: the INI layer trims the ends only
        {"200 400 60", ""},                 // stored with blanks, never found
        {"200,400,60", ""},
        {"Sparkasse", ""},
        {"", ""},
        {"99", ""},
    };
    for (const auto& c : cases) {
        int choice = 0;
        EXPECT_EQ(BankCatalogRead(QString::fromUtf8(c.code), choice), QString::fromUtf8(c.bank)) << c.code;
    }
    int choice = 0;
    // With the question off the whole list comes back, separator included.
    EXPECT_EQ(BankCatalogRead(QStringLiteral("10020030"), choice), "Sparkasse Berlin;Volksbank Berlin");
    choice = -3;
    answer = QStringLiteral("Volksbank Berlin");
    EXPECT_EQ(BankCatalogRead(QStringLiteral("10020030"), choice), "Volksbank Berlin");
    EXPECT_EQ(choice, 1);
    // Unlike the town reader, this one has no box to fall back on when the choice is cancelled.
    answer = std::nullopt;
    EXPECT_EQ(BankCatalogRead(QStringLiteral("10020030"), choice), "")
        << "a cancelled bank choice gives nothing";
    // 99999999999 is above 2147483647. The exception leaves the reader, so callers must be ready
    // for it.
    EXPECT_THROW(BankCatalogRead(QStringLiteral("99999999999"), choice), VbError)
        << "beyond a 32-bit number: the caller's error handling";
}

// This reader takes no choice argument: several codes come back as one list, as "0421;0422" does.
// The country prefix is split off as for towns, so "D-12345" and "12345" find the same entry.
TEST_F(CatalogFilesTest, DiallingCodeReaderDropsOneLeadingSeparator) {
    catalogues();
    const struct {
        const char* postcode;
        const char* codes;
    } cases[] = {
        {"28195", "0421;0422"}, {"12345", "030"}, {"0", ""}, {"ABC", ""}, {"D-0", ""},
        {"D-12345", "030"},     {"4711", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiallingCodeCatalogRead(QString::fromUtf8(c.postcode)), QString::fromUtf8(c.codes))
            << c.postcode;
}

TEST_F(CatalogFilesTest, WritersTrimTheEndReplaceTheValueAndCreateTheFolder) {
    // SetUp makes only the data folder, so the first write has to create Kataloge itself.
    ASSERT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Kataloge")));
    QString towns = QStringLiteral("Kiel;");
    // The writer trims the caller's string in place and also returns it, so both are checked.
    EXPECT_EQ(TownCatalogWrite(QStringLiteral("12345"), towns), "Kiel");
    EXPECT_EQ(towns, "Kiel");
    // Blanks, commas and semicolons at the end go in any mixture: "Bremen ;, " leaves "Bremen".
    towns = QStringLiteral("Bremen ;, ");
    TownCatalogWrite(QStringLiteral("12345"), towns);
    EXPECT_EQ(towns, "Bremen") << "a second write replaces the first";
    towns = QStringLiteral(",Kiel");
    TownCatalogWrite(QStringLiteral("23456"), towns);
    EXPECT_EQ(towns, ",Kiel") << "only the end is cut";
    towns = QStringLiteral("Lübeck");
    // A comma in the postcode is stored as a blank, which is why the read at the end of this test
    // asks for "34567 8".
    TownCatalogWrite(QStringLiteral("34567,8"), towns);
    towns = QStringLiteral("Zürich;");
    TownCatalogWrite(QStringLiteral("CH-8000"), towns);
    QString names = QStringLiteral("Bank A, Bank B,;");
    BankCatalogWrite(QStringLiteral(" 200,400,60 "), names);
    // The comma between the two names stays; only the tail ",;" is cut.
    EXPECT_EQ(names, "Bank A, Bank B");
    QString codes = QStringLiteral("030;033;");
    DiallingCodeCatalogWrite(QStringLiteral("12345"), codes);

    // Compares whole files byte for byte, so section line, line ends, encoding and the spelling of
    // new file names are all fixed by the expected files.
    for (const char* name : {"Plz_Ort-D.txt", "Blz-D.txt", "PLZ_Vorwahl-D.txt", "Plz_Ort-CH.txt"}) {
        const QByteArray want = readBytes(testenv::fixture(QStringLiteral("catalogs/written/") + name));
        const QByteArray got = readBytes(catalog(QString::fromUtf8(name)));
        EXPECT_EQ(got, want) << name << ": " << firstDifference(got, want);
    }
    int choice = 0;
    EXPECT_EQ(TownCatalogRead(QStringLiteral("34567 8"), choice), "Lübeck") << "read back by its stored key";
}

TEST_F(CatalogFilesTest, NamesAreFoundIgnoringCaseAndNewFilesGetTheirSpelling) {
    // Folder and file are spelled unlike the names the code uses, and both must still be found.
    QDir().mkpath(m_data + QStringLiteral("/kataloge"));
    QFile::copy(testenv::fixture(QStringLiteral("catalogs/Kataloge/Plz_Ort-D.txt")),
                m_data + QStringLiteral("/kataloge/PLZ_ORT-d.TXT"));
    int choice = 0;
    EXPECT_EQ(TownCatalogRead(QStringLiteral("1234"), choice), "Kleinstadt");
    QString codes = QStringLiteral("030");
    DiallingCodeCatalogWrite(QStringLiteral("12345"), codes);
    EXPECT_TRUE(QFileInfo::exists(m_data + QStringLiteral("/kataloge/PLZ_Vorwahl-D.txt")));
    // This can hold only on a file system that tells upper from lower case; elsewhere "Kataloge"
    // and "kataloge" are the same folder.
    EXPECT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Kataloge"))) << "the folder as it is spelled";
}

TEST_F(CatalogFilesTest, HostilePostcodesNameNoFileAndCreateNothing) {
    catalogues();
    // A file a prefix such as "../x-" would reach if it named a file.
    writeBytes(m_data + QStringLiteral("/Plz_Ort-..txt"), "[PLZ]\r\n1=Geheim\r\n");
    // A folder this time: if the slash in "a/b-2" went into the name, the path would lead through
    // Plz_Ort-a to b.txt, where key 2 exists.
    QDir().mkpath(m_data + QStringLiteral("/Kataloge/Plz_Ort-a"));
    writeBytes(m_data + QStringLiteral("/Kataloge/Plz_Ort-a/b.txt"), "[PLZ]\r\n2=Geheim\r\n");
    // Taken after the bait files are written, so that any later difference comes from the readers
    // and writers.
    const QStringList before = allFiles();
    const char* hostile[] = {"../x-1", "..-1",  "../../etc/passwd-1", "a/b-2", "D/../A-12345",
                             "ÄÖ-1",   "D E-1", "\\..\\x-1",          "x\t-1"};
    for (const char* postcode : hostile) {
        const QString p = QString::fromUtf8(postcode);
        int choice = 1;
        EXPECT_EQ(TownCatalogRead(p, choice), "") << postcode;
        EXPECT_EQ(DiallingCodeCatalogRead(p), "") << postcode;
        QString value = QStringLiteral("Neu");
        // The value is not empty, so the writer has something to store and leaves it out because
        // of the prefix alone.
        TownCatalogWrite(p, value);
        DiallingCodeCatalogWrite(p, value);
    }
    // The bank functions take their country from CatalogCountry and not from the code, so the odd
    // prefix has to come in this way.
    CatalogCountry = QStringLiteral("../x-");
    QString names = QStringLiteral("Bank");
    BankCatalogWrite(QStringLiteral("1"), names);
    int choice = 0;
    // Key 07 exists in the German catalogue, so the empty result is due to the country.
    EXPECT_EQ(BankCatalogRead(QStringLiteral("7"), choice), "");
    EXPECT_EQ(allFiles(), before) << "nothing read, nothing created";
    EXPECT_TRUE(offered.empty());
}

TEST_F(CatalogFilesTest, NoDataFolderMeansNoCatalogue) {
    // SetUp made the folder, so it is removed again. Writing, ensuring and reading must all cope
    // without it and without an error.
    QDir(m_data).removeRecursively();
    QString towns = QStringLiteral("Kiel");
    TownCatalogWrite(QStringLiteral("12345"), towns);
    EXPECT_FALSE(QFileInfo::exists(m_data)) << "the writer makes nothing outside the data folder";
    EXPECT_FALSE(CatalogFolderEnsure());
    int choice = 0;
    EXPECT_EQ(TownCatalogRead(QStringLiteral("12345"), choice), "");
}

// A known country in the second box decides first, whatever its case, and an unknown one such as
// "Frankreich" gives "?" in spite of the prefix A-. With that box empty the postcode's prefix
// counts, then the catalogue country. "ch-8000" falls through to D because two small letters are
// no prefix, while the single letter in "p-1000" is raised to P. An empty postcode gives "?" even
// with "D-" set.
TEST(AddressCountryCode, PostcodeAndCountryBoxes) {
    const struct {
        const char* postcode;
        const char* country;
        const char* catalogCountry;
        const char* code;
    } cases[] = {
        {"CH-8000", "", "D-", "CH"},
        {"8000", "Schweiz", "D-", "CH"},
        {"A-1010", "Frankreich", "D-", "?"},
        {"", "", "D-", "?"},
        {"12345", "", "D-", "D"},
        {"ch-8000", "", "D-", "D"},
        {"p-1000", "", "D-", "P"},
        {"D-12345", "", "A-", "D"},
        {"DK-1000", " Dänemark ", "D-", "DK"},
        {"USA-1", "", "D-", "USA"},
        {"12345", "Deutschland", "A-", "D"},
        {"1", "Österreich", "D-", "A"},
        {"1", "GERMANY", "D-", "D"},
        {"12345", "", "", "?"},
        {"Bxyz", "", "D-", "B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountryCodeOf(QString::fromUtf8(c.postcode), QString::fromUtf8(c.country),
                                QString::fromUtf8(c.catalogCountry)),
                  QString::fromUtf8(c.code))
            << c.postcode << " / " << c.country;
}

TEST_F(CatalogFilesTest, ThePickDialogShowsTheEntriesSortedAndIsClearedAfterwards) {
    catalogues();
    // Removes the fixture's chooser so that the real Auswahl dialog is opened.
    setCatalogChooser({});
    QStringList shown;
    bool cancel = false;
    setModalHandler([&](QWidget* form) {
        Auswahl* dialog = dynamic_cast<Auswahl*>(form);
        EXPECT_NE(dialog, nullptr);
        // Returning early keeps a wrong form from crashing the test; the expectation above has
        // already recorded the failure.
        if (!dialog) return 0;
        shown.clear();
        for (int i = 0; i < dialog->Liste().ListCount(); ++i)
            shown << dialog->Liste().List(i);
        EXPECT_TRUE(dialog->TimerSize.isActive()) << "the dialog fits itself to the entries";
        if (cancel) {
            dialog->BefAbbruch_Click();
        } else {
            // The row is looked up in the list as shown, because sorting has moved Potsdam from
            // first in the file to last.
            dialog->Liste().setListIndex(int(shown.indexOf(QStringLiteral("Potsdam"))));
            dialog->Liste_Click();
            dialog->befOk_Click();
        }
        return 0;
    });
    // "Berlin" and "berlin" differ only in case and must both stay in the list.
    writeBytes(catalog(QStringLiteral("Plz_Ort-D.txt")), "[PLZ]\r\n12345=Potsdam;Berlin;berlin;Aachen\r\n");
    inifile::cacheDrop();
    int choice = 1;
    EXPECT_EQ(TownCatalogRead(QStringLiteral("12345"), choice), "Potsdam");
    EXPECT_EQ(shown, QStringList({"Aachen", "Berlin", "berlin", "Potsdam"}))
        << "sorted ignoring case; only exact duplicates go";
    // The dialog is shared with other callers, so its entries must be gone once the choice has
    // been read.
    EXPECT_EQ(auswahl().Liste().ListCount(), 0);
    cancel = true;
    addressWindow().Feld(FieldTown).setText(QStringLiteral("Wie vorher"));
    EXPECT_EQ(TownCatalogRead(QStringLiteral("12345"), choice), "Wie vorher");
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    setModalHandler({});
}

TEST_F(CatalogFilesTest, ALoneCarriageReturnEndsALineAsEverywhereElse) {
    catalogues();
    // Mixes a lone CR, a lone LF and a last line without any line end. If CR did not count, the
    // section line and the first two entries would run together as one line.
    writeBytes(catalog(QStringLiteral("Plz_Ort-D.txt")), "[PLZ]\r12345=Berlin\r23456=Kiel\n34567=Bonn");
    inifile::cacheDrop();
    int choice = 0;
    EXPECT_EQ(TownCatalogRead(QStringLiteral("12345"), choice), "Berlin");
    EXPECT_EQ(TownCatalogRead(QStringLiteral("23456"), choice), "Kiel");
    EXPECT_EQ(TownCatalogRead(QStringLiteral("34567"), choice), "Bonn");
}
