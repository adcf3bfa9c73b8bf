/*
 * Runs the menu handlers that create, duplicate and delete addresses against the list of the main
 * window, then checks the rows, the message texts, the current row and the change flag. The
 * fixture pins the date, the index counter and the delete question, because the expected dates,
 * numbers and dialogs depend on them. Tests fill the list with load, choose rows with mark and
 * queue the dialog answers before calling a handler, since the handler asks while it runs.
 */
#include "records/AddressCommands.h"
#include "Records2Fixture.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "records/FileSettings.h"
#include "records/RecordDisplay.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QLabel>

using recordlines::field;
using recordlines::make;

// Field numbers used throughout: 1 surname, 2 first name, 15 and 16 dates, 23 address index.
class AddressCommandsTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        setClock([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
        // The counter is kept in two ini files and the larger value wins, so both are set; a
        // higher leftover in either would shift the expected indexes.
        IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), QStringLiteral("2"));
        IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"),
                 QStringLiteral("2"));
        IniWrite(QString(), QString(), QStringLiteral("BestätigeLöschen"), QStringLiteral("1"));
    }
    void TearDown() override {
        // Without this the Shift key simulated by one test would still count as pressed in the
        // next.
        setKeyStateSource({});
        Records2Test::TearDown();
    }
    // Row i gets surname "Name" plus i and index 100 + i, so load(3) gives indexes 100 to 102. The
    // old date in field 15 lets a test tell a renewed date from a copied one.
    void load(int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << make({{1, QStringLiteral("Name%1").arg(i)},
                           {2, QStringLiteral("Vor%1").arg(i)},
                           {15, QStringLiteral("01.01.2000")},
                           {23, QString::number(100 + i)}});
        main->Liste().setItems(lines);
    }
    // The first row given becomes the current one and all of them are selected: mark({3, 0}) makes
    // row 3 current with row 0 selected too. The list must not be empty, as its first element is
    // read unchecked. Satz_Zerlegen comes last, when the current row is settled.
    void mark(std::initializer_list<int> rows) {
        main->Liste().setListIndex(*rows.begin());
        for (int r : rows)
            main->Liste().setSelected(r, true);
        Satz_Zerlegen();
    }
    QStringList surnames() const {
        QStringList out;
        for (const QString& l : main->Liste().items())
            out << field(l, 1);
        return out;
    }
};

TEST_F(AddressCommandsTest, NewAddressGetsDatesAndTheNextIndex) {
    load(2);
    mnuAdrAnlegen_Click();
    RecordList& liste = main->Liste();
    ASSERT_EQ(liste.ListCount(), 3);
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_EQ(liste.SelCount(), 1);
    const QString line = liste.List(2);
    EXPECT_EQ(field(line, 15), QStringLiteral("10.06.2026"));
    EXPECT_EQ(field(line, 16), QStringLiteral("10.06.2026"));
    // Above the counter (2) and above the file's own indexes (100, 101).
    EXPECT_EQ(field(line, 23), QStringLiteral("102"));
    EXPECT_EQ(field(line, 1), QString());
    EXPECT_EQ(DataModified, -1);
    // The row added above already holds 102, so the second call has to go one further.
    mnuAdrAnlegen_Click();
    EXPECT_EQ(field(liste.List(3), 23), QStringLiteral("103"));
}

TEST_F(AddressCommandsTest, NewAddressWithShiftTakesTheDefaultsOfTheVisibleBoxes) {
    load(1);
    // The key carries the field number in two digits, so field 5 reads its default from
    // Vorgabe_05.
    FileSettingWrite(QStringLiteral("Vorgabe_05"), QStringLiteral("Musterstadt"));
    FileSettingWrite(QStringLiteral("Vorgabe_23"), QStringLiteral("999"));
    setKeyStateSource([] { return int(Qt::ShiftModifier); });
    mnuAdrAnlegen_Click();
    const QString line = main->Liste().List(1);
    // The expectation follows the window: a default is filled in just where the box of that field
    // is visible.
    EXPECT_EQ(field(line, 5),
              main->Feld(5).isVisibleTo(main->widget()) ? QStringLiteral("Musterstadt") : QString());
    // The index box is always hidden: its default never applies.
    EXPECT_EQ(field(line, 23), QStringLiteral("101"));
}

