// The list import on real files: how lines are cut into columns, how the
// column assignment is stored, the records the run appends (byte for byte),
// the limit of the address list and the dialog's settings.
#include "ExchangeFixture.h"
#include "exchange/ListImportForm.h"
#include "exchange/ListImportRun.h"
#include "platform/Modal.h"
#include "records/AddressCommands.h"
#include "records/AddressFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using recordlines::make;

// The defaults mean no filter, no conversion and no trimming, so a case names just the options it
// is about.
ListImportOptions opts(const QString& separator, const QString& filter = {}, bool ascii = false,
                       bool trim = false) {
    ListImportOptions o;
    o.separator = separator;
    o.filter = filter;
    o.asciiToAnsi = ascii;
    o.trim = trim;
    return o;
}

class ListImportTest : public ExchangeTest {
protected:
    // A test may have installed a handler that refers to its own locals. They are gone by now, so
    // the handler is removed before anything else can open a dialog.
    void TearDown() override {
        setModalHandler({});
        ExchangeTest::TearDown();
    }
    // Takes raw bytes, so the caller decides on encoding and line ends, and returns the full path
    // that the dialog's texts repeat.
    QString file(const QByteArray& bytes, const QString& name = QStringLiteral("liste.txt")) {
        const QString path = dir() + u'/' + name;
        writeBytes(path, bytes);
        return path;
    }
};

TEST_F(ListImportTest, LinesAreCutIntoColumnsByTheOptions) {
    // The cases fix the order of the steps. Of the separator text "|;" the first character counts,
    // so "b;c" stays whole, and a separator at the end opens one more, empty column. Filter
    // characters are removed one by one wherever they stand, before the cutting: quotes do not
    // protect the ";" in "Müller; Hans", and with ";" as both filter and separator "a;b;c" ends as
    // "abc". The conversion reads the characters as DOS codes: "„" is byte 0x84 in Windows-1252,
    // which is "ä" in the DOS code page.
    const struct {
        QString line;
        ListImportOptions options;
        QStringList first; // the first columns; the rest of the 24 are empty
    } cases[] = {
        {"a\tb;c", opts("{Tab}"), {"a", "b;c"}},
        {"a;b\tc", opts(""), {"a", "b\tc"}},
        {"a\nb\nc", opts("{LF}"), {"a", "b", "c"}},
        {"a|b;c|", opts("|;"), {"a", "b;c", ""}},
        {"a;;c", opts(";"), {"a", "", "c"}},
        {"\"Müller; Hans\";Bremen", opts(";", "\""), {"Müller", " Hans", "Bremen"}},
        {"a;b;c", opts(";", ";"), {"abc"}},
        {"x'y;'z'", opts(";", "'\""), {"xy", "z"}},
        {"  M„ller ; ™l ;Sšá", opts(";", "", true, true), {"Mäller", "Öl", "SÜß"}},
        {"kein Trenner", opts(";"), {"kein Trenner"}},
    };
    for (const auto& c : cases) {
        QStringList want = c.first;
        // The result has 24 columns however short the line is, so the expected list is filled up
        // with empty ones.
        while (want.size() < ListImportColumnCount)
            want << QString();
        EXPECT_EQ(ListImportColumns(c.line, c.options), want) << c.line.toStdString();
    }
    // Thirty columns: the first 24 are shown and imported.
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QString::number(i);
    // Columns 25 to 30 are dropped, not joined to the last one, so the last one reads "24" alone.
    const QStringList columns = ListImportColumns(thirty.join(u';'), opts(";"));
    EXPECT_EQ(columns.size(), ListImportColumnCount);
    EXPECT_EQ(columns.last(), QStringLiteral("24"));
}

TEST_F(ListImportTest, LinesEndAtCarriageReturnsAndBlankLinesAreLeftOut) {
    // A lone CR ends a line as well ("b" and "c"), and an LF right after a CR goes with it. The
    // line of three blanks counts as blank.
    EXPECT_EQ(ListImportLines("a\r\nb\rc\r\n   \r\n\r\nd"), (QStringList{"a", "b", "c", "d"}));
    // An LF without a CR ends no line: the whole text stays one line, its last LF included. That
    // is what lets "{LF}" serve as a column separator.
    EXPECT_EQ(ListImportLines("a\nb\nc\n"), QStringList{"a\nb\nc\n"});
    EXPECT_EQ(ListImportLines("  \r\n\r \r"), QStringList{});
}

