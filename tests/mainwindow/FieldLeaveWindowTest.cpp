// Leaving a field box of the real window tidies it and completes the address
// from the catalogues: the capitalisation modes, Shift, the town from the
// postcode (with the country's code, with a choice), the bank name, the
// birthday; and what was tidied reaches the record line even when the user
// leaves by mouse and picks another address.
#include "env/DisplayValues.h"
#include "env/RunState.h"
#include "env/ini/IniFile.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainListView.h"
#include "platform/Codec.h"
#include "platform/Keys.h"
#include "platform/Sounds.h"
#include "platform/TextBox.h"
#include "records/AddressFile.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "services/CatalogFiles.h"
#include "support/BoxTyping.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <optional>

namespace {

// The blanks around " Weg 1 " are intended: the last test merely passes through the street and
// expects them gone.
const QStringList kRecords = {
    recordlines::make(
        {{0, "Freunde"}, {1, "Muster"}, {2, "Erika"}, {3, " Weg 1 "}, {16, "11.12.2023"}, {23, "1"}}),
    recordlines::make({{0, "Firma"}, {1, "Schäfer"}, {2, "Jürgen"}, {16, "11.12.2023"}, {23, "2"}}),
};

// Works on the shared main window with catalogues copied into the test's folder. Sounds and the
// choice among several towns are replaced, so a test can count the first and answer the second
// through pick.
class FieldLeaveWindowTest : public VerzalenTest {
protected:
    // Files come first, then the replaced services, then the window, and the switches last, so
    // each test starts from the same settings whatever opening the file has set.
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        DataFilePath = DataFolder() + QStringLiteral("/Kunden.dat");
        // QFile::copy does not create folders, so the target must exist before the loop.
        QDir().mkpath(DataFolder() + QStringLiteral("/Kataloge"));
        QDirIterator it(testenv::fixture(QStringLiteral("catalogs/Kataloge")), QDir::Files);
        while (it.hasNext()) {
            it.next();
            QFile::copy(it.filePath(), DataFolder() + QStringLiteral("/Kataloge/") + it.fileName());
        }
        // Pairs the codes with the country names. It is through this list that "Österreich" in the
        // country box leads to the code A- in front of a postcode.
        writeBytes(DataFolder() + QStringLiteral("/Liste04.txt"),
                   cp1252::encode(QStringLiteral("D-=Deutschland\r\nA-=Österreich\r\n")));
        // Ini files are cached; without the drop, an earlier test's content could be read in place
        // of the files just written.
        inifile::cacheDrop();
        ReadOnlyMode = 0;
        DataModified = 0;
        QString text = QStringLiteral("..Kunden\r\n");
        for (const QString& r : kRecords)
            text += r + QStringLiteral("\r\n");
        writeBytes(DataFilePath, cp1252::encode(text));
        auto recorded = std::make_unique<RecordingSounds>();
        // The plain pointer is taken before the object is moved into setSounds(), which then owns
        // it. It must not be used once TearDown has called setSounds({}).
        m_sounds = recorded.get();
        setSounds(std::move(recorded));
        // The lambda holds this, so TearDown has to take it out before the fixture is gone. It
        // logs each list offered, and an empty pick stands for no choice made.
        setCatalogChooser([this](const QStringList& entries) -> std::optional<QString> {
            offered.push_back(entries);
            return pick;
        });
        Main& main = Main::instance();
        Daten_Öffnen();
        main.show();
        QApplication::setActiveWindow(&main);
        main.Liste().setListIndex(0);
        // The country for addresses that name none: with it "1234" and an empty country box find
        // Kleinstadt.
        CatalogCountry = QStringLiteral("D-");
        TownFromPostcode = 1;
        AutoFormatCaseMode = 0;
        AutoFormatTrimOn = 0;
    }
    void TearDown() override {
        AutoFormatCaseMode = 0;
        AutoFormatTrimOn = 0;
        // Reset here too, so a pretended Shift can't reach the next test if a test ends early.
        setKeyStateSource({});
        setCatalogChooser({});
        setSounds({});
        Main::instance().hide();
        Daten_Schließen();
        Main::instance().Liste().setItems({}); // the window the next test finds is empty again
        VerzalenTest::TearDown();
    }
    static Main& main() { return Main::instance(); }
    static QWidget* editor(int field) { return main().Feld(field).editor(); }
    static void typeInto(int field, const QString& text) { typeOver(main().Feld(field), text); }
    // Types into the box and leaves it for the remarks box.
    static QString leave(int field, const QString& text) {
        typeInto(field, text);
        // The tidying hangs on the loss of focus, so it has run by the time the text is read in
        // the next line.
        editor(FieldRemarks)->setFocus();
        return main().Feld(field).Text();
    }
    static QString line(int row) { return main().Liste().List(row); }