TEST_F(AddressCommandsTest, NewAndDuplicateRefuseAtTheLimit) {
    QStringList lines;
    // Short dummy rows will do, because it is the number of rows that triggers the refusal.
    for (int i = 0; i < AddressListLimit; ++i)
        lines << QStringLiteral("x\t");
    main->Liste().setItems(lines);
    // With a current row set, the duplicate command cannot be refused for lack of a chosen
    // address, so the limit is what it reports.
    main->Liste().setListIndex(0);
    scriptedDialogs().answer(vbOK);
    mnuAdrAnlegen_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Verzalen meldet Speicherproblem"));
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Kein Platz mehr in der aktuellen Adressenliste.\r\n\r\n"
                             "Es kann keine Adresse mehr angelegt werden!"));
    scriptedDialogs().answer(vbOK);
    mnuAdrDuplizieren_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(
        QStringLiteral("Die Adressen kann nicht mehr dupliziert werden!")));
    EXPECT_EQ(main->Liste().ListCount(), AddressListLimit);
    // One warning sound for each of the two refusals.
    EXPECT_EQ(played->played.count(QStringLiteral("#SystemHand")), 2);
}

// The copy goes to the end of the list and becomes current. Its index is again above the highest
// in the list: rows 100 to 102 give 103, not the 101 of the source row.
TEST_F(AddressCommandsTest, DuplicateKeepsAllButDatesAndIndex) {
    load(3);
    mark({1});
    mnuAdrDuplizieren_Click();
    RecordList& liste = main->Liste();
    ASSERT_EQ(liste.ListCount(), 4);
    EXPECT_EQ(liste.ListIndex(), 3);
    const QString copy = liste.List(3);
    EXPECT_EQ(field(copy, 1), QStringLiteral("Name1"));
    EXPECT_EQ(field(copy, 2), QStringLiteral("Vor1"));
    EXPECT_EQ(field(copy, 15), QStringLiteral("10.06.2026"));
    EXPECT_EQ(field(copy, 16), QStringLiteral("10.06.2026"));
    EXPECT_EQ(field(copy, 23), QStringLiteral("103"));
    // The test wrote nothing to this setting, yet after the command it reads as a text that begins
    // with these words.
    EXPECT_TRUE(
        FileSettingRead(QStringLiteral("DuplizierAusnahmen")).startsWith(QStringLiteral("Felder welche")));
}

TEST_F(AddressCommandsTest, DuplizierAusnahmenByCaptionIgnoringCase) {
    load(2);
    main->Liste().setList(0, make({{1, "Name0"}, {2, "Vor0"}, {3, "Gasse 1"}}));
    // Exceptions are matched against the caption shown in the window, so a renamed field must be
    // listed under its new name.
    main->Bezeichnung1(1).setText(QStringLiteral("Familie"));
    // Inner blanks count: " Straße ;" would match no caption.
    FileSettingWrite(QStringLiteral("DuplizierAusnahmen"), QStringLiteral(" vorname;FAMILIE;Straße ;"));
    mark({0});
    mnuAdrDuplizieren_Click();
    const QString copy = main->Liste().List(2);
    // The blank before "vorname" at the start of the setting and the different case do no harm, so
    // fields 1 and 2 stay empty. "Straße " keeps its blank before the semicolon, and field 3 is
    // copied.
    EXPECT_EQ(field(copy, 1), QString());
    EXPECT_EQ(field(copy, 2), QString());
    EXPECT_EQ(field(copy, 3), QStringLiteral("Gasse 1"));
    EXPECT_EQ(field(copy, 15), QStringLiteral("10.06.2026"));
    // Puts the caption back so that the renaming does not outlast this test.
    main->Bezeichnung1(1).setText(QStringLiteral("Nachname"));
}

// load selects nothing, so without a call to mark there is no current address.
TEST_F(AddressCommandsTest, DuplicateWithoutCurrentAddress) {
    load(2);
    scriptedDialogs().answer(vbOK);
    mnuAdrDuplizieren_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Bitte eine Adresse auswählen, die dupliziert werden soll."));
    EXPECT_EQ(main->Liste().ListCount(), 2);
}

TEST_F(AddressCommandsTest, DeleteMarkedRowsAfterTheQuestion) {
    load(10);
    mark({2, 3, 7});
    scriptedDialogs().answer(vbYes);
    mnuAdrLöschen_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Adresse(n) löschen?"));
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Sind Sie sicher, dass 3 Adressen gelöscht werden sollen?"));
    // Rows 2, 3 and 7 are meant as numbered before the deletion. Removing row 2 moves Name3 up to
    // row 2, so a plain upward pass over the old numbers would hit Name4 next.
    EXPECT_EQ(surnames(), (QStringList{"Name0", "Name1", "Name4", "Name5", "Name6", "Name8", "Name9"}));
    EXPECT_EQ(DataModified, -1);
}

