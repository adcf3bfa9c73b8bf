/*
 * Feeds small templates and made-up record lines through AddressPlaceholdersExpand and compares
 * the whole resulting text. The fixture pins the clock and keeps the caption list, which a test
 * may change before it calls run(), since the list is read afresh for each expansion. Cases that
 * depend on files write them into the data folder first. Others set program-wide values such as
 * TemplatesIniPath, InternText00 or ActiveFieldIndex, and set them back at the end because these
 * outlive the fixture.
 */
#include "templates/AddressPlaceholders.h"
#include "../records/DataFolderFixture.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "templates/InternTexts.h"
#include "templates/TemplatesIni.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The position in the list is the field number, so captions[5] belongs to the field that {005}
// names.
QStringList defaultCaptions() {
    QStringList captions;
    for (int i = 0; i < FieldCount; ++i)
        captions << FieldDefaultCaption(i);
    return captions;
}

// Thursday, 5 March 2026, 14:07:09.
const QDateTime kMoment(QDate(2026, 3, 5), QTime(14, 7, 9));

// The fixture is built anew for each test, so captions renamed in one test are back at their
// defaults in the next.
class AddressPlaceholdersTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Without the fixed moment every expected date and time below would hold for one second
        // only.
        setClock([] { return kMoment; });
        captions = defaultCaptions();
    }
    // The texts are decoded as UTF-8 because captions such as "Straße" contain letters outside
    // ASCII and would not match otherwise.
    QString expand(const char* text, const QString& line) const {
        return AddressPlaceholdersExpand(QString::fromUtf8(text), line, captions);
    }
    // An empty line stands for a record whose fields are all empty, for cases where only the
    // template matters.
    struct Case {
        const char* text;
        QString line;
        const char* expected;
    };
    // A mismatch is reported with its template and the loop goes on, so one run shows every
    // failing case of the table.
    void run(std::initializer_list<Case> cases) const {
        for (const Case& c : cases)
            EXPECT_EQ(expand(c.text, c.line), QString::fromUtf8(c.expected)) << c.text;
    }
    QStringList captions;
};

} // namespace

TEST_F(AddressPlaceholdersTest, FieldsByCaptionAndNumberInAnyCase) {
    const QString meier = recordlines::make({{1, "Meier"}, {2, "Anna"}, {5, "Ulm"}});
    // Three blanks count as empty when "{~Nachname}" decides on its line break, yet they are still
    // inserted: "x{~Nachname}y" gives "x   y" without a break.
    const QString blanks = recordlines::make({{1, "   "}});
    // A known field without a value vanishes, while an unknown name stays as typed; 35 is the
    // highest number accepted, so {036} stays. The "~" in an unknown "{~Nachnahme}" is still
    // turned into a line break by a later step.
    run({
        {"{nachname}|{NACHNAME}|{Feld_001}|{001}|{feld_002}", meier, "Meier|Meier|Meier|Meier|Anna"},
        {"{Straße}{Ort}", recordlines::make({{3, "Weg 1"}, {5, "Köln"}}), "Weg 1Köln"},
        {"x{~Nachname}", meier, "x\r\nMeier"},
        {"x{~001}", meier, "x\r\nMeier"},
        {"x{~Nachname}y", QString(), "xy"},
        {"x{~Nachname}y", blanks, "x   y"},
        {"{Nachname}{035}", QString(), ""},
        {"{Nachnahme} {036} {Feld_36}", meier, "{Nachnahme} {036} {Feld_36}"},
        {"{~Nachnahme}", meier, "{\r\nNachnahme}"},
    });
}

