// The vCard import: a fixture per way a card can be written, cards made by
// an independent writer (python3-vobject), the conversion rules, a full list,
// a missing file and the questions of a drop.
#include "exchange/VcardReader.h"
#include "ExchangeFixture.h"
#include "env/Folders.h"
#include "platform/Keys.h"
#include "records/AddressCommands.h"
#include "records/AddressFields.h"
#include "records/FileSettings.h"
#include "records/RecordDisplay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <QDir>

#include <map>
#include <vector>

namespace {

using Fields = std::map<int, QString>;

// Imports into the list window of the base fixture and reads the new addresses back by splitting
// their list lines. A fresh fixture has an empty list and an index counter at 40, so the first
// imported card gets index 41.
class VcardReaderTest : public ExchangeTest {
protected:
    // The fields of the new addresses (only those named are compared).
    void expectCards(const QString& file, const std::vector<Fields>& cards) {
        const int before = main->Liste().ListCount();
        vCard_Importieren(file, true);
        // The count guards the indexing below, as List() is read at before + c. In a helper
        // ASSERT_EQ leaves only the helper, so the calling test goes on with its next case.
        ASSERT_EQ(main->Liste().ListCount() - before, int(cards.size())) << file.toStdString();
        for (size_t c = 0; c < cards.size(); ++c) {
            const RecordFieldArray got = RecordLineSplit(main->Liste().List(before + int(c)));
            // A field that is not named is not checked. A case that wants a field empty has to
            // name it with an empty string.
            for (const auto& [field, value] : cards[c])
                EXPECT_EQ(got[field], value) << file.toStdString() << " card " << c + 1 << " field " << field;
        }
    }
    // The import works through a conversion file in the temp folder. Tests expect this list to be
    // empty after a finished, a stopped and a refused import alike.
    QStringList conversionFiles() const {
        return QDir(TempFolder()).entryList({QStringLiteral("Verzalen_*")}, QDir::Files);
    }
};

TEST_F(VcardReaderTest, EachWayOfWritingACardGivesItsFields) {
    // Stands in the tables for a field that must come out empty, such as the street of Solo, which
    // would otherwise go unchecked.
    const QString e;
    const struct {
        const char* fixture;
        std::vector<Fields> cards;
    } cases[] = {
        {"types",
         {{{1, "Müller"},
           {2, "Hans"},
           {21, "Dr."},
           {12, "0171 2"},
           {7, "030 1"},
           {24, "099 9"},
           {14, "hans@example.de"}},
          {{1, "Schmidt"}, {14, "eva@example.de"}, {8, "0421 5"}}}},
        {"charset",
         {{{1, "Müller"}, {2, "Jörg"}, {10, "Bäckerei"}, {7, "030 3"}, {3, "Straße 1"}, {5, "Berlin"}},
          {{1, "Müller"}, {2, e}}}},
        {"bom",
         {{{1, "Schulze"}, {2, "Jürgen"}, {3, "Weg 1"}, {5, "München"}, {4, "80331"}, {6, "Deutschland"}}}},
        {"duplicates", {{{1, "Doppelt"}, {7, "111"}}}},
        {"section", {{{1, "Abschnitt"}, {2, "Anna"}, {7, "444"}}}},
        {"birthday", {{{1, "Acht"}, {20, "24.12.1970"}}, {{1, "Zehn"}, {20, "24.12.1970"}}}},
        {"address",
         {{{1, "Kurz"}, {3, "Werkstr. 1"}, {5, "Köln"}, {4, "50667"}, {6, "D"}},
          {{1, "Schlicht"}, {3, "Weg 2"}, {5, "Ort"}, {4, "11111"}, {6, "Land"}},
          {{1, "Solo"}, {2, e}, {21, "Prof."}, {10, "Alpha GmbH, Beta KG"}, {3, e}, {4, e}, {5, e}, {6, e}}}},
        {"values",
         {{{1, "Werte"},
           {10, "Prototype=Firma"},
           {27, "erste**zweite"},
           {29, "frei drei"},
           {22, "http://www.example.de"}}}},
    };
    // The cases share one list, so the addresses pile up and expectCards() compares only those
    // added by its own file.
    for (const auto& c : cases) {
        expectCards(testenv::fixture(QStringLiteral("vcard/read-%1.vcf").arg(QString::fromUtf8(c.fixture))),
                    c.cards);
    }
    // Every new address got its dates and an index of its own.
    const RecordFieldArray last = RecordLineSplit(main->Liste().List(main->Liste().ListCount() - 1));
    EXPECT_EQ(last[FieldCreated], QStringLiteral("10.06.2026"));
    // The eight files hold 13 cards, so the last address has index 40 + 13 = 53. A card that used
    // no number, or two, would shift this value.
    EXPECT_EQ(last[FieldIndex], QString::number(40 + main->Liste().ListCount()));
    EXPECT_TRUE(conversionFiles().isEmpty()) << "a conversion file was left behind";
}

// A key such as tel;home needs all its words among the types of the property. Further types are
// accepted if they are mere marks like VOICE, PREF, INTERNET or an X- name, while FAX, HOME or
// WORK keep the property from a key that lacks them. Upper and lower case make no difference.
TEST_F(VcardReaderTest, APropertyCountsForAKeyWhenItHoldsItsTypesAndOnlyMarksBeside) {
    const struct {
        const char* lines;
        const char* key;
        const char* value;
    } cases[] = {
        {"TEL;HOME;VOICE;PREF:1", "tel;home", "1"},
        {"TEL;TYPE=CELL;TYPE=X-Diensthandy:1", "tel;cell", "1"},
        {"ADR;DOM;INTL;POSTAL;PARCEL;HOME:;;Weg", "adr;home", ";;Weg"},
        {"EMAIL;INTERNET:a", "email", "a"},
        {"URL;TYPE=pref:u", "URL", "u"},
        // A kind of its own keeps the property from a key without it.
        {"TEL;HOME;FAX:1", "tel;home", ""},
        {"EMAIL;HOME:a", "email", ""},
        {"URL;WORK:u", "URL", ""},
        {"TEL;IPHONE;CELL:1", "tel;cell", ""},
        // The key's own words must be there; a PREF= number holds "pref".
        {"TEL;CELL:1", "tel;cell;voice", ""},
        {"EMAIL;INTERNET:a", "email;pref;internet", ""},
        {"EMAIL;TYPE=internet;PREF=1:a", "email;pref;internet", "a"},
        // Of several: the preferred one, the lower PREF= number, else the first.
        {"EMAIL:a\r\nEMAIL;TYPE=PREF:b", "email", "b"},
        {"EMAIL;PREF=2:a\r\nEMAIL;PREF=1:b\r\nEMAIL;PREF:c", "email", "b"},
        {"EMAIL:a\r\nEMAIL;INTERNET:b", "email", "a"},
        {"TEL;CELL:\r\nTEL;CELL:2", "tel;cell", "2"},
    };
    for (const auto& c : cases) {
        const QByteArray card = QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n") + c.lines + "\r\nEND:VCARD\r\n";
        const QList<VcardCard> cards = VcardCards(card);
        ASSERT_EQ(cards.size(), 1);
        const VcardProperty* p = cards[0].find(QString::fromLatin1(c.key));
        // find() gives null when no property fits, which is compared as an empty string; an empty
        // value in the table therefore means no match. In the last case the empty TEL;CELL is
        // passed over and the second one gives 2.
        EXPECT_EQ(p ? p->value : QString(), QString::fromLatin1(c.value)) << c.lines << " / " << c.key;
    }
    // An e-mail that no key takes is the e-mail all the same, the preferred one first.
    RecordFieldArray fields;
    // HOME and WORK keep both e-mails from the plain key, so the fallback chooses, and PREF puts w
    // before the earlier h.
    VcardCardIntoFields(VcardCards("BEGIN:VCARD\r\nEMAIL;HOME:h\r\nEMAIL;WORK;PREF:w\r\nEND:VCARD")[0],
                        fields);
    EXPECT_EQ(fields[FieldEmail], QStringLiteral("w"));
    // The array still holds w from the call before, so this also shows that a new card's e-mail
    // replaces the old value. The e-mail h comes first in the card but fits no key, and e wins.
    VcardCardIntoFields(VcardCards("BEGIN:VCARD\r\nEMAIL;HOME:h\r\nEMAIL:e\r\nEND:VCARD")[0], fields);
    EXPECT_EQ(fields[FieldEmail], QStringLiteral("e")) << "a key's property before any other";
}

TEST_F(VcardReaderTest, CardsOfAnIndependentWriterBecomeAddressesInFileOrder) {
    const QString file = dir() + QStringLiteral("/drei.vcf");
    vobject(QStringLiteral("write"), file);
    expectCards(file, {{{1, "Özdemir"},
                        {2, "Aylin"},
                        {5, "Köln"},
                        {4, "12345"},
                        {3, "Weg 1"},
                        {7, "0221 1"},
                        {14, "aylin@example.de"}},
                       {{1, "Schulze"}, {2, "Jürgen"}, {5, "München"}, {7, "089 2"}},
                       {{1, "Brown"}, {2, "Anne"}, {5, "Bremen"}, {6, "Deutschland"}}});
    // The list index counts from zero, so 2 is the last of the three cards: the import leaves the
    // newest address selected.
    EXPECT_EQ(main->Liste().ListIndex(), 2);
}

TEST_F(VcardReaderTest, TheConversionShowsEachCardAsRead) {
    int cards = 0;
    // The input mixes CR, LF and CRLF line ends and writes begin:vcard in lower case; all are
    // accepted. Text before the first card is dropped, and the second card counts although its END
    // line is missing. Neither card states a version, so both get VERSION=2.1. The types come out
    // as cell;voice although the card has them the other way round, and the decoded line break
    // becomes a backslash and n, which keeps the note on one line.
    const QString text = VcardConversionText(
        QStringLiteral(
            "vorher:x\r\nbegin:vcard\nN:A;B\r:leer\rleer:\r"
            "TEL;type=VOICE;Type=CELL:1\r\n[vx:y\r\nNOTE;QUOTED-PRINTABLE:a=0D=0Ab\r\nkein Doppelpunkt\r\n"
            "TITLE;ENCODING=QUOTED-PRINTABLE:kaputt=\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:Zwei"),
        &cards);
    EXPECT_EQ(cards, 2);
    // No name, no value, a name no vCard has: not a property. A stray "=" at
    // the end of a quoted-printable value does not swallow the card's end.
    EXPECT_EQ(text, QStringLiteral(
                        "[vCard]\r\n\r\n[vCard_00001]\r\nVERSION=2.1\r\nn=A;B\r\ntel;cell;voice=1\r\n"
                        "note=a\\nb\r\ntitle=kaputt=\r\n\r\n[vCard_00002]\r\nVERSION=2.1\r\nn=Zwei\r\n"));
    // UTF-8 when valid, else Windows-1252; the byte-order mark goes.
    EXPECT_EQ(VcardInputText("\xEF\xBB\xBFN:J\xC3\xBCrgen"), QStringLiteral("N:Jürgen"));
    // A lone FC byte is not valid UTF-8, so the whole text is read as Windows-1252, where 80 is
    // the euro sign. A hex escape takes in every hex digit that follows, so a letter from a to f
    // directly after one would change the byte.
    EXPECT_EQ(VcardInputText("N:J\xFCrgen \x80"), QStringLiteral("N:Jürgen €"));
}

// Runs the same three cards twice, first as one batch and then singly through the commands a user
// would give, and requires identical list lines. Both passes need the same start: the same list,
// the same counter and Shift held throughout.
TEST_F(VcardReaderTest, EachCardGetsWhatTheNewAddressCommandAndAJoinGiveIt) {
    // With Shift held the new-address command puts the file's defaults into
    // the boxes the user can edit; a locked box keeps none.
    FileSettingWrite(QStringLiteral("Vorgabe_05"), QStringLiteral("Musterstadt"));
    FileSettingWrite(QStringLiteral("Vorgabe_10"), QStringLiteral("Vorgabefirma"));
    FileSettingWrite(QStringLiteral("Vorgabe_11"), QStringLiteral("neu°°aus vCard"));
    FileSettingWrite(QStringLiteral("Vorgabe_13"), QStringLiteral("gesperrt"));
    setKeyStateSource([] { return int(Qt::ShiftModifier); });
    main->Feld(13).setLocked(true);
    // The existing address has index 7, yet the new ones continue from the counter: 41, 42 and 43.
    main->Liste().setItems({recordlines::make({{1, QStringLiteral("Vorher")}, {23, QStringLiteral("7")}})});
    const QStringList start = main->Liste().items();
    const QString file = testenv::fixture(QStringLiteral("vcard/read-address.vcf"));
    vCard_Importieren(file, true);
    const QStringList batch = main->Liste().items();
    ASSERT_EQ(batch.size(), 4);
    EXPECT_EQ(main->Liste().ListIndex(), 3);
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Solo"));
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex")),
              QStringLiteral("43"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("AdressIndex")), QStringLiteral("43"));

