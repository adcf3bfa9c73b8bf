// The list printing window: loading from the main window's record list and
// the settings, the choice of addresses, the count, saving, and the labels.
#include "printing/Listendruck.h"
#include "PrintingFixture.h"
#include "common/ListControl.h"
#include "env/ini/IniFile.h"
#include "platform/PrinterPdfFile.h"
#include "platform/TextBox.h"
#include "printing/AddressChoice.h"
#include "printing/LabelSheet.h"
#include "printing/ListMaskText.h"
#include "records/RecordsState.h"
#include "support/MenuKeyPress.h"
#include "support/PdfWords.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ListendruckTest : public PrintingTest {
protected:
    // The window is shared by all calls of listendruck(), so it is unloaded here, before the base
    // fixture goes, and no test inherits the choice of the one before.
    void TearDown() override {
        ListendruckUnload();
        PrintingTest::TearDown();
    }
    // Records with a name (field 1), a user marker (field 9) and a town (field 5).
    void addresses(const QList<QStringList>& rows) {
        // A row is written as name, town, marker, which is not the order of the field numbers.
        // Rows may be shorter: value() gives an empty string for a missing entry, so {"Anna"} is a
        // record without town and marker.
        QStringList lines;
        for (const QStringList& r : rows)
            lines << recordlines::make({{1, r.value(0)}, {5, r.value(1)}, {9, r.value(2)}});
        records(lines);
    }
    QStringList chosen(Listendruck& w) {
        QStringList names;
        // Goes through the items in list order, so the names compare the same whatever order they
        // were selected in.
        for (int i = 0; i < w.Liste->count(); ++i)
            if (w.Liste->item(i)->isSelected()) names << recordlines::field(w.Liste->item(i)->text(), 1);
        return names;
    }
};

} // namespace

TEST_F(ListendruckTest, TheMainSelectionIsTakenOverWhenItHoldsMoreThanOne) {
    addresses({{"Anna"}, {"Bert"}, {"Cora"}, {"Dora"}});
    RecordList& main = addressWindow().Liste();
    // One current address does not count as a selection to take over, so the fourth choice button
    // stays off although one name is preselected.
    main.setListIndex(1);
    {
        Listendruck& w = listendruck();
        EXPECT_EQ(w.BefAuswahl[3]->text(), QStringLiteral("Keine Adressen selektiert"));
        EXPECT_FALSE(w.BefAuswahl[3]->isEnabled());
        EXPECT_EQ(chosen(w), QStringList{"Bert"}) << "the current address alone";
        EXPECT_EQ(w.RahmenListe->title(), QStringLiteral("1 von 4 Adressen sind zum Drucken ausgewählt"));
        EXPECT_EQ(w.BezEtiAdressen->text(), QStringLiteral("1 Etikett drucken"));
        // The main selection is read while the window loads. Without the unload the next
        // listendruck() would still show the state taken for the single address.
        ListendruckUnload();
    }
    for (int i : {0, 2, 3})
        main.setSelected(i, true);
    // Three selected rows now replace the current address as the starting choice: Bert was current
    // before and is not among them.
    Listendruck& w = listendruck();
    EXPECT_EQ(w.BefAuswahl[3]->text(), QStringLiteral("Selektion von 3 Adressen als Auswahl übernehmen"));
    EXPECT_TRUE(w.BefAuswahl[3]->isEnabled());
    EXPECT_EQ(chosen(w), (QStringList{"Anna", "Cora", "Dora"}));
    // The counts and the menu entries follow every change of the choice. With nothing chosen,
    // printing and saving are both switched off, and choosing all switches printing on again.
    w.BefAuswahl_Click(ChooseNone);
    EXPECT_EQ(w.BezEtiAdressen->text(), QStringLiteral("0 Etiketten drucken"));
    EXPECT_FALSE(w.mnuListeDrucken->isEnabled());
    EXPECT_FALSE(w.mnuListeSpeichern->isEnabled());
    w.BefAuswahl_Click(ChooseAll);
    EXPECT_EQ(w.RahmenListe->title(), QStringLiteral("4 von 4 Adressen sind zum Drucken ausgewählt"));
    EXPECT_TRUE(w.mnuListeDrucken->isEnabled());
}

TEST_F(ListendruckTest, NewChoiceByTextAndUserFilter) {
    addresses({{"Anna", "Berlin", "Meier"},
               {"Bert", "BERLIN", "meier"},
               {"Cora", "Bonn", "Meier"},
               {"Dora", "berlin"}});
    Listendruck& w = listendruck();
    // The filter is compared without its outer spaces and without regard to letter case, so it
    // finds Berlin, BERLIN and berlin but not Bonn.
    w.KombiFilter->setEditText(QStringLiteral("  berlin "));
    w.BefAuswahl_Click(ChooseFiltered);
    EXPECT_EQ(chosen(w), (QStringList{"Anna", "Bert", "Dora"}));
    // Both boxes now have to match. Of the three addresses in Berlin, Bert fails on the small m
    // and Dora on the missing marker; Cora has the marker but the wrong town.
    w.KombiName->setEditText(QStringLiteral("Meier"));
    w.BefAuswahl_Click(ChooseFiltered);
    EXPECT_EQ(chosen(w), QStringList{"Anna"}) << "the user marker counts letter case; empty fails";
    // A filter that was used goes to the top of its own box, exactly as typed, outer spaces
    // included.
    EXPECT_EQ(w.KombiName->itemText(0), QStringLiteral("Meier"));
    EXPECT_EQ(w.KombiFilter->itemText(0), QStringLiteral("  berlin "));
}

