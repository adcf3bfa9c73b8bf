// What the user types into the field boxes of the real window reaches the
// address file: on saving, on moving to another address through the list or
// the arrows, and at the program end; passing through the boxes without
// typing changes nothing. The box last entered is the one the fill command
// and the enlarged editor work on, and Tab leaves the remarks box.
#include "env/ProgramEnd.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainListView.h"
#include "mainwindow/MenuCommands.h"
#include "platform/Codec.h"
#include "platform/Coolbar.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/ProgramEndCommands.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "support/BoxTyping.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Thrown by the process ender that SetUp installs, so that a command which ends the program comes
// back to the test instead of ending the test run.
struct Ended {};

// Field 16 is the date of the last change. It lies in the past here, so an address that is dated
// anew without reason shows up as a difference in the file's bytes. Field 23 is a different number
// in each record.
const QStringList kRecords = {
    recordlines::make({{0, "Freunde"},
                       {1, "Mustermann"},
                       {2, "Erika"},
                       {3, "Hauptstraße 5"},
                       {16, "11.12.2023"},
                       {23, "1"}}),
    recordlines::make({{0, "Firma"}, {1, "Schäfer"}, {2, "Jürgen"}, {16, "11.12.2023"}, {23, "2"}}),
    recordlines::make({{0, "Verein"}, {1, "Weiß"}, {2, "Anna"}, {16, "11.12.2023"}, {23, "3"}}),
};

