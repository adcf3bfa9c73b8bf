// What the program writes on its own keeps the file sound in the real window:
// a new index passes every index the open file carries, also when the file
// comes from another data folder, and no path that hands one out repeats
// one; a value a command puts into a box is cut at the box's length and where
// the line reaches its limit, and the user is told.
#include "WindowFileFixture.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "exchange/ClipboardImportForm.h"
#include "exchange/ListImportRun.h"
#include "exchange/VcardReader.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// Uses the same date form as the records' fields 15 and 16, so that expected lines can be built
// with it.
QString todayText() {
    return Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy"));
}

// Adds to the file fixture the choice of a current address and a scripted run of the clipboard
// import.
class OwnWritesTest : public WindowFileTest {
protected:
    // The file opened with address `current` shown.
    void open(const QStringList& records, int current) {
        // Named in full because this overload hides the one of the base class; without the
        // qualifier the call would not reach it.
        WindowFileTest::open(records);
        main().Liste().setListIndex(current);
        // Lets pending events run, so that the boxes show the chosen address before a test touches
        // them.
        QCoreApplication::processEvents();
    }
    // The clipboard import answered with rows of target list position and value.
    static void clipboardImport(bool newAddress, const QList<std::pair<int, QString>>& rows) {
        // The lambda takes copies, so it does not depend on the caller's arguments. A form of
        // another type is answered with 0 and left alone.
        setModalHandler([newAddress, rows](QWidget* form) {
            auto* f = dynamic_cast<ClipboardImportForm*>(form);
            if (!f) return 0;
            f->mnuNeueAdresseAnlegen->setChecked(newAddress);
            for (int i = 0; i < int(rows.size()); ++i) {
                // A target position is the field number plus one: 2 is the last name (field 1), 3
                // the first name (field 2), 5 the postcode (field 4) and 6 the town (field 5).
                f->KombiFeldZiel[size_t(i)]->setCurrentIndex(rows[i].first);
                f->txtFeld[size_t(i)]->setText(rows[i].second);
            }
            // The form's own Ok handler does the import; returning 1 merely ends the modal call.
            f->befOk_Click();
            return 1;
        });
        main().menu()->trigger(QStringLiteral("mnuImpZwischenablage"));
        // Removed at once, so that a form opened later is not answered by these rows.
        setModalHandler({});
    }
};

// Expected in the status bar when a value had to be cut or left out, except by the clipboard
// import, which names the fields in a message box.
const QString kFull = QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!");

// A line of exactly `length` characters: fields 0, 1, 2, 15, 16, 23 as given,
// the remarks fill the rest.
QString lineOf(int length, const QString& firstName, const QString& changed) {
    const auto make = [&](const QString& remarks) {
        return recordlines::make({{0, "Kunde"},
                                  {1, "Voll"},
                                  {2, firstName},
                                  {11, remarks},
                                  {15, "01.02.2020"},
                                  {16, changed},
                                  {23, "1"}});
    };
    // A line with empty remarks gives the length of everything else, and the remarks make up the
    // difference. The wanted length must therefore not be below that of the bare line.
    return make(QString(length - int(make({}).size()), u'x'));
}

// Replaces one field by its position; empty fields survive the split, so the positions hold. The
// line must already have that field.
QString withField(const QString& line, int field, const QString& value) {
    QStringList f = line.split(u'\t');
    f[field] = value;
    return f.join(u'\t');
}

} // namespace