TEST_F(ListendruckTest, OneAddressLeavesTheProgressAlone) {
    StringListControl list(QStringList{recordlines::make({})});
    int moves = 0;
    EXPECT_EQ(AddressChoiceRun(list, ChooseAll, {}, {}, {}, [&](int) { ++moves; }), 0);
    EXPECT_EQ(moves, 0);
    // The progress runs from 0 at the first address to 100 at the last, so three addresses report
    // 0, 50 and 100. A single address has no such span, and the callback is not called for it.
    StringListControl three(QStringList{"a", "b", "c"});
    QList<int> seen;
    AddressChoiceRun(three, ChooseNone, {}, {}, {}, [&](int p) { seen << p; });
    EXPECT_EQ(seen, (QList<int>{0, 50, 100}));
}

TEST_F(ListendruckTest, SettingsLoadAndSave) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001}\r\n");
    writeFile(QStringLiteral("Umschlag.msk"), "{001}\r\n");
    writeFile(QStringLiteral("Etiketten.txt"),
              "[Avery]\r\nEti pro Zeile=3\r\n[Zweckform]\r\nEti pro Zeile=2\r\n");
    inifile::cacheDrop();
    // The three stored values are awkward on purpose: a mask without a file, a label type in other
    // letter case, and a filter list with empty entries.
    IniWrite(QString(), QString(), QStringLiteral("DruckMaske"), QStringLiteral("Gibt_es_nicht"));
    IniWrite(QString(), QString(), QStringLiteral("DruckEtiTyp"), QStringLiteral("zweckform"));
    IniWrite(QString(), QString(), QStringLiteral("PrnFilter"), QStringLiteral(";berlin;;bonn;"));
    DataFileTitle = QString();
    addresses({{"Anna"}});
    Listendruck& w = listendruck();
    EXPECT_EQ(w.ComboMasken->currentIndex(), 0) << "a stored mask no longer there chooses the first";
    // No label mask is stored by this test, yet the envelope mask is chosen and not the first one
    // of the list.
    EXPECT_EQ(w.ComboEtiMasken->currentText(), QStringLiteral("Umschlag"));
    // The stored "zweckform" finds the section in spite of its small z, and the columns offered
    // are the two of that type, not the three of the first section.
    EXPECT_EQ(w.ComboEtiTyp->currentText(), QStringLiteral("Zweckform"));
    EXPECT_EQ(w.ComboEtiSpalte->count(), 2);
    EXPECT_EQ(w.TxtÜberschrift->text(), QString());
    // Of ";berlin;;bonn;" just the two filled entries reach the box.
    EXPECT_EQ(w.KombiFilter->count(), 2);
    EXPECT_EQ(w.TxtEtiAnschrift->Text(), QStringLiteral("Anna"))
        << "the label preview of the current address";

    // Changes one setting before saving, so the check can tell a value taken from the window from
    // one left in the file.
    w.ComboMasken->setCurrentIndex(w.ComboMasken->findText(QStringLiteral("Umschlag")));
    w.mnuSetupSave_Click();
    // With "?" as fallback, a key that was not saved at all fails the comparison.
    const auto stored = [](const char* key) {
        return IniRead(QString(), QString(), QString::fromUtf8(key), "?");
    };
    EXPECT_EQ(stored("DruckMaske"), QStringLiteral("Umschlag"));
    EXPECT_EQ(stored("DruckEtiMaske"), QStringLiteral("Umschlag"));
    EXPECT_EQ(stored("DruckEtiTyp"), QStringLiteral("Zweckform"));
    // The list is saved in tidied form, with a semicolon after each entry and none for the empty
    // ones.
    EXPECT_EQ(stored("PrnFilter"), QStringLiteral("berlin;bonn;"));
    EXPECT_EQ(stored("PrnFürWen"), QString());
}