TEST_F(AddressPlaceholdersTest, LaterStepsSeeWhatEarlierOnesInserted) {
    // The order of the replacements decides the results. In "{{Nachname}}" field 1 holds "Ort",
    // which leaves "{Ort}", and field 5 comes later and makes it "Ulm". The other way round,
    // "{Nachname}" inside field 5 comes too late for the caption of field 1, but "{001}" is still
    // replaced, as the number form has its turn after that caption.
    run({
        // Field 2 is replaced after field 0; field 1 before field 5, by caption.
        {"{Rubrik zum Einsortieren}", recordlines::make({{0, "{Vorname}"}, {2, "Anna"}}), "Anna"},
        {"{Ort}", recordlines::make({{5, "{Nachname}"}, {1, "Meier"}}), "{Nachname}"},
        {"{Ort}", recordlines::make({{5, "{001}"}, {1, "Meier"}}), "Meier"},
        {"{Zusatzbemerkung}", recordlines::make({{11, "Bis {Datum}"}}), "Bis 05.03.2026"},
        {"{Zusatzbemerkung}", recordlines::make({{11, "eins~zwei"}}), "eins\r\nzwei"},
        {"{Ort}", recordlines::make({{5, "{@Datum}{Tab}{Datum}"}}), "05.03.2026\t05.03.2026"},
        // A value that goes in at several places brings its placeholder to each;
        // one that completes a placeholder with the text around it makes it whole.
        {"{Ort}-{ORT}-{001}", recordlines::make({{5, "x{001}"}, {1, "Meier"}}), "xMeier-xMeier-Meier"},
        {"{{Nachname}}|{{Vorname}{Tab}", recordlines::make({{1, "Ort"}, {2, "Ta"}, {5, "Ulm"}}), "Ulm|{Ta\t"},
        {"{{Vorname}}", recordlines::make({{2, "Tab"}}), "\t"},
        // The derived values come after the fields: one may stand in a field,
        // but a derived value never brings in a field.
        {"{Ort}", recordlines::make({{5, "{Anrede3}"}, {21, "Frau"}}), "Frau"},
        {"{Anrede3}", recordlines::make({{21, "{Nachname}"}, {1, "Meier"}}), "{Nachname}"},
    });
}

TEST_F(AddressPlaceholdersTest, RenamedAndDuplicateCaptions) {
    // A renamed field answers to its new caption only, so "{Ort}" becomes an unknown name and
    // stays in the text.
    captions[5] = QStringLiteral("Wohnort");
    captions[27] = QStringLiteral("Nachname");
    // Fields are filled in before derived values, so this caption uses up "{Name}" before first
    // and last name could be joined to "Anna Meier".
    captions[10] = QStringLiteral("Name");
    const QString line =
        recordlines::make({{1, "Meier"}, {2, "Anna"}, {5, "Ulm"}, {10, "c/o Hof"}, {27, "frei"}});
    run({
        {"{wohnort}|{Ort}", line, "Ulm|{Ort}"},
        // Field 1 comes before field 27 with the same caption.
        {"{Nachname}|{027}", line, "Meier|frei"},
        // A caption named like a derived placeholder takes it over.
        {"{Name}", line, "c/o Hof"},
        // "{~Zusatz}" of the supplement works whatever its caption, trimmed.
        {"A{~Zusatz}", recordlines::make({{10, "  Hof  "}}), "A\r\nHof"},
    });
}

TEST_F(AddressPlaceholdersTest, BankPlaceholdersOfTheOtherSetVanish) {
    const QString line =
        recordlines::make({{17, "DE02120300000000202051"}, {18, "BYLADEM1001"}, {19, "DKB"}});
    // With the default captions the first three names are fields 17 to 19. The remaining names
    // belong to no caption here, yet they turn into nothing instead of staying like other unknown
    // names.
    run({{"{Kontonummer}/{Bankleitzahl}/{Kreditinstitut}:{IBAN}{BIC}{SWIFT-BIC}{Bankinfo}", line,
          "DE02120300000000202051/BYLADEM1001/DKB:"}});
    // The renaming has to follow the first run, which needs the default captions. Afterwards the
    // two sets swap roles, and {SWIFT-BIC}, a caption in neither, is empty both times.
    captions[17] = QStringLiteral("IBAN");
    captions[18] = QStringLiteral("BIC");
    captions[19] = QStringLiteral("Bankinfo");
    run({{"{IBAN}/{BIC}/{Bankinfo}:{Kontonummer}{Bankleitzahl}{Kreditinstitut}{SWIFT-BIC}", line,
          "DE02120300000000202051/BYLADEM1001/DKB:"}});
}