    std::vector<QStringList> offered;
    // Stays empty unless a test sets it; the chooser then returns nothing.
    std::optional<QString> pick;
    RecordingSounds* m_sounds = nullptr;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(FieldLeaveWindowTest, CapitalisationModesOfTheSettings) {
    // The same words can end differently by box: in mode 1 "von der heide" keeps its small "von"
    // as a last name but gets "Von" as a first name. Mode 2 capitalises "mcdonald" yet leaves "van
    // gogh" untouched. Mode 3 makes capitals, ü included, mode 4 small letters, and 0 changes
    // nothing.
    const struct {
        int mode;
        int field;
        const char* typed;
        const char* left;
    } cases[] = {
        {1, FieldLastName, "von der heide", "von der Heide"},
        {1, FieldFirstName, "von der heide", "Von der Heide"},
        {2, FieldLastName, "mcdonald", "Mcdonald"},
        {2, FieldLastName, "van gogh", "van gogh"},
        {3, FieldLastName, "von bülow", "VON BÜLOW"},
        {4, FieldStreet, "HAUPTSTRASSE 1", "hauptstrasse 1"},
        {0, FieldLastName, "klein", "klein"},
        {3, FieldLastName, "x", "x"},        // one character: never
        {3, FieldEmail, "a@b.de", "a@b.de"}, // e-mail, web and user marker: never
        {3, FieldWeb, "www.x.de", "www.x.de"},
        {3, FieldUser, "chef", "chef"},
    };
    for (const auto& c : cases) {
        // Set before the box is left, since the mode counts at that moment and not while typing.
        AutoFormatCaseMode = c.mode;
        EXPECT_EQ(leave(c.field, QString::fromUtf8(c.typed)), QString::fromUtf8(c.left))
            << "mode " << c.mode << ": " << c.typed;
    }
    AutoFormatCaseMode = 3;
    main().Feld(FieldRemarks).setText(QStringLiteral("bemerkung"));
    // leave() ends in the remarks box and so cannot test leaving it. The focus goes in and out by
    // hand, under mode 3, which would otherwise turn the text into capitals.
    editor(FieldRemarks)->setFocus();
    editor(FieldLastName)->setFocus();
    EXPECT_EQ(main().Feld(FieldRemarks).Text(), "bemerkung") << "the remarks box is multi-line";
}

TEST_F(FieldLeaveWindowTest, ShiftKeepsTheLettersTrimmingStillApplies) {
    AutoFormatCaseMode = 1;
    AutoFormatTrimOn = 1;
    typeInto(FieldLastName, QStringLiteral("  mÜller  "));
    // Shift is pretended for the one focus change and taken back straight after, so the first name
    // below is left without it. The capital Ü inside "mÜller" shows that the letters were not
    // touched, while the outer blanks went.
    setKeyStateSource([] { return int(Qt::ShiftModifier); });
    editor(FieldRemarks)->setFocus();
    setKeyStateSource({});
    EXPECT_EQ(main().Feld(FieldLastName).Text(), "mÜller");
    EXPECT_EQ(leave(FieldFirstName, QStringLiteral("  ")), "  ") << "an empty result is not written";
}

TEST_F(FieldLeaveWindowTest, TownFromThePostcodeAndTheCountry) {
    const struct {
        const char* postcode;
        const char* country;
        const char* town;
    } cases[] = {
        {"1234", "", "Kleinstadt"},
        {"12345", "Österreich", "Wien-Land"},   // the country's code in front
        {"12345", "AT", "Potsdam"},             // two characters: as typed (a choice: Potsdam picked)
        {"D-1234", "Österreich", "Kleinstadt"}, // a prefix: as typed
        {"99999", "", ""},
    };
    // Answers the one question of the table. For "AT" the default country applies and 12345 has
    // several towns there, whereas with the Austrian code in front it has a single one.
    pick = QStringLiteral("Potsdam");
    for (const auto& c : cases) {
        // Uses the second address, hence line(1) in the check below.
        main().Liste().setListIndex(1);
        typeInto(FieldCountry, QString::fromUtf8(c.country));
        // A town already present is not replaced, so the result of the round before has to go
        // first.
        typeInto(FieldTown, QString());
        EXPECT_EQ(leave(FieldPostcode, QString::fromUtf8(c.postcode)), QString::fromUtf8(c.postcode));
        EXPECT_EQ(main().Feld(FieldTown).Text(), QString::fromUtf8(c.town)) << c.postcode << " " << c.country;
        // Read while the focus is still in the remarks: the town reaches the record line without a
        // further key or another address being picked.
        EXPECT_EQ(recordlines::field(line(1), FieldTown), QString::fromUtf8(c.town)) << "joined at once";
    }
    // Counted over the whole table: a single match and no match at all both pass without a
    // question.
    EXPECT_EQ(offered.size(), 1u);

    typeInto(FieldTown, QStringLiteral("Schon da"));
    leave(FieldPostcode, QStringLiteral("1234"));
    EXPECT_EQ(main().Feld(FieldTown).Text(), "Schon da") << "a town typed stays";

    TownFromPostcode = 0;
    // The town is emptied again, or "Schon da" would hide whether the switch had any effect.
    typeInto(FieldTown, QString());
    leave(FieldPostcode, QStringLiteral("1234"));
    EXPECT_EQ(main().Feld(FieldTown).Text(), "") << "OrtAusPlz off";
}

TEST_F(FieldLeaveWindowTest, ALongTownIsSelectedFromItsDash) {
    typeInto(FieldTown, QString());
    leave(FieldPostcode, QStringLiteral("33333"));
    const TextBox& town = main().Feld(FieldTown);
    EXPECT_EQ(town.Text(), "Bad Münster-Ebernburg");
    // "Bad Münster" has 11 characters, so the dash sits at offset 11 counted from 0. "-Ebernburg"
    // is the dash and nine letters, which gives the length 10 up to the end of the text.
    EXPECT_EQ(town.SelStart(), 11);
    EXPECT_EQ(town.SelLength(), 10);
}

TEST_F(FieldLeaveWindowTest, BankNameFromTheCodeEvenWithTheTownOff) {
    // The switch belongs to the town; the bank lookup has to work without it.
    TownFromPostcode = 0;
    typeInto(FieldBankName, QString());
    leave(FieldBankCode, QStringLiteral("7"));
    EXPECT_EQ(main().Feld(FieldBankName).Text(), "Bank Sieben");
    EXPECT_EQ(recordlines::field(line(0), FieldBankName), "Bank Sieben");
    typeInto(FieldBankName, QString());
    // Eleven nines do not fit into 32 bits. The bank name was emptied first, so a leftover "Bank
    // Sieben" cannot be mistaken for a find, and the box stays empty.
    leave(FieldBankCode, QStringLiteral("99999999999"));
    EXPECT_EQ(main().Feld(FieldBankName).Text(), "") << "a code beyond any number is passed over";
}

TEST_F(FieldLeaveWindowTest, BirthdayAndCategory) {
    // A valid date is filled up to two digits for day and month, silently.
    EXPECT_EQ(leave(FieldBirthday, QStringLiteral("1.2.1980")), "01.02.1980");
    EXPECT_TRUE(m_sounds->played.isEmpty());
    // 31 February does not exist: the text stays as typed and one sound is played.
    EXPECT_EQ(leave(FieldBirthday, QStringLiteral("31.02.1980")), "31.02.1980");
    EXPECT_EQ(m_sounds->played, QStringList{"#SystemHand"});
    leave(FieldBirthday, QString());
    // Still the one sound of the wrong date above, as played is not cleared in between.
    EXPECT_EQ(m_sounds->played.size(), 1) << "an empty birthday plays nothing";
    // Trimmed although AutoFormatTrimOn is 0 here, so the category doesn't depend on that switch.
    // A lone blank would become empty and is left as it is.
    EXPECT_EQ(leave(FieldCategory, QStringLiteral("  Kunde  ")), "Kunde");
    EXPECT_EQ(leave(FieldCategory, QStringLiteral(" ")), " ");
}

TEST_F(FieldLeaveWindowTest, WhatWasTidiedReachesTheLineWhenLeftByMouse) {
    AutoFormatCaseMode = 1;
    AutoFormatTrimOn = 1;
    // Typed, then out by mouse into the list and on to another address.
    typeInto(FieldLastName, QStringLiteral(" neumann "));
    // Not typed at all: the stored street " Weg 1 " is only passed through.
    editor(FieldStreet)->setFocus();
    MainListView& view = *main().Form().listeView;
    // The focus is moved by hand, with the mouse as reason, because the simulated click goes to
    // the viewport. The box is thus left before the row changes.
    view.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.model()->index(1, 0)).center());
    QCoreApplication::processEvents(); // the view hands its click on from the event loop
    EXPECT_EQ(main().Liste().ListIndex(), 1);
    // Row 0, not the picked row 1: the tidied text must land in the address being left, not in the
    // one that replaces it in the boxes.
    EXPECT_EQ(recordlines::field(line(0), FieldLastName), "Neumann");
    EXPECT_EQ(recordlines::field(line(0), FieldStreet), "Weg 1");
    main().menu()->trigger(QStringLiteral("PulSichern"));
    // Saving is checked on the bytes of the file. Last name, first name and street stand side by
    // side there, parted by tabs, so one search covers the tidied name and street together.
    inifile::cacheDrop();
    const QString saved = cp1252::decode(readBytes(DataFilePath));
    EXPECT_TRUE(saved.contains(QStringLiteral("\tNeumann\tErika\tWeg 1\t"))) << saved.toStdString();
}