TEST_F(ListendruckTest, SeveralLabelsInPassesOfTheChosenAddresses) {
    writeFile(QStringLiteral("Umschlag.msk"), "{001}\r\n");
    writeFile(
        QStringLiteral("Etiketten.txt"),
        "[Avery]\r\nEti pro Zeile=2\r\nEti pro Spalte=2\r\nHorizontalabstand=30\r\nVertikalabstand=20\r\n");
    inifile::cacheDrop();
    addresses({{"Anna"}, {"Bert"}, {"Cora"}});
    Listendruck& w = listendruck();
    // Sets all three items explicitly, so the result does not depend on the address the window
    // preselects when it loads.
    w.Liste->item(0)->setSelected(true);
    w.Liste->item(1)->setSelected(true);
    w.Liste->item(2)->setSelected(false);
    // The box starts at one label per address, so index 2 asks for three.
    w.ComboEtiAdressenAnz->setCurrentIndex(2);
    w.SSTab1->setCurrentIndex(2);
    // Shifts the print by 2 mm to the right and 1 mm down; the expected positions below contain
    // both values.
    margins(2, 1);
    w.mnuEti1Drucken_Click();
    // The chosen addresses are repeated as whole passes: Anna and Bert three times over, not three
    // labels of Anna followed by three of Bert.
    EXPECT_EQ(rec->texts(), (QStringList{"Anna", "Bert", "Anna", "Bert", "Anna", "Bert"}));
    const QList<PrintOp> ops = rec->ops(PrintOp::Text);
    ASSERT_EQ(ops.size(), 6);

    constexpr double kTwipsPerMm = 1440.0 / 25.4;
    // With two columns the second label stands one pitch to the right and the third begins the
    // next row. The type has no margins, so shift plus pitch gives 32 mm across and 21 mm down.
    EXPECT_NEAR(ops.at(1).pos.x() / kTwipsPerMm, 2 + 30, 1e-6) << "the second cell of the row, shifted 2 mm";
    EXPECT_NEAR(ops.at(2).pos.y() / kTwipsPerMm, 1 + 20, 1e-6);
    EXPECT_EQ(rec->documentsEnded(), 2) << "one full sheet of four, then the rest";
    // Six labels fill the first sheet of four and the first row of the second, so the next free
    // cell is row 2, column 1.
    EXPECT_EQ(IniRead(LabelFilePath(), QStringLiteral("Avery"), QStringLiteral("Aktuelle Position Zeile")),
              QStringLiteral("2"));
    // The boxes count from 0, so index 1 shows row 2 and index 0 shows column 1. They have to
    // follow the print, or the next one would start on used labels.
    EXPECT_EQ(w.ComboEtiZeile->currentIndex(), 1);
    EXPECT_EQ(w.ComboEtiSpalte->currentIndex(), 0);
}

TEST_F(ListendruckTest, ACancelledDialogPrintsNothingAndMovesNothing) {
    writeFile(QStringLiteral("Etiketten.txt"), "[Avery]\r\nEti pro Zeile=2\r\nEti pro Spalte=2\r\n"
                                               "Horizontalabstand=30\r\nVertikalabstand=20\r\n");
    inifile::cacheDrop();
    addresses({{"Anna"}});
    Listendruck& w = listendruck();
    // Makes the fixture's print dialog answer with a cancel. Neither the recorder nor the stored
    // cell may change, since a moved cell would waste a label.
    cancelPrint = true;
    w.TxtEtiAnschrift->setText(QStringLiteral("Hand"));
    w.mnuEti0Drucken_Click();
    EXPECT_TRUE(rec->texts().isEmpty());
    EXPECT_EQ(IniRead(LabelFilePath(), QStringLiteral("Avery"), QStringLiteral("Aktuelle Position Spalte")),
              QStringLiteral("1"));
    cancelPrint = false;
    w.ComboEtiAdressenAnz->setCurrentIndex(1);
    w.mnuEti0Drucken_Click();
    // The text typed into the label box is printed, not the record's Anna, and index 1 asks for
    // two labels.
    EXPECT_EQ(rec->texts(), (QStringList{"Hand", "Hand"}));
    // Two of the four cells are used, so the document is closed by the end of the print and not by
    // a full sheet.
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_FALSE(PrinterSetLoaded());
}

TEST_F(ListendruckTest, ALabelTypeThatCannotBePrintedSaysSoWithoutTheDialog) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no Etiketten.txt
        const char* says; // nullptr: printed
    };
    const Case cases[] = {
        {"no file", nullptr, "die Datei »"},
        {"no type", "; leer\r\n", "Bitte zuerst einen Etiketten-Typ auswählen."},
        {"two columns, pitch 0", "[A]\r\nEti pro Zeile=2\r\nHorizontalabstand=0\r\n",
         "Horizontalabstand fehlt"},
        {"two rows, vertical pitch 0", "[A]\r\nEti pro Spalte=2\r\nVertikalabstand=0,5\r\n",
         "Vertikalabstand fehlt"},
        {"one column, pitch 0", "[A]\r\nEti pro Zeile=1\r\nHorizontalabstand=0\r\n", nullptr},
        {"two columns, pitch missing: choosing writes 0", "[A]\r\nEti pro Zeile=2\r\n",
         "Horizontalabstand fehlt"},
        {"two columns, pitch given", "[A]\r\nEti pro Zeile=2\r\nHorizontalabstand=12,5\r\n", nullptr},
    };
    // A pitch matters just where a second column or row needs it: 0 passes with one column and is
    // refused with two. A vertical pitch of 0,5 is refused like 0. The last case shows that a
    // decimal comma is read properly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the label file of the one before, and the cache is dropped
        // before the window reads the new one.
        QFile::remove(LabelFilePath());
        if (c.file) writeFile(QStringLiteral("Etiketten.txt"), c.file);
        inifile::cacheDrop();
        addresses({{"Anna"}});
        Listendruck& w = listendruck();
        w.TxtEtiAnschrift->setText(QStringLiteral("Hand"));
        // Choosing the type writes its completion first, as the window does.
        w.ComboEtiTyp_Click();
        // Taken after choosing the type, because choosing already adds missing keys. The later
        // comparison then shows whether the refused print wrote anything more.
        const QByteArray chosen = c.file ? readBytes(LabelFilePath()) : QByteArray();
        dialogsShown = 0;
        scriptedDialogs().clear();
        // An answer is prepared just where a message is expected, so the prepared answers match
        // the dialogs of the case.
        if (c.says) scriptedDialogs().answer(vbOK);
        w.mnuEti0Drucken_Click();
        if (c.says) {
            // Has to stop the test when no message came, because the next lines read the last
            // dialog.
            ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
            EXPECT_TRUE(scriptedDialogs().last().text.contains(QString::fromUtf8(c.says)))
                << scriptedDialogs().last().text.toStdString();
            EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Adressen-Etikett drucken"));
            // The check of the type comes before the print dialog, so a type that cannot be used
            // costs the user no further question.
            EXPECT_EQ(dialogsShown, 0);
            EXPECT_TRUE(rec->texts().isEmpty());
            if (c.file) {
                EXPECT_EQ(readBytes(LabelFilePath()), chosen) << "the file stays as choosing left it";
            }
        } else {
            EXPECT_EQ(dialogsShown, 1);
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("Hand")});
        }
        // The recorder outlives the window; without clearing it the next case would also see this
        // one's label.
        rec->clear();
        ListendruckUnload();
    }
}

