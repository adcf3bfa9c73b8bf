/*
 * Checks the repairs that maintenance makes on addresses: compressing texts, merging duplicates,
 * rewriting Austrian postcodes and filling gaps from the address above. The rules are tested on
 * single strings and field arrays; the menu commands run on a loaded list. Dialog answers are
 * queued before a command starts, and results are read from the list, DataModified and the status.
 * The fixture holds the clock still, because merging and filling up write the current date into
 * the address.
 */
#include "MaintenanceFixture.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "maintenance/AddressMerge.h"
#include "maintenance/AddressesTidy.h"
#include "maintenance/DatabaseCompression.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "records/AddressListUndo.h"
#include "records/FileSettings.h"
#include "records/WindowMenu.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QFile>

using recordlines::field;
using recordlines::make;

namespace {

// Goes through the line form and back, so the fields look as they do when read from a stored
// address.
RecordFieldArray fieldsOf(std::initializer_list<std::pair<int, QString>> values) {
    return RecordLineSplit(make(values));
}

// A line as the program stores it (an empty category as one blank).
QString stored(std::initializer_list<std::pair<int, QString>> values) {
    // Splitting and joining can alter a line, so expectations for rewritten addresses pass through
    // here, while addresses that must stay alone are compared with the loaded string itself.
    return RecordLineJoin(RecordLineSplit(make(values)));
}

// Must be the same day as the clock set in SetUp.
const QString kToday = QStringLiteral("07.03.2026");

} // namespace

class AddressRepairsTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        // Answers and calls recorded by an earlier test would otherwise count in this one.
        scriptedDialogs().clear();
        main->menu()->setVisible(QStringLiteral("mnuUndo"), true);
        main->menu()->setEnabled(QStringLiteral("mnuUndo"), true);
        AddressListUndo(-1);
        // The time of day matters as well, because the merge note shows it down to the second.
        setClock([] { return CDate(QStringLiteral("07.03.2026 09:08:07")); });
    }
    void TearDown() override {
        // Takes the fixed time out again, so that it does not reach into later tests.
        setClock({});
        MaintenanceTest::TearDown();
    }
};

TEST_F(AddressRepairsTest, RemarksRulesInTheirOrder) {
    // Some results depend on the extent of a rule. Four blanks shrink to one but five to two, so
    // the blanks are not reduced until no pair is left. In full dates the years 2003 and 2026 lose
    // their century, while 1994 and 2027, the latter after the year passed in, keep it. In
    // "5.6.20031" a further digit follows, so it is no date.
    const std::pair<const char*, const char*> cases[] = {
        {"Bezahlt per $:Nachnahme 25,00 EURO", "Bezahlt per $:NN 25,00€"},
        {"$:Lastschrift, $:Rechnung und Nachnahme", "$:Last, $:Rech und NN"},
        {"CD-ROM und cdrom", "CD und CD"},
        {"Version 32-bit Pro", "Version Pro"},
        {"Text ,mehr -> Ziel !!!", "Text,mehr->Ziel!!!"},
        {"Die Quick Info", "Die Info"},
        {"a  b   c    d", "a b c d"},
        {"a     b", "a  b"},
        {"10 EUR. und 5 €", "10€. und 5€"},
        // "Europa" is no amount, "1.2003" no date.
        {"Reise nach Europa 1.2003", "Reise nach Europa 1.2003"},
        {"Am 24.12.2003, 1.1.1994 und 3.4.2026", "Am 24.12.03, 1.1.1994 und 3.4.26"},
        {"Bestellt 5.6.20031 und 5.6.2027", "Bestellt 5.6.20031 und 5.6.2027"},
        {"  vorne\r\n zeile  \r\nende ", "vorne\r\nzeile\r\nende"},
    };
    // The year is passed in, so the short dates do not depend on the clock.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemarksCompressed(QString::fromUtf8(in), 2026), QString::fromUtf8(out)) << in;
    const std::pair<const char*, const char*> streets[] = {{"Bahnhofstr. 12", "Bahnhofstraße 12"},
                                                           {"Bahnhofstrasse 12", "Bahnhofstraße 12"},
                                                           {"Bahnhofstr.5", "Bahnhofstraße 5"},
                                                           {"STR. des 17. Juni", "straße des 17. Juni"}};
    // Trimmed before comparing, so blanks at the ends are not part of this check.
    for (const auto& [in, out] : streets)
        EXPECT_EQ(Trim(StreetCompressed(QString::fromUtf8(in))), QString::fromUtf8(out)) << in;
}