TEST_F(ListImportTest, TheStoredAssignmentIsReadGroupByGroup) {
    const ListImportTargets reset = ListImportTargetsReset();
    // Each of the 24 columns is stored as three digits and a point, so 24 * 4 = 96 characters.
    // After a reset, column 0 goes to position 1, column 1 to position 2 and so on.
    EXPECT_EQ(ListImportFelderFormat(reset).size(), 96);
    EXPECT_TRUE(ListImportFelderFormat(reset).startsWith(QStringLiteral("001.002.003.")));
    // Parsing starts from an empty assignment here, so each value compared must have come out of
    // the stored text and not from the fallback.
    EXPECT_EQ(ListImportFelderParse(ListImportFelderFormat(reset), {}), reset);
    // The second argument of the parser supplies the value where a group is out of range: "999"
    // leaves column 0 at its reset position 1. Columns beyond the last stored group become 0, as
    // after "005.000.".
    const struct {
        QString stored;
        std::map<int, int> columns; // column -> position; the others as listed below
        int others;
    } cases[] = {
        {"005.000.", {{0, 5}, {1, 0}}, 0},
        {"", {{0, 1}, {23, 24}}, -1},                   // nothing stored: the assignment stays
        {"999.0x1.036.", {{0, 1}, {1, 0}, {2, 36}}, 0}, // out of range stays, non-digits give 0
    };
    for (const auto& c : cases) {
        const ListImportTargets got = ListImportFelderParse(c.stored, reset);
        for (int n = 0; n < ListImportColumnCount; ++n) {
            const auto it = c.columns.find(n);
            // A negative "others" means that the columns not named in the case are compared with
            // the reset assignment instead of one fixed number.
            const int want = it != c.columns.end() ? it->second : (c.others < 0 ? reset[n] : c.others);
            EXPECT_EQ(got[n], want) << c.stored.toStdString() << " column " << n;
        }
    }
}

TEST_F(ListImportTest, TheRunAppendsRecordsByTheRecordLineRules) {
    ListImportTargets targets = ListImportTargetsReset();
    // Positions count from 1 and record fields from 0: position 2 is field 1, to which column
    // index 1 already goes after the reset. Two columns now compete for one field.
    targets[4] = 2; // column 5 also on the surname
    // A record already in the list shows that the run appends: the new ones start at item 1.
    main->Liste().setItems({make({{1, "Alt"}})});
    // Builds a full line of 24 columns from the few that matter; the others stay empty, as in a
    // real file with unused columns.
    const auto line = [](std::initializer_list<std::pair<int, QString>> columns) {
        QStringList c(ListImportColumnCount);
        for (const auto& [n, v] : columns)
            c[n] = v;
        return c.join(u';');
    };
    const QStringList lines{
        // Column 2 wins over column 5; index 0 gets a fresh one.
        line({{0, "K1"}, {1, "Meier"}, {2, "Eva"}, {3, "Weg 1"}, {4, "Schulze"}, {23, "0"}}),
        // Column 2 empty: column 5; a created-on date and a positive index stay.
        line({{0, "K2"}, {2, "Udo"}, {4, "Ersatz"}, {15, "01.01.2020"}, {23, "77"}}),
        // Control characters inside values become blanks: never a field or a line more.
        line({{0, "K3"}, {1, "Tab\there"}, {2, "Zeile\nzwei"}}),
    };
    const ListImportRunResult result = ListImportAppend(lines, opts(";"), targets, main->Liste());
    EXPECT_EQ(result.appended, 3);
    EXPECT_EQ(result.leftOut, 0);
    EXPECT_EQ(DataModified, -1);
    const QStringList items = main->Liste().items();
    ASSERT_EQ(items.size(), 4);
    // Field 15, the created-on date, is filled with the test day because the line brings none, and
    // field 16 gets that day too. The index "0" does not count as an index, so the record takes
    // the next number, 41.
    EXPECT_EQ(items[1], make({{0, "K1"},
                              {1, "Meier"},
                              {2, "Eva"},
                              {3, "Weg 1"},
                              {15, "10.06.2026"},
                              {16, "10.06.2026"},
                              {23, "41"}}));
    // The line's own date stays in field 15, while field 16 still gets the test day.
    EXPECT_EQ(
        items[2],
        make({{0, "K2"}, {1, "Ersatz"}, {2, "Udo"}, {15, "01.01.2020"}, {16, "10.06.2026"}, {23, "77"}}));
    // The index is missing altogether here, which works like "0". The number is 42 and not 78: the
    // 77 taken over from the line before does not move the counter.
    EXPECT_EQ(items[3], make({{0, "K3"},
                              {1, "Tab here"},
                              {2, "Zeile zwei"},
                              {15, "10.06.2026"},
                              {16, "10.06.2026"},
                              {23, "42"}}));
    // One reservation gave the numbers one call per line would have.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("AdressIndex")), QStringLiteral("42"));
}