TEST_F(ListendruckTest, ALabelThatFailsAsksAndCancelEndsTheRunYesGoesOn) {
    writeFile(QStringLiteral("Umschlag.msk"), "{001}\r\n");
    // A sheet of one label: every label ends its document.
    writeFile(QStringLiteral("Etiketten.txt"), "[Avery]\r\nEti pro Zeile=1\r\nEti pro Spalte=1\r\n");
    inifile::cacheDrop();
    addresses({{"Anna"}, {"Bert"}, {"Cora"}});
    struct Case {
        const char* name;
        int answer;
        QStringList printed;
    };
    // Answer 2 ends the run and answer 5 goes on with the next label. Anna appears in both cases
    // because her document fails at its end, after the text was recorded.
    for (const Case& c : {Case{"Abbrechen", 2, {"Anna"}}, Case{"Ja", 5, {"Anna", "Bert", "Cora"}}}) {
        SCOPED_TRACE(c.name);
        // The first sheet cannot be sent.
        auto failing = std::make_shared<FailingBackend>(1, FailingBackend::At::End);
        // The printer is reset before it gets the new backend, so each case starts with a failure
        // that has not happened yet.
        printer().reset();
        printer().setBackend(failing);
        errors.clear();
        errorAnswer = c.answer;
        Listendruck& w = listendruck();
        w.BefAuswahl_Click(ChooseAll);
        w.SSTab1->setCurrentIndex(2);
        w.mnuEti1Drucken_Click();
        ASSERT_EQ(errors.size(), 1);
        // The fixture notes the message together with the error number. Exactly one entry also
        // shows that the failure is not reported again for the later labels.
        EXPECT_EQ(errors[0], QStringLiteral("Es ist ein Fehler beim Etikettendruck aufgetreten. | 482"));
        EXPECT_EQ(failing->texts(), c.printed);
        ListendruckUnload();
    }
}

TEST_F(ListendruckTest, MasksInNameOrderAndReadOnlyUseWritesNoFile) {
    for (const char* name : {"brief.msk", "Adressen.msk", "Zettel.MSK", "anschrift.msk"})
        writeFile(QString::fromLatin1(name), "{001}\r\n");
    addresses({{"Anna"}});
    for (const int readOnly : {0, 1}) {
        SCOPED_TRACE(readOnly);
        // Set before the window is loaded, because the menu entries are checked right after
        // loading.
        ReadOnlyMode = readOnly;
        Listendruck& w = listendruck();
        QStringList masks;
        for (int i = 0; i < w.ComboMasken->count(); ++i)
            masks << w.ComboMasken->itemText(i);
        // The ending is recognised in capitals too and is cut off. The order ignores letter case:
        // by plain character codes Zettel would stand before anschrift.
        EXPECT_EQ(masks, (QStringList{"Adressen", "anschrift", "brief", "Zettel"}));
        // Changing the page works out the menu entries anew. Going to the labels and back must not
        // switch the saving entries on again in read-only use.
        w.SSTab1->setCurrentIndex(2);
        w.SSTab1->setCurrentIndex(0);
        const bool writes = readOnly == 0;
        EXPECT_EQ(w.mnuListeSpeichern->isEnabled(), writes);
        EXPECT_EQ(w.mnuAdressenSpeichern->isEnabled(), writes);
        EXPECT_EQ(w.mnuSetupSave->isEnabled(), writes);
        EXPECT_TRUE(w.mnuListeDrucken->isEnabled()) << "printing stays";
        ListendruckUnload();
    }
    // The mode is a global variable and would otherwise carry over into the tests that run later.
    ReadOnlyMode = 0;
}