// Works through a table of commands. For each row the file is opened afresh, the command run and
// the file saved, then the status bar, message boxes, saved bytes and, where given, the index
// counter are compared.
TEST_F(OwnWritesTest, EachWriteSavesWhatTheBoxesMayHoldAndSaysWhatWasLeftOut) {
    // 70 characters, longer than the 50 that the first name box takes.
    const QString longName = QString(70, u'a');
    const QString shortLine = recordlines::make({{0, "Kunde"}, {1, "Kurz"}, {16, todayText()}, {23, "1"}});
    // Already carries today's date of change, so an edit adds nothing to the length on that
    // account and the line stays at exactly 1024.
    const QString fullLine = lineOf(1024, QStringLiteral("Erika"), todayText());
    // The same full line with an old date of change; if a command that finds no room touched the
    // record after all, today's date would give it away.
    const QString fullOld = lineOf(1024, QStringLiteral("Erika"), QStringLiteral("11.12.2023"));
    // The birthday already has the 10 characters of a complete date, while the postcode "24103"
    // leaves 5 of its 10 free.
    const QString birthday = recordlines::make(
        {{0, "Kunde"}, {1, "Datum"}, {4, "24103"}, {16, "11.12.2023"}, {20, "12.09.1984"}, {23, "1"}});
    // 600 characters of remarks here and 500 in the address below make 1100, more than a whole
    // line of 1024 can hold.
    const QString above = recordlines::make({{0, "Kunde"},
                                             {1, "Meier"},
                                             {3, "Hauptstraße 5"},
                                             {11, QString(600, u'o')},
                                             {15, "01.01.2020"},
                                             {16, "11.12.2023"},
                                             {23, "1"}});
    const QString below = recordlines::make({{0, "Kunde"},
                                             {1, "Meier"},
                                             {11, QString(500, u'u')},
                                             {15, "01.01.2021"},
                                             {16, "11.12.2023"},
                                             {23, "2"}});
    // The address below filled from above: the street and the older date
    // taken, its own remarks whole after as many of those above as the line has room for.
    const QString filledBare = recordlines::make({{0, "Kunde"},
                                                  {1, "Meier"},
                                                  {3, "Hauptstraße 5"},
                                                  {11, QStringLiteral("°°") + QString(500, u'u')},
                                                  {15, "01.01.2020"},
                                                  {16, todayText()},
                                                  {23, "2"}});
    // The room left for the upper remarks is 1024 minus the line that already has the lower ones
    // and the "°°" between them. The lower address keeps its 500 characters, and the upper text is
    // what gets shortened.
    const QString filled =
        withField(filledBare, 11,
                  QString(1024 - int(filledBare.size()), u'o') + QStringLiteral("°°") + QString(500, u'u'));
    // Longer than the box for field 10, which takes 90 characters, and longer than a whole line.
    const QString zusatz = QString(1210, u'z');
    const QString clipboardMessage =
        QStringLiteral("Diese Felder wurden gekürzt oder nicht übernommen, da sonst das "
                       "Feld oder die Adresse ihre maximale Länge überschreiten würde:");

    // One row per command. The action is stored as a function because it may run only after the
    // row's file has been opened, and want lists the records expected in the saved file, in order.
    const struct {
        const char* name;
        QStringList records;
        int current;
        std::function<void()> run;
        QStringList want;
        QString status;  // what the status bar shows afterwards; empty: not looked at
        QString message; // the start of the one message box; empty: none
        QString counter; // the index counter afterwards; empty: not looked at
    } cases[] = {
        {"neue Adresse in einer Datei aus einem anderen Datenordner",
         {recordlines::make({{0, "Kunde"}, {1, "Alt"}, {16, "11.12.2023"}, {23, "3"}}),
          recordlines::make({{0, "Kunde"}, {1, "Älter"}, {16, "11.12.2023"}, {23, "4"}})},
         0,
         [] { main().menu()->trigger(QStringLiteral("mnuAdrAnlegen")); },
         {recordlines::make({{0, "Kunde"}, {1, "Alt"}, {16, "11.12.2023"}, {23, "3"}}),
          recordlines::make({{0, "Kunde"}, {1, "Älter"}, {16, "11.12.2023"}, {23, "4"}}),
          recordlines::make({{0, " "}, {15, todayText()}, {16, todayText()}, {23, "5"}})},
         {},
         {},
         QStringLiteral("5")},
        {"Alle Adressen mit einem Index versehen",
         {recordlines::make({{0, "Kunde"}, {1, "A"}, {16, "11.12.2023"}, {23, "3"}}),
          recordlines::make({{0, "Kunde"}, {1, "B"}, {16, "11.12.2023"}}),
          recordlines::make({{0, "Kunde"}, {1, "C"}, {16, "11.12.2023"}, {23, "5"}}),
          recordlines::make({{0, "Kunde"}, {1, "D"}, {16, "11.12.2023"}})},
         0,
         [] { main().menu()->trigger(QStringLiteral("mnuQuali"), 0); },
         {recordlines::make({{0, "Kunde"}, {1, "A"}, {16, "11.12.2023"}, {23, "3"}}),
          recordlines::make({{0, "Kunde"}, {1, "B"}, {16, "11.12.2023"}, {23, "6"}}),
          recordlines::make({{0, "Kunde"}, {1, "C"}, {16, "11.12.2023"}, {23, "5"}}),
          recordlines::make({{0, "Kunde"}, {1, "D"}, {16, "11.12.2023"}, {23, "7"}})},
         QStringLiteral("Nächster freier Index bei 8"),
         {},
         QStringLiteral("7")},
        {"Strg+D im vollen Geburtstagsfeld",
         {birthday},
         0,
         [] {
             // The box is full, so Ctrl+D cannot put today's date into it. The record must come
             // out unchanged, its date of change included.
             enter(FieldBirthday);
             QTest::keyClick(box(FieldBirthday).editor(), Qt::Key_D, Qt::ControlModifier);
         },
         {birthday},
         kFull,
         {},
         {}},
        {"Strg+D in der PLZ",
         {birthday},
         0,
         [] {
             // Five characters are free after "24103", so just the day and month of the date, as
             // in "31.12", get in and the rest is cut off. As the value did change, the date of
             // change moves to today.
             enter(FieldPostcode);
             QTest::keyClick(box(FieldPostcode).editor(), Qt::Key_D, Qt::ControlModifier);
             // Moves on to another box, so that the postcode has been left before the file is
             // saved.
             box(FieldLastName).editor()->setFocus();
         },
         {withField(withField(birthday, 4, QStringLiteral("24103") + todayText().left(5)), 16, todayText())},
         kFull,
         {},
         {}},
        {"Füllen der »Zusatz« Felder",
         {shortLine, birthday},
         0,
         [zusatz] {
             // The command fills the field that was entered last, so box 10 needs the focus first.
             // Both records receive the first 90 characters, and the second keeps its old date of
             // change.
             box(10).editor()->setFocus();
             scriptedDialogs().answerText(zusatz);
             main().menu()->trigger(QStringLiteral("mnuErsetzenFillFeld"));
         },
         {withField(shortLine, 10, zusatz.left(90)), withField(birthday, 10, zusatz.left(90))},
         kFull,
         {},
         {}},
        {"Zwischenablage in eine kurze Adresse",
         {shortLine},
         0,
         [longName] {
             // The first name is cut from 70 to 50 characters and the postcode from 15 to 10. The
             // town fits whole and is therefore not named in the message.
             clipboardImport(
                 false,
                 {{3, longName}, {5, QStringLiteral("123456789012345")}, {6, QStringLiteral("Langort")}});
         },
         {recordlines::make({{0, "Kunde"},
                             {1, "Kurz"},
                             {2, longName.left(50)},
                             {4, "1234567890"},
                             {5, "Langort"},
                             {16, todayText()},
                             {23, "1"}})},
         {},
         clipboardMessage + QStringLiteral("\r\n\r\n»Vorname«, »PLZ«"),
         {}},
        {"Zwischenablage in eine volle Adresse",
         {fullLine},
         0,
         [longName] {
             // No character is free here. The first name may use the 5 that "Erika" gives up,
             // while postcode and town were empty and get nothing, so the message names all three.
             clipboardImport(
                 false,
                 {{3, longName}, {5, QStringLiteral("123456789012345")}, {6, QStringLiteral("Langort")}});
         },
         {withField(fullLine, 2, longName.left(5))},
         {},
         clipboardMessage + QStringLiteral("\r\n\r\n»Vorname«, »PLZ«, »Ort«"),
         {}},
        {"Füllen aus der Adresse darüber mit langen Bemerkungen",
         {above, below},
         1,
         [] { main().menu()->trigger(QStringLiteral("mnuVFillUp")); },
         {above, filled},
         kFull,
         {},
         {}},
        {"Floskel in einer vollen Adresse",
         {fullOld},
         0,
         [] {
             // The remarks need the focus because the phrase goes into the entered box. Nothing
             // fits into the full line, not even part of the phrase.
             enter(FieldRemarks);
             main().menu()->trigger(QStringLiteral("mnuFloskel"), 1);
         },
         {fullOld},
         kFull,
         {},
         {}},
    };
    // The rows run in one window, one after the other, so what a row relies on is set again at the
    // top of each pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both copies of the counter are emptied, so a new index has to come from the opened file.
        // With 3 and 4 present the new address gets 5; with 3 and 5 the two without an index get 6
        // and 7, and the gap at 4 is not filled.
        IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"), QString());
        IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), QString());
        open(c.records, c.current);
        // Cleared after opening, so that only dialogs raised by the command itself are counted.
        scriptedDialogs().clear();
        // An answer is queued just for rows that expect a message box.
        if (!c.message.isEmpty()) scriptedDialogs().answer(vbOK);
        c.run();
        // Work the command left in the event queue has to be done before the status bar is read
        // and the file saved.
        QCoreApplication::processEvents();
        if (!c.status.isEmpty()) {
            EXPECT_EQ(status(), c.status);
        }
        QStringList messages;
        // Other dialogs, such as the text prompt in the »Zusatz« row, are recorded too and must
        // not count as messages.
        for (const DialogCall& call : scriptedDialogs().calls())
            if (call.kind == QLatin1String("MsgBox")) messages << call.text;
        // Comparing whole lists also catches a second message box, or one in a row that expects
        // none.
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        save();
        const QByteArray want = fileBytes(c.want);
        const QByteArray got = readBytes(DataFilePath);
        // Byte for byte, so the order of records, line ends and encoding are covered too; on a
        // mismatch firstDifference supplies the explanation.
        EXPECT_EQ(got, want) << firstDifference(got, want);
        // Checks the expected lines against the limit; as the saved file must equal them, this
        // covers the saved lines too.
        for (const QString& line : c.want)
            EXPECT_LE(line.size(), 1024);
        if (!c.counter.isEmpty()) {
            // The counter holds the last index handed out, not the next free one, and it must be
            // the same in both ini files.
            EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex")),
                      c.counter);
            EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("AdressIndex")), c.counter);
        }
    }
}