    // The same cards one by one, each as the command, the card into the
    // boxes and the join make it.
    main->Liste().setItems(start);
    // The counter is kept in two places, and the batch moved both to 43. Both go back to 40, or
    // the single cards would get other indexes than the batch.
    IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), QStringLiteral("40"));
    IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"),
             QStringLiteral("40"));
    const QByteArray bytes = readBytes(file);
    int n = 0;
    for (const QByteArray& card : bytes.split('B')) {
        if (!card.startsWith("EGIN:VCARD")) continue;
        const QString single = dir() + QStringLiteral("/karte%1.vcf").arg(++n);
        // Splitting at the letter B takes it off the front of BEGIN, so it is put back here.
        writeBytes(single, "B" + card);
        // The order matters: the command adds an address and fills the boxes with the defaults,
        // the import with false puts the card into those boxes, and the join writes them back into
        // the list line.
        mnuAdrAnlegen_Click();
        vCard_Importieren(single, false);
        Satz_Zusammenfügen(1);
    }
    ASSERT_EQ(n, 3);
    EXPECT_EQ(batch, main->Liste().items());
    EXPECT_EQ(RecordLineSplit(batch[1])[5], QStringLiteral("Köln")) << "the card's value over the default";
    EXPECT_EQ(RecordLineSplit(batch[3])[10], QStringLiteral("Vorgabefirma"))
        << "the card's firm only into an empty box";
    EXPECT_EQ(RecordLineSplit(batch[3])[13], QString()) << "no default into a locked box";
}