TEST_F(ListendruckTest, ThroughThePdfPrinterAllPagesGoIntoOneFileWithHeadingAndFooter) {
    // QProcess::execute gives a negative value when the program cannot be started or crashes. Any
    // exit code of the program itself is 0 or more and lets the test run.
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext";
    // The file printer becomes the one installed printer, and the reset makes the printer object
    // let go of the recorder used by the other tests.
    setInstalledPrinters(QList<PrinterInfo>{pdfFilePrinter()});
    printer().reset();
    IniWrite(QString(), QString(), QStringLiteral("Fusszeile"), QStringLiteral("1"));
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001}\r\n{005}\r\n");
    inifile::cacheDrop();
    QList<QStringList> rows;
    // Forty addresses of two lines each are more than one page holds, so heading, footer and page
    // break all get used.
    for (int i = 1; i <= 40; ++i)
        rows << QStringList{QStringLiteral("Name %1").arg(i), QStringLiteral("Ort %1").arg(i)};
    addresses(rows);
    Listendruck& w = listendruck();
    w.BefAuswahl_Click(ChooseAll);
    w.TxtÜberschrift->setText(QStringLiteral("Kundenliste"));
    const QString file = dir() + QStringLiteral("/liste.pdf");
    scriptedDialogs().clear();
    // Two file names are prepared although one is needed. If the print asked again for a later
    // page, the second would be used up and its file would appear.
    scriptedDialogs().answerText(file);
    scriptedDialogs().answerText(dir() + QStringLiteral("/zweite.pdf"));
    w.mnuListeDrucken_Click();
    EXPECT_EQ(scriptedDialogs().pending(), 1) << "the file is asked for once per print";
    scriptedDialogs().clear();
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/zweite.pdf")));
    const QString text = PdfText(file);
    // pdftotext ends each page with a form feed; the empty part after the last one is skipped and
    // does not count as a page.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kundenliste, Seite 1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Kundenliste, Seite 2"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Ausdruck vom "))) << pages[1].toStdString();
    // The line end belongs to the search text: without it "Name 1" would also be found in Name 10
    // to Name 19.
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Name 1\n")));
    // Each name has to appear exactly once, so an address at the page break is neither lost nor
    // printed on both pages.
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(text.count(QStringLiteral("Name %1\n").arg(i)), 1) << i;
    IniWrite(QString(), QString(), QStringLiteral("Fusszeile"), QStringLiteral("0"));
}

TEST(ListMaskText, SeparatorsOfEmptyFieldsAndTheColourCycle) {
    // An empty field leaves its separator behind. A run of such separators shrinks to a single one
    // however long it is, and so does a doubled space after a comma.
    EXPECT_EQ(ListSeparatorsTidy(QStringLiteral("Anna, , Berlin")), QStringLiteral("Anna, Berlin"));
    EXPECT_EQ(ListSeparatorsTidy(QStringLiteral("Anna,  Berlin")), QStringLiteral("Anna, Berlin"));
    EXPECT_EQ(ListSeparatorsTidy(QStringLiteral("Anna, , , , , Berlin")), QStringLiteral("Anna, Berlin"));
    const QList<qint32> two = ListColourCycle(QStringLiteral(" rot;blau "));
    EXPECT_EQ(two.size(), 2);
    // Outer spaces and empty entries at the end do not count, so both spellings give the same two
    // colours.
    EXPECT_EQ(ListColourCycle(QStringLiteral("rot;blau;;")), two);
    EXPECT_NE(two.at(0), two.at(1));
    // The cycle takes at most nine colours: twelve entries give nine. An unknown colour name still
    // takes its place, with the value 0.
    EXPECT_EQ(ListColourCycle(QStringLiteral("rot;rot;rot;rot;rot;rot;rot;rot;rot;rot;rot;rot")).size(), 9);
    EXPECT_EQ(ListColourCycle(QStringLiteral("keinefarbe")), QList<qint32>{0});
    EXPECT_TRUE(ListColourCycle(QString()).isEmpty());
}