TEST_F(AddressRepairsTest, CompressionOfAllAddressesAndItsReport) {
    // Its category has outer blanks but the rules find nothing to do, so the line must come back
    // character for character.
    const QString untouched = make({{0, " Kunde "}, {1, "Zeller"}});
    load({make({{0, " Kunde "},
                {1, " Meier "},
                {3, "Hauptstr.1"},
                {7, "0221 12 34"},
                {15, "01. 02. 2003"},
                {19, "Kreissparkasse Köln"},
                {22, "https://www.x.de"},
                {25, "0171 1"},
                {11, "Per $:Nachnahme"}}),
          untouched, make({{19, "Stadtsparkasse"}, {22, "http://www.y.de"}})});
    // Starts in the middle, so that index 2 at the end is known to come from the command.
    main->Liste().setListIndex(1);
    scriptedDialogs().answer(vbOK);
    mnuVkompress_Click();
    const QStringList l = main->Liste().items();
    // The rules go by field: field 7 loses the blanks in its number, field 25 keeps them, and the
    // category keeps its outer blanks while the name loses them.
    EXPECT_EQ(l[0], make({{0, " Kunde "},
                          {1, "Meier"},
                          {3, "Hauptstraße 1"},
                          {7, "02211234"},
                          {15, "01.02.2003"},
                          {19, "KSK Köln"},
                          {22, "www.x.de"},
                          {25, "0171 1"},
                          {11, "Per $:NN"}}));
    EXPECT_EQ(l[1], untouched);
    EXPECT_EQ(l[2], stored({{19, "StadtSpk"}, {22, "http://www.y.de"}}));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Datenbank komprimieren"));
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(QStringLiteral("Vorher:\r\n3 Adressen, ")));
    // -1 is Visual Basic's True: the file counts as changed.
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
    EXPECT_EQ(main->Liste().ListIndex(), 2) << "the last address handled stays current";
    // Undo has to bring back the old content, here the blanks around the name.
    mnuUndo_Click();
    EXPECT_EQ(field(main->Liste().List(0), 1), QStringLiteral(" Meier "));

    // The averages are 800 / 4 = 200 and 600 / 4 = 150 bytes per address.
    EXPECT_EQ(CompressionReportText(4, 800, 600, 3),
              QStringLiteral(
                  "Vorher:~4 Adressen, 800 Bytes, 200 Bytes/Adresse~~Nachher:~4 Adressen, 600 Bytes, 150 "
                  "Bytes/Adresse~~Es wurden 200 Bytes eingespart = 75,00% der vorherigen Größe.~~Forgang "
                  "hat 3 Sekunden gedauert.~~"));
    // With no addresses there is no average to divide out, so just the duration is reported, here
    // with the singular for one second.
    EXPECT_EQ(CompressionReportText(0, 0, 0, 1), QStringLiteral("Forgang hat 1 Sekunde gedauert.~~"));
}

TEST_F(AddressRepairsTest, EscapeLeavesTheCompressionOnTheAddressInWork) {
    QStringList lines;
    // More than the 128 addresses handled before Escape takes effect, so that some are left
    // unhandled.
    for (int i = 0; i < 300; ++i)
        lines << make({{1, " N "}});
    load(lines);
    main->Liste().setListIndex(299);
    escapePending();
    scriptedDialogs().answer(vbOK);
    mnuVkompress_Click();
    // Indices 0 to 127 are done: the address in work is finished before the command stops, and 128
    // keeps its blanks.
    EXPECT_EQ(main->Liste().ListIndex(), 127);
    EXPECT_EQ(field(main->Liste().List(127), 1), QStringLiteral("N"));
    EXPECT_EQ(field(main->Liste().List(128), 1), QStringLiteral(" N "));
}