TEST_F(AddressPlaceholdersTest, EscapesTabStopsAndCleanUp) {
    const QString line = recordlines::make({{1, "Name"}, {5, "Ort"}});
    // A tab stop pads the current line with blanks up to its column: "Name" has 4 characters, so
    // {@Tab20} adds 16. The count starts after the last line break, and a line already past the
    // column gets nothing. Stops are worked out after the fields are in and before leading blanks
    // are cut, hence "{@Tab4}x{@Tab8}y" keeps three blanks between x and y. At the end, line
    // breaks are removed before blanks, so a break followed by blanks survives.
    run({
        {"a{Tab}b^tc^md~e", QString(), "a\tb\tc\r\nd\r\ne"},
        {"a^T^Mb", QString(), "a\t\r\nb"},
        {"Name{@Tab20}Ort", QString(), "Name                Ort"},
        {"{Nachname}{@tab20}{Ort}", line, "Name                Ort"},
        {"Name   {@Tab 8}x", QString(), "Name    x"},
        {"Ein sehr langer Name{@Tab10}x", QString(), "Ein sehr langer Namex"},
        {"a{@Tab3}b{@Tab999}c{@Tab}d", QString(), "a{@Tab3}b{@Tab999}c{@Tab}d"},
        {"{@Tab4}x{@Tab8}y", QString(), "x   y"},
        {"eins~zwei{@Tab6}3", QString(), "eins\r\nzwei  3"},
        {"a{@Tab5", QString(), "a{@Tab5"},
        // A number too large for a double is no column; the tab stops behind it still count.
        {"a{@Tab1e999}~b{@Tab6}c", QString(), "a{@Tab1e999}\r\nb     c"},
        {"  Text\r\n\r\n", QString(), "Text"},
        {"Text\r\n  ", QString(), "Text\r\n"},
        {"Text~~", QString(), "Text"},
    });
}

TEST_F(AddressPlaceholdersTest, NamePhoneStreetAndSalutationForms) {
    // Both names are trimmed before they are joined, and an empty first name leaves neither a
    // blank nor a comma behind. {NameNV15} cuts the joined text, comma included, at 15 characters.
    const auto name = [](const char* last, const char* first) {
        return recordlines::make({{1, QString::fromUtf8(last)}, {2, QString::fromUtf8(first)}});
    };
    // {TelefonNum} keeps the digits alone. {TelefonInat} puts +49 in place of the leading 0 and
    // drops "/" and "-" but keeps blanks; a number that already starts with "+" is left as it is.
    const auto phone = [](const char* number) { return recordlines::make({{7, QString::fromUtf8(number)}}); };
    // The house number is read from the end of the text: digits with a letter directly behind them
    // count, so "12a" is found, but "12 a" is not. "12-14" is split at the hyphen, and a text of
    // digits alone stays the street.
    const auto street = [](const char* text) { return recordlines::make({{3, QString::fromUtf8(text)}}); };
    // Case and outer blanks do not matter for the match. A salutation other than Herr or Frau
    // passes through, in lower case for {Anrede2}: "Familie" gives "familie".
    const auto salutation = [](const char* text) {
        return recordlines::make({{21, QString::fromUtf8(text)}});
    };
    run({
        {"{Name}|{NameNV}", name(" Müller ", " Anna"), "Anna Müller|Müller, Anna"},
        {"{Name}|{NameNV}", name("Müller", ""), "Müller|Müller"},
        {"[{NameNV15}|{NameNV20}]", name("Müller-Lüdenscheidt", "Anna"),
         "[Müller-Lüdensch|Müller-Lüdenscheidt,]"},
        {"{TelefonNum}|{TelefonInat}", phone("040 123456"), "040123456|+4940 123456"},
        {"{TelefonNum}|{TelefonInat}", phone("040/123-45"), "04012345|+494012345"},
        {"{TelefonInat}", phone("+49 40 123"), "+49 40 123"},
        {"{TelefaxNum}{Telefon2Num}{MobiltelefonNum}{Mobiltelefon2Num}",
         recordlines::make({{8, "1"}, {24, "2"}, {12, "3"}, {25, "4"}}), "1234"},
        {"{TelefaxInat}|{Telefon2Inat}|{MobiltelefonInat}|{Mobiltelefon2Inat}",
         recordlines::make({{8, "01"}, {24, "02"}, {12, "03"}, {25, "04"}}), "+491|+492|+493|+494"},
        {"[{StraßeOhneNr}|{StraßeNr}]", street("Lindenstraße 12a"), "[Lindenstraße|12a]"},
        {"[{StraßeOhneNr}|{StraßeNr}]", street("Am Markt 5"), "[Am Markt|5]"},
        {"[{StraßeOhneNr}|{StraßeNr}]", street("Ringweg"), "[Ringweg|]"},
        {"[{StraßeOhneNr}|{StraßeNr}]", street("Weg 12 a"), "[Weg 12 a|]"},
        {"[{StraßeOhneNr}|{StraßeNr}]", street("Weg 12-14"), "[Weg 12-|14]"},
        {"[{StraßeOhneNr}|{StraßeNr}]", street("12"), "[12|]"},
        {"{Anrede2}|{Anrede3}|{Anrede4}", salutation(" HERR "), "Sehr geehrter Herr|Herrn|Lieber Herr"},
        {"{Anrede2}|{Anrede3}|{Anrede4}", salutation("Frau"), "Sehr geehrte Frau|Frau|Liebe Frau"},
        {"{Anrede2}|{Anrede3}|{Anrede4}", salutation("Familie"), "familie|Familie|Familie"},
        {"{Anrede2}", salutation("Dr."), "dr."},
        {"{Index5}|{Index5}", recordlines::make({{23, "42"}}), "00042|00042"},
        {"{Index5}", recordlines::make({{23, "123456"}}), "123456"},
        {"{Index5}", QString(), "00000"},
        {"{Zusatzbemerkung1}|{Zusatzbemerkung2}", recordlines::make({{11, "a;b°°c"}}), "a;b c|a,b c"},
    });
}