// For a single row the question names the address by index, first name and surname instead of
// giving a count.
TEST_F(AddressCommandsTest, DeleteAnsweredNoChangesNothing) {
    load(3);
    mark({1});
    scriptedDialogs().answer(vbNo);
    mnuAdrLöschen_Click();
    EXPECT_EQ(
        scriptedDialogs().last().text,
        QStringLiteral("Sind Sie sicher, dass die Adresse #101\r\n»Vor1 Name1«\r\ngelöscht werden soll?"));
    EXPECT_EQ(main->Liste().ListCount(), 3);
}

TEST_F(AddressCommandsTest, DeleteWithArchiveAppendsInListOrderAndNamesTheFile) {
    load(4);
    // The time in the name keeps the archive from meeting an existing file, to which the rows
    // would be appended.
    const QString archive = QStringLiteral("Archiv-%1.dat").arg(QDateTime::currentMSecsSinceEpoch());
    FileSettingWrite(QStringLiteral("LöschenNach"), archive);
    // Taken before the command runs, since both rows are gone from the list afterwards.
    const QString row0 = main->Liste().List(0);
    const QString row3 = main->Liste().List(3);
    mark({3, 0});
    scriptedDialogs().answer(vbYes);
    mnuAdrLöschen_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(
        QStringLiteral("\r\n\r\nVor dem Löschen würde die Daten noch nach\r\n»") + archive +
        QStringLiteral("« kopiert werden.")));
    // Row 0 precedes row 3 although mark named 3 first. The archive holds bare records in code
    // page 1252, each ended by CR LF, with no title line.
    EXPECT_EQ(readBytes(DataFolder() + u'/' + archive),
              cp1252::encode(row0 + QStringLiteral("\r\n") + row3 + QStringLiteral("\r\n")));
    EXPECT_EQ(surnames(), (QStringList{"Name1", "Name2"}));
    QFile::remove(DataFolder() + u'/' + archive);
}

TEST_F(AddressCommandsTest, ARowWhoseArchiveCopyFailsIsKept) {
    load(3);
    const QString archive = QStringLiteral("ArchivOrdner-%1").arg(QDateTime::currentMSecsSinceEpoch());
    QDir().mkpath(DataFolder() + u'/' + archive); // a folder: nothing can be appended
    FileSettingWrite(QStringLiteral("LöschenNach"), archive);
    mark({1});
    // Two dialogs are expected: the question, then the message that the row was not deleted.
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answer(vbOK);
    mnuAdrLöschen_Click();
    EXPECT_EQ(main->Liste().ListCount(), 3);
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("nicht gelöscht")));
    QDir(DataFolder() + u'/' + archive).removeRecursively();
}

TEST_F(AddressCommandsTest, NoQuestionForEmptyRecordsOrWhenSwitchedOff) {
    load(3);
    // 35 tabs separate 36 empty fields, which makes this a record without content.
    main->Liste().setList(1, QString(35, u'\t'));
    mark({1});
    mnuAdrLöschen_Click(); // no dialog queued: none may come
    EXPECT_EQ(main->Liste().ListCount(), 2);
    IniWrite(QString(), QString(), QStringLiteral("BestätigeLöschen"), QStringLiteral("0"));
    mark({0});
    mnuAdrLöschen_Click();
    EXPECT_EQ(main->Liste().ListCount(), 1);
}

TEST_F(AddressCommandsTest, CurrentRowAfterDeleting) {
    load(10);
    mark({9});
    scriptedDialogs().answer(vbYes);
    mnuAdrLöschen_Click();
    // Deleting the last of ten rows leaves rows 0 to 8, and row 7 becomes current. With two rows
    // the same rule gives 1 - 2 = -1, no current row.
    EXPECT_EQ(main->Liste().ListIndex(), 7);
    load(2);
    mark({1});
    scriptedDialogs().answer(vbYes);
    mnuAdrLöschen_Click();
    EXPECT_EQ(main->Liste().ListIndex(), -1);
}

TEST_F(AddressCommandsTest, DeleteWithoutCurrentAddressKeepsTheNextQuestion) {
    load(2);
    // The flag skips the question for one call. It is cleared even when nothing could be deleted,
    // or the next real deletion would go through unasked.
    DeleteWithoutQuestion = -1;
    scriptedDialogs().answer(vbOK);
    mnuAdrLöschen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Bitte eine Adresse auswählen, welche gelöscht werden soll."));
    EXPECT_EQ(DeleteWithoutQuestion, 0);
}