TEST_F(AddressRepairsTest, MergeSurvivorByCreatedOnDate) {
    struct Case {
        const char* start;
        const char* partner;
        bool startSurvives;
    };
    // The start address survives if its date is earlier or if the partner alone has no valid one.
    // Equal dates, a start without a date, and two invalid dates all let the partner survive.
    const Case cases[] = {{"01.01.2020", "05.05.2021", true},
                          {"05.05.2021", "01.01.2020", false},
                          {"01.01.2020", "01.01.2020", false},
                          {"", "01.01.2020", false},
                          {"01.01.2020", "", true},
                          {"kein Datum", "31.02.2020", false}};
    for (const Case& c : cases)
        EXPECT_EQ(MergeStartSurvives(QString::fromUtf8(c.start), QString::fromUtf8(c.partner)),
                  c.startSurvives)
            << c.start << " / " << c.partner;
    const QDateTime when = CDate(QStringLiteral("07.03.2026 09:08:07"));
    // The first argument is the survivor. Its own values win, as with "111" in field 7, and empty
    // fields are filled from the other, as with field 14.
    const RecordFieldArray m =
        MergedFields(fieldsOf({{7, "111"}, {11, "Alt"}, {23, ""}, {35, "Verbindung"}}),
                     fieldsOf({{7, "222"}, {14, "a@b.de"}, {11, "neu"}, {23, "9"}, {15, "x"}}), when);
    EXPECT_EQ(m[7], QStringLiteral("111"));
    EXPECT_EQ(m[14], QStringLiteral("a@b.de"));
    EXPECT_EQ(m[11], QStringLiteral("Alt\r\nneu"));
    // Fields 23 and 15 are exceptions to the filling: they stay empty although the other address
    // has "9" and "x" there.
    EXPECT_EQ(m[23], QString());
    EXPECT_EQ(m[15], QString());
    EXPECT_EQ(m[16], kToday);
    // The note replaces what stood in field 35.
    EXPECT_EQ(m[35], QStringLiteral("Zusammengeführt am 07.03.2026 09:08:07"));
    // Remarks are appended after a line break unless the survivor's text already contains them,
    // whatever their case. An empty text counts as contained in "Alt" but not in an empty remark,
    // hence the lone line break in the last row.
    const std::tuple<const char*, const char*, const char*> remarks[] = {
        {"Alte NEUE Notiz", "neue", "Alte NEUE Notiz"},
        {"", "neu", "\r\nneu"},
        {"Alt", "", "Alt"},
        {"", "", "\r\n"}};
    for (const auto& [mine, theirs, want] : remarks)
        EXPECT_EQ(MergedFields(fieldsOf({{11, mine}}), fieldsOf({{11, theirs}}), when)[11],
                  QString::fromUtf8(want));
}

TEST_F(AddressRepairsTest, MergingTheWholeList) {
    // Names the file that receives removed addresses; a bare name lands in the data folder.
    FileSettingWrite(QStringLiteral("LöschenNach"), QStringLiteral("geloescht.txt"));
    const QString archive = DataFolder() + QStringLiteral("/geloescht.txt");
    // A file left from an earlier run would spoil the exact comparison of its content.
    QFile::remove(archive);
    const QString other = make({{1, "Zeller"}, {3, "Weg 1"}});
    // Loaded twice, to show that two equal lines without name and place are both kept.
    const QString nameless = make({{11, "nur Notiz"}});
    // Agrees with the first address in fields 1, 2, 3 and 5, case aside, field 3 being empty in
    // both. The address with "anders" in field 3 is kept apart by that value alone.
    const QString duplicate = make({{1, "MEIER"},
                                    {2, "hans"},
                                    {5, "KÖLN"},
                                    {7, "222"},
                                    {14, "h@m.de"},
                                    {15, "05.05.2021"},
                                    {23, "7"},
                                    {11, "neu"}});
    // Two remarks of 600 characters each would exceed the bound of 1024 once joined.
    const QString longOne = make({{1, "Lang"}, {11, QString(600, u'a')}});
    load({make({{1, "Meier"},
                {2, "Hans"},
                {5, "Köln"},
                {7, "111"},
                {15, "01.01.2020"},
                {23, "3"},
                {11, "alt"}}),
          other, nameless, make({{1, "Meier"}, {2, "Hans"}, {3, "anders"}, {5, "Köln"}}), duplicate, nameless,
          longOne, make({{1, "Lang"}, {11, QString(600, u'b')}})});
    scriptedDialogs().answer(vbOK);
    mnuZusammenfuehren_Click();
    const QStringList l = main->Liste().items();
    // Eight addresses are loaded and one is merged away; those behind it move up by one.
    ASSERT_EQ(l.size(), 7);
    // The first address survives, being the older (01.01.2020 against 05.05.2021). It keeps its
    // number and index and gains the mail address. In a stored line the break between the remarks
    // is written as "°°".
    EXPECT_EQ(l[0], stored({{1, "Meier"},
                            {2, "Hans"},
                            {5, "Köln"},
                            {7, "111"},
                            {14, "h@m.de"},
                            {15, "01.01.2020"},
                            {16, kToday},
                            {23, "3"},
                            {11, "alt°°neu"},
                            {35, "Zusammengeführt am 07.03.2026 09:08:07"}}));
    EXPECT_EQ(l[1], other);
    EXPECT_EQ(l[2], nameless) << "addresses without name and place are no duplicates";
    EXPECT_EQ(l[4], nameless);
    EXPECT_EQ(field(l[3], 3), QStringLiteral("anders"));
    EXPECT_EQ(l[5], longOne) << "a merge over the line bound is left";
    // The archive holds the removed address exactly as it was loaded, in code page 1252 and closed
    // by CR LF.
    EXPECT_EQ(cp1252::decode(readBytes(archive)), duplicate + QStringLiteral("\r\n"));
    EXPECT_EQ(DataModified, -1);
    // The pair left apart is named when the job ends.
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(
        scriptedDialogs().last().text,
        QStringLiteral("Diese Adressen wurden nicht zusammengeführt, weil eine Adresse damit länger als 1024 "
                       "Zeichen würde:\r\n\r\n# Lang, # Lang"));

    // Nothing more to merge: nothing changes, the file is not marked.
    DataModified = 0;
    const QStringList before = main->Liste().items();
    // The two long addresses still cannot be merged, so an answer is queued again.
    scriptedDialogs().answer(vbOK);
    mnuZusammenfuehren_Click();
    EXPECT_EQ(main->Liste().items(), before);
    EXPECT_EQ(DataModified, 0);
    // Emptied so that later tests do not start with this archive name.
    FileSettingWrite(QStringLiteral("LöschenNach"), QString());
}