TEST_F(ListendruckTest, TheListPrintsEachChosenAddressInTheColourCycle) {
    // The mask has an empty place between its two fields, so the separators have to be tidied for
    // every address.
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001}, , {005}\r\n");
    writeFile(QStringLiteral("Masken.Ini"), "[MaskenWechsler]\r\nListe_Standard #Farbe=rot;blau\r\n");
    inifile::cacheDrop();
    addresses({{"Anna", "Berlin"}, {"Bert"}, {"Cora", "Bonn"}, {"Dora"}, {"Emil"}});
    Listendruck& w = listendruck();
    w.BefAuswahl_Click(ChooseAll);
    w.ODruckenSeiteProAdr->setChecked(true);
    w.show();
    w.mnuListeDrucken_Click();
    QStringList words;
    QList<QColor> colours;
    for (const PrintOp& op : rec->ops(PrintOp::Text)) {
        // Skips spaces and other single characters that the recorder gets as texts of their own.
        if (op.text.trimmed().size() <= 1) continue;
        words << op.text.trimmed();
        // The comma stands after the name field, so just the first word of an address ends with
        // one and each address gives one colour.
        if (op.text.trimmed().endsWith(u',')) colours << op.color;
    }
    EXPECT_EQ(words.join(u' '), QStringLiteral("Anna, Berlin Bert, Cora, Bonn Dora, Emil,"));
    ASSERT_EQ(colours.size(), 5);
    // Two colours over five addresses: the first, third and fifth share one, the second and fourth
    // the other. The cycle goes on across pages, although each address has its own.
    EXPECT_EQ(colours.at(0), colours.at(2));
    EXPECT_EQ(colours.at(2), colours.at(4));
    EXPECT_EQ(colours.at(1), colours.at(3));
    EXPECT_NE(colours.at(0), colours.at(1));
    EXPECT_EQ(rec->documentsEnded(), 5) << "one page, one job per address";
    // The window closes itself after a print that ran through; a test further down shows that it
    // stays open when the print was ended early.
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ListendruckTest, CancelAtAPageConfirmationEndsThePrintAfterThatAddress) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001}\r\n");
    inifile::cacheDrop();
    addresses({{"Anna"}, {"Bert"}});
    Listendruck& w = listendruck();
    w.BefAuswahl_Click(ChooseAll);
    w.ODruckenWaitForPage->setChecked(true);
    w.TxtÜberschrift->setText(QString());
    // Asks for more than one copy, so that the Cancel can be seen to stop the remaining copies
    // too.
    onPrintDialog = [](PrinterSet& d) { d.ComboAnzahl->setCurrentIndex(2); };
    // A Cancel of an earlier print in the same window is forgotten.
    w.ListStopRequested = 1;
    // The OK belongs to the first copy's page and the Cancel to the second's. The first copy
    // prints Anna and Bert; in the second the address already begun, Anna, is finished and Bert is
    // left out.
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbCancel);
    w.mnuListeDrucken_Click();
    EXPECT_EQ(scriptedDialogs().calls().size(), 2u) << "no confirmation for the copies after the Cancel";
    // The second question names page 1 again because each copy counts its pages from the start.
    // Nothing stands between the quotation marks, as the heading was cleared.
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Drucke jetzt Seite 1 von »«."));
    EXPECT_EQ(rec->texts().filter(QStringLiteral("Anna")).size(), 2);
    EXPECT_EQ(rec->texts().filter(QStringLiteral("Bert")).size(), 1);
    EXPECT_EQ(rec->documentsEnded(), 2);
}

TEST_F(ListendruckTest, APrinterFailureRepeatsGoesOnOrEndsAsTheErrorDialogSays) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001}\r\n");
    inifile::cacheDrop();
    addresses({{"Anna"}, {"Bert"}, {"Cora"}});
    struct Case {
        const char* name;
        int answer;
        int jobs;
        bool bertInListFont; // false: the page start that failed was not repeated
        bool windowOpen;
    };
    // After answer 4 the page start is tried again and Bert gets the list's font. After answer 5
    // the print goes on behind the failed start, so his text is recorded in another font. Both
    // still give three jobs, while answer 2 leaves just Anna's.
    const Case cases[] = {
        {"4 repeats the page start", 4, 3, true, false},
        {"5 goes on with the block", 5, 3, false, false},
        {"2 ends the print at once", 2, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bert's page cannot be begun.
        auto failing = std::make_shared<FailingBackend>(2);
        printer().reset();
        printer().setBackend(failing);
        errors.clear();
        errorAnswer = c.answer;
        Listendruck& w = listendruck();
        w.BefAuswahl_Click(ChooseAll);
        // With a page for each address the second page start, the one that fails, is Bert's.
        w.ODruckenSeiteProAdr->setChecked(true);
        w.show();
        w.mnuListeDrucken_Click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], QStringLiteral("Es ist ein Fehler beim Drucken aufgetreten. | 482"));
        // Bert's size stays 0 when his name is not printed, which is what the case that ends the
        // print checks.
        double annaPoints = 0, bertPoints = 0;
        for (const PrintOp& op : failing->ops(PrintOp::Text)) {
            if (op.text == QStringLiteral("Anna")) annaPoints = op.font.pointSizeF();
            if (op.text == QStringLiteral("Bert")) bertPoints = op.font.pointSizeF();
        }
        // Makes sure that a real size was recorded for Anna, or the comparison with Bert would say
        // nothing.
        EXPECT_GT(annaPoints, 1);
        if (c.windowOpen) {
            EXPECT_EQ(bertPoints, 0) << "not printed";
        } else {
            EXPECT_EQ(bertPoints == annaPoints, c.bertInListFont) << bertPoints;
        }
        EXPECT_EQ(failing->documentsEnded(), c.jobs);
        // Ending the print leaves the window open for another try; the other two answers let it
        // run to its end, and the window goes.
        EXPECT_EQ(w.isVisible(), c.windowOpen);
        EXPECT_TRUE(w.Liste->isEnabled()) << "the controls are back before the answer counts";
        ListendruckUnload();
    }
}

TEST_F(ListendruckTest, NothingChosenOrNoMaskSaysSoAndPrintsNothing) {
    addresses({{"Anna"}});
    Listendruck& w = listendruck();
    // No mask file exists in this test either, so at first both reasons apply. The missing
    // addresses are reported first, and the mask is mentioned once an address is chosen.
    w.BefAuswahl_Click(ChooseNone);
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    w.mnuListeDrucken_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Es sind keine Adressen zum Drucken ausgewählt!"));
    w.BefAuswahl_Click(ChooseAll);
    w.mnuListeDrucken_Click();
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Bitte zuerst eine Maske auswählen."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Adressen drucken"));
    // Both messages come before the print dialog, which is not opened at all.
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(rec->texts().isEmpty());
}