TEST_F(ListImportTest, LinesBeyondTheLimitAreReported) {
    QStringList present;
    // 31,990 addresses leave room for ten below the limit of 32,000, so 10 of the 100 lines fit
    // and 90 are left over.
    for (int i = 0; i < 31990; ++i)
        present << make({{1, QStringLiteral("N%1").arg(i)}});
    main->Liste().setItems(present);
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("Neu;%1").arg(i);
    const ListImportRunResult result =
        ListImportAppend(lines, opts(";"), ListImportTargetsReset(), main->Liste());
    EXPECT_EQ(result.appended, 10);
    EXPECT_EQ(result.leftOut, 90);
    EXPECT_EQ(main->Liste().ListCount(), AddressListLimit);
    // The lines are taken from the front in their order: the last place holds the tenth line,
    // "Neu;9".
    EXPECT_EQ(RecordLineSplit(main->Liste().List(AddressListLimit - 1))[1], QStringLiteral("9"));
    EXPECT_EQ(ListImportLeftOutText(result.leftOut),
              QStringLiteral(
                  "90 Zeilen wurden nicht importiert: Die Adressliste fasst höchstens 32.000 Adressen."));
    // With nothing left out the text is empty, so there is nothing to report.
    EXPECT_EQ(ListImportLeftOutText(0), QString());
}

TEST_F(ListImportTest, TheDialogImportsARealFileAndSavesItsSettings) {
    const QString path =
        file(cp1252::encode(QStringLiteral("Müller;Hans;Lindenweg 3\r\n\r\nSchulze;Eva;Hauptstr. 1\r\n")));
    {
        // The form lives in a block of its own, so the list is checked after the form is gone.
        ListImportForm form;
        form.kombiTrenn->setEditText(QStringLiteral(";"));
        form.fileRead(path);
        // The blank line between the two records is not counted, neither here nor in the text
        // shown below.
        EXPECT_EQ(form.lines().size(), 2);
        EXPECT_TRUE(form.befImport->isEnabled());
        EXPECT_EQ(form.bezImpDateiInfo->text(),
                  QStringLiteral("2 Adressen in\r\n") + path + QStringLiteral("\r\ngefunden."));
        EXPECT_EQ(form.bezFeldDemo[2]->text(), QStringLiteral("Lindenweg 3"));
        form.befPos_Click(3);
        EXPECT_EQ(form.bezFeldDemo[0]->text(), QStringLiteral("Schulze"));
        EXPECT_EQ(form.bezPos->text(), QStringLiteral("2 / 2"));
        form.befPos_Click(1); // not after the last
        EXPECT_EQ(form.currentLine(), 1);
        form.befImport_Click();
        EXPECT_FALSE(form.isVisible());
    }
    ASSERT_EQ(main->Liste().ListCount(), 2);
    // With the reset assignment the columns land in the fields in order: the first column goes to
    // field 0, the third to field 2. Dates and index are added by the run.
    EXPECT_EQ(main->Liste().List(0), make({{0, "Müller"},
                                           {1, "Hans"},
                                           {2, "Lindenweg 3"},
                                           {15, "10.06.2026"},
                                           {16, "10.06.2026"},
                                           {23, "41"}}));
    // Saved, the file holds the record lines as they are.
    DataFileSave();
    // The two records close the file in list order, each ended by CR LF and encoded in
    // Windows-1252.
    EXPECT_TRUE(readBytes(DataFilePath)
                    .endsWith(cp1252::encode(main->Liste().List(0) + QStringLiteral("\r\n") +
                                             main->Liste().List(1) + QStringLiteral("\r\n"))));
}