TEST_F(AddressRepairsTest, AustrianPostcodes) {
    // What follows "A-" loses its blanks, is filled with zeros on the left and cut to the last
    // five characters: "10 10" becomes "01010", "123456" becomes "23456", and nothing becomes
    // "00000".
    const std::pair<const char*, const char*> cases[] = {{"A-1010", "01010"},
                                                         {"a-1010", "01010"},
                                                         {"A-", "00000"},
                                                         {"A-123456", "23456"},
                                                         {"A-10 10", "01010"}};
    for (const auto& [in, out] : cases) {
        // Starts with another country, to show that it is overwritten.
        RecordFieldArray f = fieldsOf({{4, in}, {6, "Deutschland"}});
        EXPECT_TRUE(AustrianPostcodeNormalised(f)) << in;
        EXPECT_EQ(f[4], QString::fromUtf8(out)) << in;
        EXPECT_EQ(f[6], QStringLiteral("Österreich"));
    }
    // The prefix has to be exactly "A-" in either case. Everything else returns false and leaves
    // all fields alone, even with Austria as the country.
    for (const char* in : {"AT-1010", "A -1010", "D-1010", "1010", ""}) {
        RecordFieldArray f = fieldsOf({{4, in}, {6, "Österreich"}});
        const RecordFieldArray before = f;
        EXPECT_FALSE(AustrianPostcodeNormalised(f)) << in;
        EXPECT_EQ(f, before);
    }
}

TEST_F(AddressRepairsTest, AustrianPassStartsAfterTheCurrentAddressAndEndsOnIt) {
    const QStringList lines = {make({{1, "a"}, {4, "A-1"}, {16, "01.01.2001"}}), make({{1, "b"}, {4, "D-1"}}),
                               make({{1, "c"}, {4, "1"}}), make({{1, "d"}, {4, "a-2 2"}}),
                               make({{1, "e"}, {4, "AT-9"}})};
    load(lines);
    // The pass begins at 3, goes on from the end of the list to 0 and finishes on 2, so both
    // matching addresses, 3 and 0, are reached.
    main->Liste().setListIndex(2);
    mnuVAufarbeitungBlanko_Click();
    const QStringList l = main->Liste().items();
    // Field 16 keeps its old date: unlike merging and filling up, this command does not enter
    // today's.
    EXPECT_EQ(l[0], stored({{1, "a"}, {4, "00001"}, {6, "Österreich"}, {16, "01.01.2001"}}));
    EXPECT_EQ(l[3], stored({{1, "d"}, {4, "00022"}, {6, "Österreich"}}));
    EXPECT_EQ(l[1], lines[1]);
    EXPECT_EQ(l[4], lines[4]);
    EXPECT_EQ(main->Liste().ListIndex(), 2);
    EXPECT_EQ(DataModified, -1);
    // One undo takes back both changes of the pass.
    mnuUndo_Click();
    EXPECT_EQ(main->Liste().items(), lines);

    // Nothing to change: no wait, and the file still counts as changed.
    DataModified = 0;
    load({lines[1], lines[2]});
    mnuVAufarbeitungBlanko_Click();
    EXPECT_EQ(main->Liste().items(), (QStringList{lines[1], lines[2]}));
    EXPECT_EQ(DataModified, -1);
}