TEST_F(AddressPlaceholdersTest, CountryAndPostcode) {
    // The umlauts are written as single bytes, not as UTF-8. The value has blanks around it to
    // show that it is trimmed before it is put in capitals.
    writeFile(QStringLiteral("Liste04.txt"), "[L\xE4nderk\xFCrzel]\r\nD-= Deutschland \r\n");
    // The country field wins over the prefix of the postcode and keeps its trailing blank; a
    // prefix that is not in the list, such as "F-", gives nothing.
    run({
        {"{LandAusPlz}|{PlzOhneLand}", recordlines::make({{4, "D-12345"}}), "DEUTSCHLAND|12345"},
        {"[{LandAusPlz}|{LandG}]", recordlines::make({{4, "D-12345"}, {6, "Österreich "}}),
         "[ÖSTERREICH |ÖSTERREICH ]"},
        {"[{LandAusPlz}]", recordlines::make({{4, "F-75001"}}), "[]"},
    });
}

TEST_F(AddressPlaceholdersTest, DatesAndTimesOfOneMoment) {
    // This makes Friday, 6 March a holiday. Without it "+W2" would end on Monday the 9th instead
    // of Tuesday the 10th.
    writeFile(QStringLiteral("Feiertag.dci"), "[Einmalig]\r\n06.03.2026=Testtag\r\n");
    // A day offset has a single digit, so "+9" is worked out and "+10" stays as typed.
    run({
        {"{Datum}|{DatumYY}|{Datum2}|{Datum3}", QString(), "05.03.2026|05.03.26|05.Mär.2026|05. März 2026"},
        {"{DatumISO}|{DatumEng}|{DatumEng2}|{DatumEng3}", QString(),
         "2026-03-05|3/5/26|Mar 5, 2026|March 5, 2026"},
        {"{Uhrzeit}|{UhrzeitSek}|{UHRZEITSEC}|{Wochentag}", QString(), "14:07|14:07:09|14:07:09|Donnerstag"},
        {"{@Datum}|{@DatumJJJJ-MM-TT}|{@Uhrzeit}", QString(), "05.03.2026|2026-03-05|14:07"},
        {"{@Datum+0}|{@Datum+1}|{@Datum+9}|{@Datum+10}", QString(),
         "05.03.2026|06.03.2026|14.03.2026|{@Datum+10}"},
        // Thursday and Monday count, the holiday Friday and the weekend do not.
        {"{@Datum+W0}|{@Datum+W2}", QString(), "05.03.2026|10.03.2026"},
    });
}

TEST_F(AddressPlaceholdersTest, ProgramStateValues) {
    // The counter is rounded, 41.6 to 42. A value that is no number and a section that does not
    // exist both give 0, whereas {DocZähler10} is no known name and stays.
    writeFile(QStringLiteral("Vorlagen.ini"), "[Bedingter Z\xE4hler 03]\r\nZ\xE4hler=41.6\r\n"
                                              "[Bedingter Z\xE4hler 09]\r\nZ\xE4hler=x\r\n");
    TemplatesIniPath = dir() + QStringLiteral("/Vorlagen.ini");
    InternText00 = QStringLiteral("null");
    InternText02 = QStringLiteral("zwei");
    run({
        {"{DocZähler03}|{DOCZÄHLER01}|{DocZähler09}|{DocZähler10}", QString(), "42|0|0|{DocZähler10}"},
        {"{Intern00}|{Intern01}|{Intern02}", QString(), "null||zwei"},
    });
    InternText00.clear();
    InternText02.clear();
    // With no path set the counter reads as 0, which the last run checks.
    TemplatesIniPath.clear();
    run({{"{DocZähler03}", QString(), "0"}});
}