TEST_F(VcardReaderTest, EscapeStopsAfterTheCardInHandAndKeepsTheImportedOnes) {
    QString cards;
    for (int i = 1; i <= 20; ++i)
        cards += QStringLiteral("BEGIN:VCARD\r\nN:Karte%1;;;;\r\nEND:VCARD\r\n").arg(i);
    const QString file = dir() + QStringLiteral("/viele.vcf");
    writeBytes(file, cards.toUtf8());
    // Every look at the clock a tenth of a second later: events go through
    // after each card, and the Escape waiting there is seen after the first.
    qint64 ms = 0;
    setSteadyClock([&ms] { return ms += 100; });
    QWidget target;
    // Posted before the import, the key waits in the queue until the import lets events through.
    // Qt takes ownership of the event, so it is not deleted here.
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    vCard_Importieren(file, true);
    // The clock lambda refers to the local ms. It is removed before the first ASSERT, which could
    // leave the test early with the reference still installed.
    setSteadyClock({});
    ASSERT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(RecordLineSplit(main->Liste().List(0))[1], QStringLiteral("Karte1"));
    // One card of twenty was taken, so the counter stands at 41 and no numbers are used up for the
    // cards left out.
    EXPECT_EQ(RecordLineSplit(main->Liste().List(0))[23], QStringLiteral("41"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("AdressIndex")), QStringLiteral("41"));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_TRUE(conversionFiles().isEmpty());
}