TEST_F(AddressRepairsTest, FillingFromAbove) {
    const RecordFieldArray above = fieldsOf({{1, "Meier"},
                                             {3, "Weg 1"},
                                             {5, "Köln"},
                                             {7, "999"},
                                             {11, "oben"},
                                             {15, "01.01.2020"},
                                             {16, "02.02.2022"},
                                             {23, "5"}});
    // The current address comes first, the one above second. Just the gaps are filled, and a field
    // of blanks counts as one.
    RecordFieldArray f = FilledFromAbove(
        fieldsOf({{1, "Meier"}, {3, "   "}, {7, "111"}, {14, "m@x.de"}, {11, "unten"}, {15, "01.01.2021"}}),
        above);
    EXPECT_EQ(f[3], QStringLiteral("Weg 1"));
    EXPECT_EQ(f[5], QStringLiteral("Köln"));
    EXPECT_EQ(f[7], QStringLiteral("111"));
    EXPECT_EQ(f[14], QStringLiteral("m@x.de"));
    EXPECT_EQ(f[11], QStringLiteral("oben\r\nunten")) << "the older address's remarks come first";
    // The earlier of the two dates is taken over, so the address keeps the age of the older one.
    EXPECT_EQ(f[15], QStringLiteral("01.01.2020"));
    EXPECT_EQ(f[23], QString()) << "an index is never shared";
    // Same day, an empty or a broken date: the current remarks come first.
    for (const char* created : {"01.01.2020", "", "31.02.2020"}) {
        f = FilledFromAbove(fieldsOf({{11, "unten"}, {15, created}}), above);
        EXPECT_EQ(f[11], QStringLiteral("unten\r\noben")) << created;
    }
    // Line breaks at both ends are removed, so an empty remark does not leave a break in front
    // here, as it does when merging.
    f = FilledFromAbove(fieldsOf({{11, ""}}), fieldsOf({{11, "\r\noben\r\n\r\n"}}));
    EXPECT_EQ(f[11], QStringLiteral("oben"));
    // Equal remarks are not recognised as repeats, again unlike merging: the text appears twice.
    f = FilledFromAbove(fieldsOf({{11, "gleich"}}), fieldsOf({{11, "gleich"}}));
    EXPECT_EQ(f[11], QStringLiteral("gleich\r\ngleich"));
}

TEST_F(AddressRepairsTest, FillUpCommandWritesTheCurrentAddressOnly) {
    const QString top = make({{1, "Meier"}, {5, "Köln"}, {11, "oben"}, {15, "01.01.2020"}});
    load({top, make({{1, "Meier"}, {7, "111"}, {15, "01.01.2021"}})});
    main->Liste().setListIndex(0);
    const QString first = main->Liste().List(0);
    mnuVFillUp_Click();
    EXPECT_EQ(main->Liste().List(0), first) << "the first address has none above it";
    EXPECT_EQ(DataModified, 0);
    main->Liste().setListIndex(1);
    mnuVFillUp_Click();
    // The address above is read but must not change.
    EXPECT_EQ(main->Liste().List(0), top);
    const QString now = main->Liste().List(1);
    EXPECT_EQ(field(now, 5), QStringLiteral("Köln"));
    EXPECT_EQ(field(now, 11), QStringLiteral("oben"));
    // The earlier date comes from above, while field 16 records today as the day of the change.
    EXPECT_EQ(field(now, 15), QStringLiteral("01.01.2020"));
    EXPECT_EQ(field(now, 16), kToday);
    EXPECT_EQ(DataModified, -1);
}