// Opens a fresh file of three addresses in the one shared main window, with the first address
// shown. Because Main::instance() outlives each test, TearDown hides the window and closes the
// data again.
class TypedEditsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Kunden.dat");
        ReadOnlyMode = 0;
        DataModified = 0;
        QString text = QStringLiteral("..Kunden\r\n");
        for (const QString& r : kRecords)
            text += r + QStringLiteral("\r\n");
        m_before = cp1252::encode(text);
        writeBytes(DataFilePath, m_before);
        setProcessEnder([](int) { throw Ended{}; });
        Main& main = Main::instance();
        // Takes no path: DataFilePath and the file behind it must be in place before this call.
        Daten_Öffnen();
        main.show();
        // Qt gives the keyboard focus only to widgets of the active window; without this the boxes
        // would not be entered or left as the tests need.
        QApplication::setActiveWindow(&main);
        main.Liste().setListIndex(0);
    }
    void TearDown() override {
        setProcessEnder({});
        Main::instance().hide();
        Daten_Schließen();
        VerzalenTest::TearDown();
    }
    static Main& main() { return Main::instance(); }
    static QWidget* editor(int field) { return main().Feld(field).editor(); }
    // Puts the focus into a box (the box left loses it) and types over its text.
    static void typeInto(int field, const QString& text) { typeOver(main().Feld(field), text); }
    // The file as it should be with record 0 changed that way, dated today.
    QByteArray expectedWithFirstRecord(const std::function<void(QStringList&)>& change) const {
        // Builds the whole file and not just the changed line, so a comparison also fails when
        // another address was altered or dated anew. The change works on the fields split at the
        // tabs, and field 16 is set after it, so a change made there would be overwritten.
        QStringList fields = kRecords[0].split(u'\t');
        change(fields);
        fields[16] = Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy"));
        QString text = QStringLiteral("..Kunden\r\n") + fields.join(u'\t') + QStringLiteral("\r\n");
        for (int i = 1; i < kRecords.size(); ++i)
            text += kRecords[i] + QStringLiteral("\r\n");
        return cp1252::encode(text);
    }
    // The exact bytes SetUp wrote: the measure for "nothing changed", and what restores the file
    // between the cases of one test.
    QByteArray m_before;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(TypedEditsTest, TypedSurnameAndStreetReachTheFileOnEveryPath) {
    const struct {
        const char* path;
        std::function<void()> after;
    } cases[] = {
        {"Speichern", [] { main().menu()->trigger(QStringLiteral("PulSichern")); }},
        {"Klick in der Liste und zurück",
         [] {
             MainListView& view = *main().Form().listeView;
             // Row 1 first, because only going to another address makes the window give up the
             // edited one; the way back to row 0 shows that address again before it is saved.
             for (int row : {1, 0}) {
                 // A press gives the list the focus first, as the desktop does.
                 view.setFocus(Qt::MouseFocusReason);
                 const QRect r = view.visualRect(view.model()->index(row, 0));
                 QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
             }
             main().menu()->trigger(QStringLiteral("PulSichern"));
         }},
        {"Pfeil weiter",
         [] {
             // The step moves off the edited address, so the save that follows runs while a
             // different one is shown.
             main().Form().coolbar->Button(QStringLiteral("btnGoFwd"))->click();
             main().menu()->trigger(QStringLiteral("PulSichern"));
         }},
        {"Speichern und Beenden",
         [] {
             try {
                 // Reaching the process ender throws Ended. It is caught here so that the loop can
                 // still compare the file this call has saved.
                 ProgramEndSaving(false);
             } catch (const Ended&) {
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The case before has saved its edits. Without the old bytes and a new reading of them, a
        // path that saves nothing would still find "Neumann" in the file and pass.
        writeBytes(DataFilePath, m_before);
        Daten_Öffnen();
        main().Liste().setListIndex(0);
        // Entering the street box takes the focus from this one, so each path has to deliver both
        // a box already left and a box still being edited.
        typeInto(1, QStringLiteral("Neumann"));
        typeInto(3, QStringLiteral("Neue Str. 1")); // the street box still has the focus
        c.after();
        const QByteArray want = expectedWithFirstRecord([](QStringList& f) {
            f[1] = QStringLiteral("Neumann");
            f[3] = QStringLiteral("Neue Str. 1");
        });
        const QByteArray got = readBytes(DataFilePath);
        EXPECT_EQ(got, want) << firstDifference(got, want);
    }
}

// Moving through the boxes, stepping on and then saving must not count as an edit. The byte
// comparison would also reveal a mere new date in field 16.
TEST_F(TypedEditsTest, PassingThroughTheBoxesWithoutTypingChangesNothing) {
    for (int field : {1, 2, 3, 4, 5, 11, 0})
        editor(field)->setFocus();
    main().Form().coolbar->Button(QStringLiteral("btnGoFwd"))->click();
    main().menu()->trigger(QStringLiteral("PulSichern"));
    EXPECT_EQ(DataModified, 0);
    EXPECT_EQ(readBytes(DataFilePath), m_before);
}

TEST_F(TypedEditsTest, ANewAddressWithATypedNameIsKeptAfterReopening) {
    main().menu()->trigger(QStringLiteral("mnuAdrAnlegen"));
    typeInto(2, QStringLiteral("Max"));
    // The surname is typed after the first name, so both boxes have to reach the same new address,
    // whichever is left first.
    typeInto(1, QStringLiteral("Neu"));
    main().menu()->trigger(QStringLiteral("PulSichern"));
    Daten_Öffnen();
    RecordList& liste = main().Liste();
    ASSERT_EQ(liste.ListCount(), 4);
    // The new address is looked for by its two names, so the test does not depend on where the
    // list puts it after reopening.
    bool found = false;
    for (int i = 0; i < liste.ListCount(); ++i)
        found = found || (recordlines::field(liste.List(i), 1) == QStringLiteral("Neu") &&
                          recordlines::field(liste.List(i), 2) == QStringLiteral("Max"));
    EXPECT_TRUE(found);
}

TEST_F(TypedEditsTest, TheBoxLastEnteredNamesTheFillEntry) {
    WindowMenu& menu = *main().menu();
    editor(5)->setFocus();
    EXPECT_EQ(ActiveFieldIndex, 5);
    EXPECT_NE(ActiveFieldValid, 0);
    // Called directly, as opening the edit menu would do, before the caption and state of the fill
    // entry are read.
    PulBearbeiten_Click();
    EXPECT_EQ(menu.caption(QStringLiteral("mnuErsetzenFillFeld")),
              QStringLiteral("F&üllen der »Ort« Felder..."));
    EXPECT_TRUE(menu.enabled(QStringLiteral("mnuErsetzenFillFeld")));
    main().Form().listeView->setFocus(); // the boxes left: the last one is still the one named
    EXPECT_EQ(ActiveFieldIndex, 5);
}

// Tab must move the focus and not be typed as text, which the last comparison of the remarks
// confirms. The box reached has to lie on the page that is in front, since focus alone would not
// show that the user can see it.
TEST_F(TypedEditsTest, TabLeavesTheRemarksForTheBirthdayOnItsPage) {
    const QString remarks = main().Feld(FieldRemarks).Text();
    main().Tab1().setCurrentIndex(0);
    editor(FieldRemarks)->setFocus();
    QTest::keyClick(editor(FieldRemarks), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor(FieldBirthday));
    EXPECT_TRUE(main().Tab1().currentWidget()->isAncestorOf(editor(FieldBirthday)));
    QTest::keyClick(editor(FieldBirthday), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor(FieldRemarks));
    EXPECT_EQ(main().Feld(FieldRemarks).Text(), remarks);
}
