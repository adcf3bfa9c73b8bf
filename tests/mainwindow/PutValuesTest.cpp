// Nothing the user chose is lost in the real window: values that dialogs,
// lists, catalogues and commands put into the field boxes reach the file when
// it is saved, as typed text does, and the other addresses stay as they were,
// byte for byte; text added by a command keeps the address within its line
// limit as typing does; the delete question names what is deleted;
// "Beenden" asks before it drops unsaved changes; a new file typed without
// extension is an address file.
#include "WindowFileFixture.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ProgramEnd.h"
#include "exchange/ClipboardImportForm.h"
#include "exchange/VcardReader.h"
#include "fields/FieldBoxInput.h"
#include "fields/FieldChoiceLists.h"
#include "fields/TextEditorLarge.h"
#include "journal/Monatsblatt.h"
#include "mainwindow/Main.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "services/Auswahl.h"
#include "support/BoxTyping.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "templates/SpecialCharacters.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Thrown in place of ending the process, so that a test can see that the program wanted to end and
// still go on running.
struct Ended {};

// The first address is the one the cases edit. The other two carry umlauts, ß and an old date in
// field 16, so a wrong encoding or a needless new date would show in the byte comparison.
const QStringList kRecords = {
    recordlines::make({{0, "Freunde"},
                       {1, "Mustermann"},
                       {2, "Erika"},
                       {3, "Hauptstraße 5"},
                       {16, "11.12.2023"},
                       {20, "01.01.1980"},
                       {23, "1"}}),
    recordlines::make({{0, "Firma"}, {1, "Schäfer"}, {2, "Jürgen"}, {16, "11.12.2023"}, {23, "2"}}),
    recordlines::make({{0, "Verein"}, {1, "Weiß"}, {2, "Anna"}, {16, "11.12.2023"}, {23, "3"}}),
};

// The form in which the program writes dates into an address, both in field 16 when saving and in
// front of added remarks.
QString todayText() {
    return Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy"));
}

class PutValuesTest : public WindowFileTest {
protected:
    void SetUp() override {
        WindowFileTest::SetUp();
        QDir().mkpath(DataFolder() + QStringLiteral("/Kataloge"));
        // The catalogue is written as single-byte text: \xfc is the ü of München. The lookup cases
        // expect it as a proper ü in the box and again as one byte in the saved file.
        writeBytes(DataFolder() + QStringLiteral("/Kataloge/Plz_Ort-D.txt"), "[PLZ]\r\n80331=M\xfcnchen\r\n");
        writeBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"),
                   "[BLZ]\r\n10020030=Musterbank Kiel\r\n");
        // Ending the program turns into an exception that passes through the menu call up to the
        // test.
        setProcessEnder([](int) { throw Ended{}; });
    }
    void TearDown() override {
        setProcessEnder({});
        WindowFileTest::TearDown();
    }
    // The pick dialog answered with one entry.
    static void pick(const QString& entry) {
        // The entry is captured by value because the handler runs long after pick() has returned.
        // Any form other than the pick dialog gets 0, so it is not taken for an answered one.
        setModalHandler([entry](QWidget* form) {
            auto* dialog = dynamic_cast<Auswahl*>(form);
            if (!dialog) return 0;
            for (int i = 0; i < dialog->Liste().ListCount(); ++i)
                if (dialog->Liste().List(i) == entry) {
                    // Marking and current row are both set, then click and OK are called directly,
                    // which gives the dialog the same state as a user's choice.
                    dialog->Liste().setSelected(i, true);
                    dialog->Liste().setListIndex(i);
                }
            dialog->Liste_Click();
            dialog->befOk_Click();
            return 1;
        });
    }
};

// An address whose line is `length` characters, changed today, so that
// dating it anew changes nothing of its length.
QString lineOf(int length, const QString& index) {
    // The bare line already holds all separators, so the x's in field 11 make up exactly the
    // difference. If it were 60 characters long, 959 of them would give 1019. The length asked for
    // must not be below that of the bare line.
    const QString bare = recordlines::make({{0, "Freunde"}, {1, "Voll"}, {16, todayText()}, {23, index}});
    return recordlines::make({{0, "Freunde"},
                              {1, "Voll"},
                              {11, QString(length - int(bare.size()), u'x')},
                              {16, todayText()},
                              {23, index}});
}

} // namespace