// Runs the commands one after another on one open file without reloading, so that each has to
// respect the indexes handed out by those before it. The indexes are judged at the end from the
// saved file.
TEST_F(OwnWritesTest, NoPathThatHandsOutAnIndexRepeatsOne) {
    QStringList records;
    // The awkward cases are a missing index, one with letters behind the number and a 7 used
    // twice. "12abc" counts as 12, which makes 12 the highest index a new one has to pass.
    const QStringList indexes = {"3", "", "5", "12abc", "7", "7"};
    for (int i = 0; i < indexes.size(); ++i)
        records << recordlines::make(
            {{0, "Kunde"}, {1, QStringLiteral("Name%1").arg(i)}, {16, "11.12.2023"}, {23, indexes[i]}});
    open(records, 0);
    const QString card = DataFolder() + QStringLiteral("/Karte.vcf");
    // A small card with little more than a name; it is written before the table because one of the
    // paths reads it.
    writeBytes(card, "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Karte;Vera\r\nEND:VCARD\r\n");
    // Builds one clipboard line of 26 cells, each ended by a tab, with the name in the seventh and
    // the others empty.
    const auto row = [](const QString& name) {
        QString r;
        for (int c = 1; c <= 26; ++c)
            r += (c == 7 ? name : QString()) + u'\t';
        return r + QStringLiteral("\r\n");
    };
    // added is the number of addresses a path appends; numbering the existing addresses appends
    // none, hence 0 in the last row.
    const struct {
        const char* path;
        std::function<void()> run;
        int added;
    } paths[] = {
        {"neu", [] { main().menu()->trigger(QStringLiteral("mnuAdrAnlegen")); }, 1},
        {"duplizieren",
         [] {
             // Position 4 holds one of the two addresses with index 7; the duplicate must not take
             // that index along.
             main().Liste().setListIndex(4);
             main().menu()->trigger(QStringLiteral("mnuAdrDuplizieren"));
         },
         1},
        {"kopieren und einfügen",
         [] {
             // The copied line carries index 5, which pasting has to replace by a new one.
             main().Liste().setListIndex(2);
             main().menu()->trigger(QStringLiteral("mnuAdrKopieren"));
             main().menu()->trigger(QStringLiteral("mnuAdrEinfügen"));
         },
         1},
        {"Zwischenablage als neue Adresse",
         [] {
             // Target position 2 is the last name, enough here to create an address.
             clipboardImport(true, {{2, QStringLiteral("Neumann")}});
         },
         1},
        {"vCard als neue Adresse", [card] { vCard_Importieren(card, true); }, 1},
        {"Listenimport",
         [] {
             // Two lines in one call, because an import that fetched its index once per run would
             // give both the same.
             ListImportAppend({QStringLiteral("Kunde\tListe"), QStringLiteral("Kunde\tListe2")}, {},
                              ListImportTargetsReset(), main().Liste());
         },
         2},
        {"ShareIt",
         [row] {
             // Again two addresses at once, this time read from the clipboard as text.
             QApplication::clipboard()->setText(row(QStringLiteral("Erste")) + row(QStringLiteral("Zweite")));
             main().menu()->trigger(QStringLiteral("mnuImportShareit"));
         },
         2},
        {"Alle Adressen mit einem Index versehen",
         [] { main().menu()->trigger(QStringLiteral("mnuQuali"), 0); }, 0},
    };
    // Running total: it starts at 6, and the paths add 9, so 15 addresses are expected at the end.
    int count = int(records.size());
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        scriptedDialogs().clear();
        p.run();
        QCoreApplication::processEvents();
        setModalHandler({});
        // Nothing queues an answer here, so a path that asked or warned the user would show up at
        // this point.
        EXPECT_TRUE(scriptedDialogs().calls().empty());
        count += p.added;
        // Fatal, because later paths address records by position and the final comparison relies
        // on the total.
        ASSERT_EQ(main().Liste().ListCount(), count);
    }
    // Saved once after the last path, so the file shows the combined result.
    save();
    // The file as saved: the indexes it came with stay, the shared 7 too;
    // every other one is a whole number above 12 that no other address carries.
    const QStringList lines = cp1252::decode(readBytes(DataFilePath)).split(QStringLiteral("\r\n"));
    QStringList got;
    // Starts at 1 to pass over the title line; the empty piece after the last CR LF is skipped as
    // well.
    for (int i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) got << recordlines::field(lines[i], 23);
    // Has to stop the test on a mismatch, since the lines below read got by fixed positions.
    ASSERT_EQ(got.size(), count);
    QStringList kept = indexes;
    // Address 1 came without an index and was given one by the last path. Its actual value is
    // taken over here so that the comparison covers the other five, and the loop below tests it.
    kept[1] = got[1];
    EXPECT_EQ(got.mid(0, 6), kept);
    // Collects the new indexes alone. They need no comparison with the old ones, which are 12 at
    // most while a new one must be greater.
    QSet<QString> seen;
    for (int i = 0; i < got.size(); ++i) {
        // Leaves out the five addresses that brought an index along; position 1 and those from 6
        // on remain to be checked.
        if (i == 0 || i == 2 || i == 3 || i == 4 || i == 5) continue;
        EXPECT_GT(got[i].toInt(), 12) << i;
        // Turning the text into a number and back must give the same text, which rules out
        // trailing letters as in "13abc" as well as leading zeros.
        EXPECT_EQ(QString::number(got[i].toInt()), got[i]) << i;
        EXPECT_FALSE(seen.contains(got[i])) << got[i].toStdString();
        seen.insert(got[i]);
    }
}