TEST(ListMaskText, TheAutomaticSheetTakesTheFirstMaskThereIs) {
    // The result is an index into this list, so the order matters: the last case finds
    // Personenbogen at 2 although the mask at 1 is wanted as well.
    const QStringList masks{"Liste_Standard", "eBay_Personenbogen", "Personenbogen", "Visitenkarte"};
    struct Case {
        const char* names;
        int index;
    };
    const Case cases[] = {
        {"eBay_Personenbogen_Verkauf;eBay_Personenbogen;Personenbogen", 1},
        {"visitenkarte", 3},
        {"Gibt_es_nicht;;", -1},
        {"Personenbogen;eBay_Personenbogen", 2},
    };
    // The wanted names are tried from left to right, without regard to letter case and skipping
    // empty ones. In the first case the first name is missing and the second is found at 1; -1
    // means that none exists.
    for (const Case& c : cases)
        EXPECT_EQ(AutoSheetMaskIndex(masks, QString::fromUtf8(c.names)), c.index) << c.names;
}

TEST(ListMaskText, PersonSheetMasksForTradeAddresses) {
    // With the flag off the marker plays no part, even when it names a sale.
    EXPECT_EQ(PersonSheetMasks(false, QStringLiteral("eBay Verkauf")), QStringLiteral("Personenbogen"));
    EXPECT_EQ(PersonSheetMasks(true, QStringLiteral("Kunde eBay Verkauf")),
              QStringLiteral("eBay_Personenbogen_Verkauf;eBay_Personenbogen;Personenbogen"));
    // Capitals are accepted, and the masks for a sale come before those for a purchase, although
    // the purchase stands first in the marker. The general mask is listed twice without effect, as
    // the first one found is taken.
    EXPECT_EQ(PersonSheetMasks(true, QStringLiteral("EBAY ANKAUF, HOOD VERKAUF")),
              QStringLiteral("eBay_Personenbogen_Verkauf;eBay_Personenbogen;eBay_Personenbogen_Ankauf;eBay_"
                             "Personenbogen;Personenbogen"));
}

TEST(ListMaskText, ThePreviewShowsAFieldPerLine) {
    // Three tabs give two line ends, so several empty fields leave a single blank line. A pair of
    // degree signs and a tilde each become one line end.
    EXPECT_EQ(AddressPreviewText(QStringLiteral("Anna\t\t\tBerlin°°Mitte\tA~B")),
              QStringLiteral("Anna\r\n\r\nBerlin\r\nMitte\r\nA\r\nB"));
}

TEST_F(ListendruckTest, EnterInAFilterBoxChoosesAtOnceAndOnlyOnce) {
    addresses({{"Anna", "Berlin"}, {"Bert", "Bonn"}});
    Listendruck& w = listendruck();
    w.show();
    w.KombiFilter->setEditText(QStringLiteral("bonn"));
    // Starts the delayed choice by hand, as if it were still waiting after typing. Enter has to
    // choose at once and stop the timer, or the same choice would run a second time.
    w.ZeitNeuauswahl->start();
    QTest::keyClick(w.KombiFilter->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(chosen(w), QStringList{"Bert"});
    EXPECT_FALSE(w.ZeitNeuauswahl->isActive());
}

TEST_F(ListendruckTest, TheAutomaticSheetPrintsEachChosenAddressOnAPageOfItsOwn) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "Liste {001}\r\n");
    writeFile(QStringLiteral("Visitenkarte.msk"), "Karte {001}\r\n");
    inifile::cacheDrop();
    addresses({{"Anna"}, {"Bert"}, {"Cora"}});
    RecordList& main = addressWindow().Liste();
    // Anna and Cora are selected in the main list and Bert is not, so two cards are expected.
    main.setSelected(0, true);
    main.setSelected(2, true);
    int shown = 0;
    onWindow = [&](QWidget* form) {
        auto* w = qobject_cast<Listendruck*>(form);
        // ASSERT_NE leaves just this lambda, not the test. The counter is raised after it, so the
        // check of shown below also fails when the wrong window came.
        ASSERT_NE(w, nullptr);
        ++shown;
        w->show();
        // Runs the timer's work directly, so the test does not wait for it.
        w->ZeitAutoBogen_Timer();
        EXPECT_FALSE(w->TxtÜberschrift->isEnabled());
        EXPECT_FALSE(w->isVisible());
    };
    mnuPrnVisitenkarte_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rec->texts().filter(QStringLiteral("Karte")).size(), 2);
    // The list mask is present too; none of its text may appear, which shows that the menu entry
    // sets its own mask.
    EXPECT_TRUE(rec->texts().filter(QStringLiteral("Liste")).isEmpty());
    EXPECT_EQ(rec->documentsEnded(), 2);
    // The window is unloaded after the automatic print and not merely hidden, so the next use
    // starts from a fresh one.
    EXPECT_FALSE(ListendruckLoaded());
}