TEST_F(AddressPlaceholdersTest, MarkedTextOnlyOfAFocusedFieldBox) {
    AddressWindow& m = addressWindow();
    m.Feld(11).setText(QStringLiteral("Bitte\r\nRückruf  morgen"));
    m.Feld(11).setSelStart(0);
    // "Bitte", the two characters of the line break and "Rückruf" make 5 + 2 + 7 = 14; the break
    // comes out as one blank.
    m.Feld(11).setSelLength(14);
    ActiveFieldIndex = 11;
    // The selection is already there, so the empty result comes from this flag alone.
    ActiveFieldValid = 0;
    run({{"[{Markierung}]", QString(), "[]"}});
    ActiveFieldValid = -1;
    run({{"[{Markierung}]", QString(), "[Bitte Rückruf]"}});
    m.Feld(11).setText(QString());
    ActiveFieldValid = 0;
}

TEST_F(AddressPlaceholdersTest, AReadAsksAndTouchesNothingTheTemplateDoesNotUse) {
    FolderRedirect own;
    // The redirect must come before ConfigFolder() is called below, or the ini file would be
    // written to another folder.
    own.config(testenv::freshDir(QStringLiteral("cfg")));
    const QString office = testenv::freshDir(QStringLiteral("office"));
    const QString korvin = ConfigFolder() + QStringLiteral("/Korvin.ini");
    writeBytes(korvin, "[Allgemein]\r\nVertriebOrdner=" + office.toUtf8() + "\r\nUser=\r\n");
    writeBytes(office + QStringLiteral("/Vertrieb.ini"), "[Allgemein]\r\nAuftragsNr=0012\r\n");
    // Taken before the first expansion, so that any write to the file shows up in the comparisons.
    const QByteArray korvinBefore = readBytes(korvin);
    const QString line = recordlines::make({{1, "Meier"}, {7, "040 1"}});

    EXPECT_EQ(expand("{Nachname} {Datum} {TelefonNum}", line), QStringLiteral("Meier 05.03.2026 0401"));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(readBytes(korvin), korvinBefore);

    // The order number is read, never written back.
    EXPECT_EQ(expand("Auftrag {@Auftrags-Nummer}", line), QStringLiteral("Auftrag 12"));
    // "0012" is inserted as 12, but the file keeps its zeros and its number.
    EXPECT_EQ(readBytes(office + QStringLiteral("/Vertrieb.ini")),
              QByteArray("[Allgemein]\r\nAuftragsNr=0012\r\n"));
    EXPECT_EQ(readBytes(korvin), korvinBefore);
}

TEST_F(AddressPlaceholdersTest, AnEncoderIsTheLastChangeOfEveryValue) {
    const auto component = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    // Fields 5, 10 and 11 carry "~", "{Datum}", "^t" and "{001}", which a plain expansion would go
    // on to replace.
    const QString line = recordlines::make(
        {{1, "Meier & Co"}, {2, "Anna"}, {5, "a~b{Datum}"}, {3, "Weg 5"}, {10, "x^ty"}, {11, "{001}"}});
    // Only values pass through the encoder, so the "&" and "=" of the template stay. {Name} is
    // joined from the raw fields and encoded once: its "&" becomes "%26", not "%2526".
    EXPECT_EQ(
        AddressPlaceholdersExpand(
            QStringLiteral("q={Ort}&n={Name}&s={StraßeNr}&z={Zusatz}&b={Zusatzbemerkung}&d={Datum}~"), line,
            captions, component),
        QStringLiteral("q=a~b%7BDatum%7D&n=Anna%20Meier%20%26%20Co&s=5&z=x%5Ety&b=%7B001%7D&d=05.03.2026"));
    // Nothing of a value is read as markup once the encoder has passed it.
    const auto safe = [](QString value) { return value.replace(u'/', u'-'); };
    // The slash of the template stays while the one in "A/B" becomes "-".
    EXPECT_EQ(AddressPlaceholdersExpand(QStringLiteral("{Ort}/{Nachname}"),
                                        recordlines::make({{5, "A/B"}, {1, "~{Tab}%"}}), captions, safe),
              QStringLiteral("A-B/~{Tab}%"));
}