TEST_F(ListImportTest, SavedSettingsComeBackAtTheNextOpening) {
    {
        // The first form is destroyed before the second opens, so the values can only come back
        // from what was stored.
        ListImportForm form;
        form.kombiTrenn->setEditText(QStringLiteral("|"));
        form.KombiFilter->setEditText(QStringLiteral("'"));
        form.CheckAscii2Ansi->setChecked(true);
        form.CheckTrim->setChecked(true);
        form.komboFeld[0]->setCurrentIndex(0);
        form.komboFeld[23]->setCurrentIndex(36);
        form.mnuSetupSave_Click(1);
    }
    // The sound played last is the sign that the save went through.
    EXPECT_EQ(played->played.back(), QStringLiteral("#SystemExclamation"));
    ListImportForm again;
    EXPECT_EQ(again.kombiTrenn->currentText(), QStringLiteral("|"));
    EXPECT_EQ(again.KombiFilter->currentText(), QStringLiteral("'"));
    EXPECT_TRUE(again.CheckAscii2Ansi->isChecked());
    EXPECT_TRUE(again.CheckTrim->isChecked());
    // 0 is a stored choice of its own and must not be taken for a missing value, which would bring
    // back the default 1.
    EXPECT_EQ(again.komboFeld[0]->currentIndex(), 0);
    // A column nobody touched is saved along with the others and returns at its reset position, 2.
    EXPECT_EQ(again.komboFeld[1]->currentIndex(), 2);
    EXPECT_EQ(again.komboFeld[23]->currentIndex(), 36);
    // The reset acts on the open form at once, without another opening.
    again.mnuSetupReset_Click();
    EXPECT_EQ(again.kombiTrenn->currentText(), QStringLiteral("{Tab}"));
    EXPECT_EQ(again.komboFeld[0]->currentIndex(), 1);
    EXPECT_FALSE(again.CheckTrim->isChecked());
}

TEST_F(ListImportTest, AnUnreadableFileFindsNoAddresses) {
    // A folder under a file's name cannot be read as a file whatever rights the test runs with, so
    // the failure is certain.
    const QString folder = dir() + QStringLiteral("/ordner.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    ListImportForm form;
    form.fileRead(folder);
    EXPECT_TRUE(form.lines().isEmpty());
    EXPECT_FALSE(form.befImport->isEnabled());
    EXPECT_EQ(form.bezImpDateiInfo->text(),
              QStringLiteral("Keine Adressen in\r\n") + folder + QStringLiteral("\r\ngefunden!"));
}

TEST_F(ListImportTest, TheMenuCommandShowsTheFirstImportedAddress) {
    main->Liste().setItems({make({{1, "Alt"}})});
    const QString path = file("Neu1\tA\r\nNeu2\tB\r\n");
    // Runs in place of the modal loop: it gets the dialog the command opens, works it as a user
    // would, and its return value stands for the dialog's result.
    setModalHandler([&](QWidget* w) {
        auto* form = qobject_cast<ListImportForm*>(w);
        // ASSERT_NE cannot be used in a lambda that returns a value, so the null case is reported
        // here and left by hand on the next line.
        EXPECT_NE(form, nullptr);
        if (!form) return 0;
        EXPECT_EQ(form->SSTab1->tabText(0), QStringLiteral("Datei-Auswahl"));
        EXPECT_EQ(form->SSTab1->tabText(2), QStringLiteral("Datei-Import"));
        // The file is cut at tabs without a separator being set first, since "{Tab}" is the form's
        // default.
        form->fileRead(path);
        form->befImport_Click();
        return 1;
    });
    mnuAdrImpListe_Click();
    ASSERT_EQ(main->Liste().ListCount(), 3);
    // "Alt" keeps item 0, so the first imported address is item 1, and the window's fields must
    // show it too.
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(main->Feld(0).Text(), QStringLiteral("Neu1"));
}

} // namespace