TEST_F(ListendruckTest, TheChosenAddressesIntoAFileAndAsAnExtract) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001}\r\n{005}\r\n");
    inifile::cacheDrop();
    DataFileTitle = QStringLiteral("Kunden");
    addresses({{"Anna", "Berlin"}, {"Bert", "Bonn"}, {"Cora", "Celle"}});
    Listendruck& w = listendruck();
    w.BefAuswahl_Click(ChooseAll);
    // Leaves out the middle address, so that a saved file shows the choice and not simply the
    // whole list.
    w.Liste->item(1)->setSelected(false);

    const QString text = dir() + QStringLiteral("/liste.txt");
    scriptedDialogs().answerText(text);
    // The description becomes the title line after two dots. The file is in Latin-1, so the two
    // special letters are the single bytes FC and DF. The expected literal is split after DF
    // because the following e would otherwise be read as one more hex digit.
    scriptedDialogs().answerText(QStringLiteral("Grüße"));
    w.mnuListeSpeichern_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Datei-Beschreibung"));
    // Each block ends with the line end of its last line and an empty line.
    EXPECT_EQ(readBytes(text), QByteArray("..Gr\xFC\xDF"
                                          "e\r\nAnna\r\nBerlin\r\n\r\nCora\r\nCelle\r\n\r\n"));

    // An existing file keeps its content and gets no title line.
    const QString extract = writeFile(QStringLiteral("auszug.dat"), "..Alt\r\nalte Zeile\r\n");
    // Just the file name is prepared: for a file that exists no description is asked for.
    scriptedDialogs().answerText(extract);
    w.mnuAdressenSpeichern_Click();
    // The extract holds the complete records as they stand in the main list, not the text made
    // with the mask, and has no empty lines between them.
    const QString a = addressWindow().Liste().List(0), c = addressWindow().Liste().List(2);
    EXPECT_EQ(readBytes(extract),
              QByteArray("..Alt\r\nalte Zeile\r\n") + a.toLatin1() + "\r\n" + c.toLatin1() + "\r\n");
    EXPECT_EQ(scriptedDialogs().pending(), 0);

    // Cancel in the description box: the file begins with the first address.
    const QString bare = dir() + QStringLiteral("/ohne.dat");
    // The first answer is for the file name, the cancel for the description. Cancelling the
    // description leaves out the title line but does not stop the saving.
    scriptedDialogs().answerText(bare);
    scriptedDialogs().cancel();
    w.mnuAdressenSpeichern_Click();
    EXPECT_EQ(readBytes(bare), a.toLatin1() + "\r\n" + c.toLatin1() + "\r\n");
}

TEST_F(ListendruckTest, AFileThatCannotBeWrittenSaysSoAndStaysAsItWas) {
    addresses({{"Anna"}});
    Listendruck& w = listendruck();
    const QString blocked = dir() + QStringLiteral("/ordner.dat");
    // A directory under the chosen name makes opening the file fail whatever rights the test runs
    // with.
    QDir().mkpath(blocked);
    scriptedDialogs().answerText(blocked);
    scriptedDialogs().cancel();
    scriptedDialogs().answer(vbOK);
    w.mnuAdressenSpeichern_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("konnte nicht geschrieben werden")))
        << scriptedDialogs().last().text.toStdString();
    // The failed write must not remove or replace what already stands under that name.
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // Cancel in the save dialog touches nothing.
    scriptedDialogs().clear();
    scriptedDialogs().cancel();
    w.mnuListeSpeichern_Click();
    // One dialog in all: after the cancel neither a description nor an error message follows.
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u);
}

// Ctrl+E in the label's address box prints the single label where a text box
// claims the key (as under X11): the menu entry comes first.
TEST_F(ListendruckTest, CtrlEInTheLabelBoxIsTheSingleLabelEntry) {
    Listendruck& w = listendruck();
    w.SSTab1->setCurrentIndex(2); // the labels
    // Calls the page's handler directly, so the menu entries are set for the labels before the
    // next line checks them.
    w.SSTab1_Click();
    ASSERT_TRUE(w.mnuEti0Drucken->isEnabled());
    // The printing itself is another test's.
    QObject::disconnect(w.mnuEti0Drucken, &QAction::triggered, nullptr, nullptr);
    w.TxtEtiAnschrift->setText(QStringLiteral("Anna"));
    // The number returned counts how often the entry was triggered: once on the labels page and
    // not at all on the other. The unchanged text afterwards shows that the box did not act on the
    // key as well.
    EXPECT_EQ(menukeys::pressInBox(w, w.TxtEtiAnschrift->editor(), w.mnuEti0Drucken,
                                   Qt::ControlModifier | Qt::Key_E, true),
              1);
    EXPECT_EQ(w.TxtEtiAnschrift->Text(), QStringLiteral("Anna"));
    // On the list page the entry is off and the box keeps its key.
    w.SSTab1->setCurrentIndex(1);
    w.SSTab1_Click();
    EXPECT_EQ(
        menukeys::pressInBox(w, w.TxtÜberschrift, w.mnuEti0Drucken, Qt::ControlModifier | Qt::Key_E, true),
        0);
}