// Each case names a writer, the steps that make it put a value, and the fields it must change. The
// loop below first holds the boxes against that table and then the saved file against the boxes,
// so a value that is shown but never stored fails.
TEST_F(PutValuesTest, EveryValuePutForTheUserReachesTheFile) {
    const struct {
        const char* writer;
        std::function<void()> run;
        std::map<int, QString> want;
    } cases[] = {
        {"Monatsblatt zum Geburtstag",
         [] {
             // The handler stands ready before the double click, because the sheet opens and
             // closes within that call.
             setModalHandler([](QWidget* form) {
                 if (auto* sheet = dynamic_cast<Monatsblatt*>(form))
                     sheet->Datum->setText(QStringLiteral("08.01.2027"));
                 return 1;
             });
             scriptedDialogs().answer(vbYes);
             Bezeichnung1_DblClick(FieldBirthday);
         },
         {{20, "08.01.2027"}}},
        {"Auswahlliste der Kategorie",
         [] {
             pick(QStringLiteral("Verein"));
             FeldClick_Listenauswahl(FieldCategory);
         },
         {{0, "Verein"}}},
        {"eMail-Vorschlag",
         [] {
             // The entry is found only if the dialog offers exactly this suggestion, built from
             // the first and last name of the address.
             pick(QStringLiteral("Erika.Mustermann"));
             FeldClick_Listenauswahl(FieldEmail);
         },
         {{14, "Erika.Mustermann"}}},
        {"Ort aus dem Katalog beim Verlassen der PLZ",
         [] {
             TownFromPostcode = 1;
             typeOver(box(FieldPostcode), QStringLiteral("80331"));
             // The lookup hangs on leaving the postcode box. Without moving the focus, the town
             // would stay empty.
             box(FieldLastName).editor()->setFocus();
         },
         {{4, "80331"}, {5, "München"}}},
        {"Ort aus dem Katalog per Auswahl",
         [] {
             TownFromPostcode = 1;
             // Here the postcode is set without typing or leaving the box, so only the click on
             // the town field can bring the town.
             box(FieldPostcode).setText(QStringLiteral("80331"));
             FeldClick_Listenauswahl(FieldTown);
         },
         {{4, "80331"}, {5, "München"}}},
        {"Zoom",
         [] {
             // The menu command gets no field number; the box entered here is the one it works on.
             enter(3);
             setModalHandler([](QWidget* form) {
                 if (auto* zoom = dynamic_cast<ZoomText*>(form)) {
                     zoom->Text->setText(QStringLiteral("Hauptstraße 7"));
                     // With Abbruch cleared, closing the form counts as accepting the text.
                     zoom->Abbruch->setChecked(false);
                 }
                 return 1;
             });
             main().menu()->trigger(QStringLiteral("mnuZoom"));
         },
         {{3, "Hauptstraße 7"}}},
        {"Sonderzeichen",
         [] {
             // The box already holds "Erika", and the expected "Erikaé" shows that the character
             // is added to the text and does not replace it.
             enter(2);
             setModalHandler([](QWidget* form) {
                 if (auto* picker = dynamic_cast<Sonderzeichen*>(form))
                     picker->Text->setText(QStringLiteral("é"));
                 return 1;
             });
             mnuSonderzeichenEinfg_Click();
         },
         {{2, "Erikaé"}}},
        {"Strg+D",
         [] {
             enter(FieldRemarks);
             QTest::keyClick(box(FieldRemarks).editor(), Qt::Key_D, Qt::ControlModifier);
         },
         {{11, todayText() + u' '}}},
        {"Feldmenü Einfügen",
         [] {
             QApplication::clipboard()->setText(QStringLiteral("Kiel"));
             enter(5);
             // The popup command takes its target from this index, which has to be set because no
             // popup menu was opened over the box.
             PopupFieldIndex = 5;
             main().menu()->trigger(QStringLiteral("mnuPopFeldEinfügen"));
         },
         {{5, "Kiel"}}},
        {"Zwischenablage in die aktuelle Adresse",
         [] {
             setModalHandler([](QWidget* form) {
                 auto* f = dynamic_cast<ClipboardImportForm*>(form);
                 if (!f) return 0;
                 // Unchecked, the import fills the address on show and does not start a new one.
                 f->mnuNeueAdresseAnlegen->setChecked(false);
                 // The list position is one above the field number: entry 8 leads to field 7, as
                 // the expected value shows.
                 f->KombiFeldZiel[0]->setCurrentIndex(8);
                 f->txtFeld[0]->setText(QStringLiteral("0431 123"));
                 f->befOk_Click();
                 return 1;
             });
             main().menu()->trigger(QStringLiteral("mnuImpZwischenablage"));
         },
         {{7, "0431 123"}}},
        {"Text fallen gelassen",
         [] {
             enter(10);
             FieldDrop drop;
             drop.text = QStringLiteral("c/o Meier");
             Feld_OLEDragDrop(10, drop, 0);
         },
         {{10, "c/o Meier"}}},
        {"Floskel",
         [] {
             enter(FieldRemarks);
             // The second argument picks the phrase by position, counted from 0; the phrase
             // arrives with today's date in front.
             main().menu()->trigger(QStringLiteral("mnuFloskel"), 1);
         },
         {{11, todayText() + QStringLiteral(" Floskel: NN nicht abgeholt !!! ")}}},
        {"Bank aus dem Katalog beim Verlassen der BLZ",
         [] {
             typeOver(box(FieldBankCode), QStringLiteral("10020030"));
             box(FieldLastName).editor()->setFocus();
         },
         {{FieldBankCode, "10020030"}, {FieldBankName, "Musterbank Kiel"}}},
        {"vCard in die aktuelle Adresse",
         [] {
             const QString card = DataFolder() + QStringLiteral("/Erika.vcf");
             // The name in the card equals that of the address on show, so the e-mail address is
             // the only difference it can bring.
             writeBytes(card, "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Mustermann;Erika\r\n"
                              "EMAIL;PREF;INTERNET:erika@beispiel.de\r\nEND:VCARD\r\n");
             vCard_Importieren(card, false);
         },
         {{FieldEmail, "erika@beispiel.de"}}},
        {"Dateiname einfügen",
         [] {
             enter(FieldRemarks);
             scriptedDialogs().answerText(QStringLiteral("/tmp/Brief.txt"));
             main().menu()->trigger(QStringLiteral("mnuDateinameEinfg"));
         },
         {{11, "\"/tmp/Brief.txt\""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        // Every case starts from a freshly opened file, so no case builds on the edits of the one
        // before.
        open(kRecords);
        // Cleared after opening and before the steps, so that the answers still pending at the end
        // can only be those the case queued itself.
        scriptedDialogs().clear();
        c.run();
        setModalHandler({});
        // What the boxes show is what the file must hold.
        QStringList fields;
        // An address is one line in the file, so a line break inside a box is stored as °° and has
        // to be compared in that form.
        for (int i = 0; i < FieldCount; ++i)
            fields << box(i).Text().replace(QStringLiteral("\r\n"), QStringLiteral("°°"));
        // One empty entry more than there are boxes gives the tab that ends the joined line.
        fields << QString();
        for (const auto& [field, value] : c.want)
            EXPECT_EQ(fields[field], QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("°°")));
        // Saving dates the changed address anew, whatever date its box showed before.
        fields[16] = todayText();
        save();
        // The whole file is compared, first line and untouched addresses included, so damage
        // beyond the edited address shows too.
        const QByteArray want =
            cp1252::encode(QStringLiteral("..Kunden\r\n") + fields.join(u'\t') + QStringLiteral("\r\n") +
                           kRecords[1] + QStringLiteral("\r\n") + kRecords[2] + QStringLiteral("\r\n"));
        const QByteArray got = readBytes(DataFilePath);
        EXPECT_EQ(got, want) << firstDifference(got, want);
        // An answer left over would mean that a question the case counts on was never asked.
        EXPECT_EQ(scriptedDialogs().pending(), 0);
    }
}

TEST_F(PutValuesTest, TextAddedByACommandStopsAtTheLineLimitAsTypingDoes) {
    // 1019 of 1024 characters leave room for five more. Of "Postfach 12 34" only "Postf" fits, and
    // of "Rückruf erbeten" only "Rückr".
    const QString full = lineOf(1019, QStringLiteral("1"));
    ASSERT_EQ(full.size(), 1019);
    const QString other = recordlines::make({{0, "Firma"}, {1, "Kurz"}, {16, "11.12.2023"}, {23, "2"}});
    const QString phrase = todayText() + QStringLiteral(" Floskel: Last nicht bezahlt !!! -0 EUR ");
    const struct {
        const char* writer;
        std::function<void()> run;
        int field;
        QString added; // what the writer adds to that field of the full address, before the cut
        QString otherAdded;
    } cases[] = {
        {"Floskel",
         [] {
             // The remarks are already full of x's. The caret goes to their end, because the
             // expected line has the phrase after them.
             box(FieldRemarks).setSelStart(int(box(FieldRemarks).Text().size()));
             main().menu()->trigger(QStringLiteral("mnuFloskel"), 0);
         },
         FieldRemarks,
         phrase,
         {}},
        {"Strg+D",
         [] {
             box(FieldRemarks).editor()->setFocus();
             box(FieldRemarks).setSelStart(int(box(FieldRemarks).Text().size()));
             QTest::keyClick(box(FieldRemarks).editor(), Qt::Key_D, Qt::ControlModifier);
         },
         FieldRemarks,
         todayText() + u' ',
         {}},
        {"Feldmenü Einfügen",
         [] {
             QApplication::clipboard()->setText(QStringLiteral("Postfach 12 34"));
             box(3).editor()->setFocus();
             PopupFieldIndex = 3;
             main().menu()->trigger(QStringLiteral("mnuPopFeldEinfügen"));
         },
         3,
         QStringLiteral("Postfach 12 34"),
         {}},
        {"Auswahlliste der Bemerkung",
         [] {
             // The literal is split because a hex escape takes in every hex digit that follows:
             // the "c" of "ckruf" would otherwise become part of \xfc. In "M\xfcnchen" the "n"
             // ends the escape by itself.
             writeBytes(DataFolder() + QStringLiteral("/Liste11.txt"), "R\xfc"
                                                                       "ckruf erbeten\r\n");
             pick(QStringLiteral("Rückruf erbeten"));
             FeldClick_Listenauswahl(FieldRemarks);
         },
         FieldRemarks,
         QStringLiteral("Rückruf erbeten"),
         {}},
        {"Füllen der Felder",
         [] {
             // This command fills the field in all addresses. The full one gets just "Zusat", the
             // short one the whole "Zusatztext", so the limit counts for each address by itself.
             box(10).editor()->setFocus();
             scriptedDialogs().answerText(QStringLiteral("Zusatztext"));
             main().menu()->trigger(QStringLiteral("mnuErsetzenFillFeld"));
         },
         10, QStringLiteral("Zusatztext"), QStringLiteral("Zusatztext")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        open({full, other});
        scriptedDialogs().clear();
        c.run();
        // Lets waiting events run before the status line is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(status(), QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!"));
        save();
        QStringList fields = full.split(u'\t');
        // The expected line is cut by the same sum, 1024 - 1019 = 5 characters, and the cut takes
        // the end of the added text, never text that was there before.
        fields[c.field] += c.added.left(1024 - 1019);
        QStringList otherFields = other.split(u'\t');
        otherFields[10] += c.otherAdded;
        // Where nothing is added, the second address must come back unchanged. Its old date in
        // field 16 is expected in either case, also after the filling.
        const QString otherWant = c.otherAdded.isEmpty() ? other : otherFields.join(u'\t');
        const QByteArray want = fileBytes({fields.join(u'\t'), otherWant});
        const QByteArray got = readBytes(DataFilePath);
        EXPECT_EQ(got, want) << firstDifference(got, want);
        // Checks the expectation itself: every added text must be long enough to bring the line
        // exactly to the limit.
        EXPECT_EQ(fields.join(u'\t').size(), 1024);
    }
}

TEST_F(PutValuesTest, TheDeleteQuestionNamesTheAddressThatIsDeleted) {
    // The first two addresses differ only in their index, so the number in the question is all
    // that tells the user which one goes.
    const QStringList records = {
        recordlines::make({{0, "Kunde"}, {1, "Bäcker"}, {2, "Käthe"}, {16, "11.12.2023"}, {23, "5"}}),
        recordlines::make({{0, "Kunde"}, {1, "Bäcker"}, {2, "Käthe"}, {16, "11.12.2023"}, {23, "6"}}),
        recordlines::make({{0, "Kunde"}, {1, "Zeller"}, {2, "Paul"}, {16, "11.12.2023"}, {23, "7"}}),
    };
    open(records);
    // As the duplicate search leaves it: #5 shown, #6 alone marked.
    RecordList& liste = main().Liste();
    liste.setSelected(0, false);
    liste.setSelected(1, true);
    // Current row and marking now point to different addresses. Without this state the test could
    // not tell which of them the command follows.
    ASSERT_EQ(liste.ListIndex(), 0);
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbYes);
    main().menu()->trigger(QStringLiteral("mnuAdrLöschen"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("#6")));
    EXPECT_FALSE(scriptedDialogs().last().text.contains(QStringLiteral("#5")));
    save();
    // The marked address is gone, while the one on show, #5, stays.
    const QByteArray want = fileBytes({records[0], records[2]});
    EXPECT_EQ(readBytes(DataFilePath), want) << firstDifference(readBytes(DataFilePath), want);
}

TEST_F(PutValuesTest, BeendenAsksBeforeItDropsUnsavedChanges) {
    const QStringList records = {recordlines::make({{1, "Meier"}, {16, "11.12.2023"}, {23, "1"}})};
    // Nothing unsaved: it ends at once, without a question.
    open(records);
    scriptedDialogs().clear();
    // The exception is the proof of ending; that no dialog call was recorded proves that no
    // question came first.
    EXPECT_THROW(main().menu()->trigger(QStringLiteral("PulAbbruch")), Ended);
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    // Typed and not saved: "Nein" goes back to the window with the edit.
    open(records);
    box(1).editor()->setFocus();
    // The whole text is selected so that the typed name replaces "Meier". Real key strokes are
    // used, so the edit takes the way of a user's typing.
    box(1).setSelStart(0);
    box(1).setSelLength(int(box(1).Text().size()));
    QTest::keyClicks(box(1).editor(), QStringLiteral("Neumann"));
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbNo);
    EXPECT_NO_THROW(main().menu()->trigger(QStringLiteral("PulAbbruch")));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Änderungen verwerfen?"));
    EXPECT_EQ(box(1).Text(), QStringLiteral("Neumann"));
    // Compares with the bytes from before the edit: going back to the window must not save in
    // passing.
    EXPECT_EQ(readBytes(DataFilePath), m_before);

    // "Ja" ends without saving: the file stays as it was.
    scriptedDialogs().answer(vbYes);
    // The file is not opened again, so this still concerns the edit that "Nein" kept a moment ago.
    EXPECT_THROW(main().menu()->trigger(QStringLiteral("PulAbbruch")), Ended);
    EXPECT_EQ(readBytes(DataFilePath), m_before);
}

TEST_F(PutValuesTest, ANewFileTypedWithoutExtensionIsAnAddressFile) {
    open({recordlines::make({{1, "Meier"}, {16, "11.12.2023"}, {23, "1"}})});
    scriptedDialogs().clear();
    scriptedDialogs().answerText(DataFolder() + QStringLiteral("/Neu"));
    main().menu()->trigger(QStringLiteral("PulAnlegen"));
    // The name as typed must not appear on disk beside the one with .dat.
    EXPECT_FALSE(QFile::exists(DataFolder() + QStringLiteral("/Neu")));
    EXPECT_EQ(DataFilePath, DataFolder() + QStringLiteral("/Neu.dat"));
    EXPECT_TRUE(QFile::exists(DataFolder() + QStringLiteral("/Neu.dat")));
}