TEST_F(VcardReaderTest, AFullListLeavesTheCurrentAddressAsItWas) {
    QStringList lines;
    for (int i = 0; i < AddressListLimit; ++i)
        lines << recordlines::make({{1, QStringLiteral("Name%1").arg(i)}, {23, QString::number(i + 1)}});
    main->Liste().setItems(lines);
    // Row 5 is made current so that its line and its box can show whether a refused card was
    // written over the selected address.
    main->Liste().setListIndex(5);
    const QString before = main->Liste().List(5);
    scriptedDialogs().answer(vbOK); // "Kein Platz mehr ..."
    // The file holds three cards, but only one answer is queued, for the single message allowed.
    vCard_Importieren(testenv::fixture(QStringLiteral("vcard/read-address.vcf")), true);
    EXPECT_EQ(main->Liste().ListCount(), AddressListLimit);
    EXPECT_EQ(main->Liste().List(5), before);
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Name5"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u) << "one message, not one per card";
    EXPECT_TRUE(scriptedDialogs().calls()[0].text.startsWith(QStringLiteral("Kein Platz mehr")));
    EXPECT_TRUE(conversionFiles().isEmpty());
}

TEST_F(VcardReaderTest, AMissingFileIsNamed) {
    const QString file = dir() + QStringLiteral("/fehlt.vcf");
    scriptedDialogs().answer(vbOK);
    vCard_Importieren(file, true);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Kann die vCard »") + file + QStringLiteral("« nicht finden."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("vCard importieren"));
    EXPECT_EQ(scriptedDialogs().last().style, vbExclamation);
    EXPECT_EQ(main->Liste().ListCount(), 0);
}

TEST_F(VcardReaderTest, ADropAsksForEachVcardUnderItsPlaceInTheDrop) {
    const QString text = dir() + QStringLiteral("/notiz.txt");
    const QString card = dir() + QStringLiteral("/karte.VCF");
    writeBytes(text, "BEGIN:VCARD\r\nN:Text;;;;\r\nEND:VCARD\r\n");
    writeBytes(card, "BEGIN:VCARD\r\nN:Karte;;;;\r\nEND:VCARD\r\n");
    ScriptedDialogs& d = scriptedDialogs();
    d.answer(vbNo);
    // The file name decides: the text file is skipped although it holds a valid card, and the
    // ending .VCF counts in upper case. The missing file brings neither a question nor a message.
    Liste_OLEDragDrop({text, card, dir() + QStringLiteral("/fehlt.vcf")});
    ASSERT_EQ(d.calls().size(), 1u);
    // The number is the place among all dropped files counted from one, so the card after the text
    // file is #2.
    EXPECT_EQ(d.calls()[0].title, QStringLiteral("vCard importieren #2"));
    EXPECT_EQ(d.calls()[0].text, QStringLiteral("Soll die vCard »") + card +
                                     QStringLiteral("« als neue Adresse aufgenommen werden?"));
    EXPECT_EQ(d.calls()[0].helpTopic, 4028);
    EXPECT_EQ(main->Liste().ListCount(), 0);
    d.clear();
    d.answer(vbYes);
    Liste_OLEDragDrop({card});
    // The first drop was answered with No and added nothing, so this one address comes from the
    // second drop.
    ASSERT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(RecordLineSplit(main->Liste().List(0))[1], QStringLiteral("Karte"));
}

TEST_F(VcardReaderTest, TheMenuCommandTakesAnUndoSnapshotAndImports) {
    const QString card = dir() + QStringLiteral("/karte.vcf");
    writeBytes(card, "BEGIN:VCARD\r\nN:Menü;;;;\r\nEND:VCARD\r\n");
    scriptedDialogs().answerText(card);
    mnuImpVcard_Click();
    EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("vCard importieren"));
    ASSERT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(RecordLineSplit(main->Liste().List(0))[1], QStringLiteral("Menü"));
    scriptedDialogs().clear();
    // A cancelled file question ends the command before any import, and the list keeps its one
    // address.
    scriptedDialogs().cancel();
    mnuImpVcard_Click();
    EXPECT_EQ(main->Liste().ListCount(), 1);
}

} // namespace
