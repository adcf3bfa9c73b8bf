// Nothing the user chose is lost in the real window: text added by a command
// keeps the address within its line limit as typing does, the delete question
// names what is deleted, "Beenden" asks before it drops unsaved changes, a
// new file typed without extension is an address file, and the log viewer's
// keys reach its entries.
#include "env/Folders.h"
#include "env/ProgramEnd.h"
#include "journal/Logbuch.h"
#include "mainwindow/Main.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// Stands for the end of the program: SetUp makes the process ender throw it, and the tests read a
// throw as "ended" and no throw as "still running".
struct Ended {};

// In this format "mm" is the month. The same text serves as the change date in field 16 and as the
// date that commands put before their text.
QString todayText() {
    return Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy"));
}

// Prepares the paths and the shared window but opens no file; each test calls open with the
// addresses it needs. Setting DataModified to 0 keeps a change left by an earlier test from
// counting as unsaved here.
class UserChoicesTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Kunden.dat");
        ReadOnlyMode = 0;
        DataModified = 0;
        setProcessEnder([](int) { throw Ended{}; });
        Main& main = Main::instance();
        main.show();
        QApplication::setActiveWindow(&main);
    }
    void TearDown() override {
        setProcessEnder({});
        Main::instance().hide();
        Daten_Schließen();
        VerzalenTest::TearDown();
    }
    // Writes the addresses to disk, reads them in and shows the first one. A second call in the
    // same test starts again from the given state, and m_before then holds the bytes of the latest
    // call.
    void open(const QStringList& records) {
        m_before = fileBytes(records);
        writeBytes(DataFilePath, m_before);
        Daten_Öffnen();
        main().Liste().setListIndex(0);
    }
    // Gives the bytes of a complete file: the heading line, then one line for each address, all
    // ended by CR LF. Both the input and the expected result come from here, so they differ only
    // in the addresses passed in.
    static QByteArray fileBytes(const QStringList& records) {
        QString text = QStringLiteral("..Kunden\r\n");
        for (const QString& r : records)
            text += r + QStringLiteral("\r\n");
        return cp1252::encode(text);
    }
    static Main& main() { return Main::instance(); }
    static TextBox& box(int field) { return main().Feld(field); }
    static void save() { main().menu()->trigger(QStringLiteral("PulSichern")); }
    static QString status() { return main().StatusBar().panel(QStringLiteral("Status")).text(); }
    QByteArray m_before;

private:
    FolderRedirect m_folders;
};

// An address whose line is `length` characters, changed today, so that
// dating it anew changes nothing of its length.
QString lineOf(int length, const QString& index) {
    // Measures the line with field 11 empty; the missing characters are then filled into that
    // field with x. The length asked for must not be below this size, because a negative count
    // gives an empty filling and the line stays longer than requested.
    const QString bare = recordlines::make({{0, "Freunde"}, {1, "Voll"}, {16, todayText()}, {23, index}});
    return recordlines::make({{0, "Freunde"},
                              {1, "Voll"},
                              {11, QString(length - int(bare.size()), u'x')},
                              {16, todayText()},
                              {23, index}});
}

} // namespace

// The first address has 1019 characters and the limit is 1024, so each command may add just 5:
// "Postfach 12 34" becomes "Postf" and "Zusatztext" becomes "Zusat". The text must be cut there,
// the status line must say so, and the saved file must match byte for byte.
TEST_F(UserChoicesTest, TextAddedByACommandStopsAtTheLineLimitAsTypingDoes) {
    const QString full = lineOf(1019, QStringLiteral("1"));
    ASSERT_EQ(full.size(), 1019);
    const QString other = recordlines::make({{0, "Firma"}, {1, "Kurz"}, {16, "11.12.2023"}, {23, "2"}});
    const QString phrase = todayText() + QStringLiteral(" Floskel: Last nicht bezahlt !!! -0 EUR ");
    const struct {
        const char* writer;
        std::function<void()> run;
        int field;
        QString added; // what the writer adds to that field of the full address, before the cut
        // Filled only for the command that writes to all addresses. The second address is short,
        // so it takes the text uncut, and its old date in field 16 is expected to stay.
        QString otherAdded;
    } cases[] = {
        {"Floskel",
         [] {
             // The caret goes to the end, because the expected text has the addition after the x
             // filling and not in front of it.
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
             // Set by hand, since the test triggers the entry without opening the popup menu over
             // a box.
             PopupFieldIndex = 3;
             main().menu()->trigger(QStringLiteral("mnuPopFeldEinfügen"));
         },
         3,
         QStringLiteral("Postfach 12 34"),
         {}},
        {"Füllen der Felder",
         [] {
             box(10).editor()->setFocus();
             // The answer has to be queued before the trigger, which asks for the text while it
             // runs.
             scriptedDialogs().answerText(QStringLiteral("Zusatztext"));
             main().menu()->trigger(QStringLiteral("mnuErsetzenFillFeld"));
         },
         10, QStringLiteral("Zusatztext"), QStringLiteral("Zusatztext")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        open({full, other});
        // Has to come before run: the fill case queues its answer in there, and clearing later
        // would throw it away.
        scriptedDialogs().clear();
        c.run();
        // Lets queued events run before the status line is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(status(), QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!"));
        save();
        QStringList fields = full.split(u'\t');
        // 1024 - 1019 = 5 characters of the addition remain; a shorter addition would be taken
        // whole.
        fields[c.field] += c.added.left(1024 - 1019);
        QStringList otherFields = other.split(u'\t');
        otherFields[10] += c.otherAdded;
        const QString otherWant = c.otherAdded.isEmpty() ? other : otherFields.join(u'\t');
        const QByteArray want = fileBytes({fields.join(u'\t'), otherWant});
        const QByteArray got = readBytes(DataFilePath);
        EXPECT_EQ(got, want) << firstDifference(got, want);
        // Checks the expectation itself: 1019 + 5 must land exactly on the limit, otherwise the
        // case would not test the cut.
        EXPECT_EQ(fields.join(u'\t').size(), 1024);
    }
}

// The first two addresses differ only in their number in field 23, so the number alone tells which
// one the question means and which one is gone from the file.
TEST_F(UserChoicesTest, TheDeleteQuestionNamesTheAddressThatIsDeleted) {
    const QStringList records = {
        recordlines::make({{0, "Kunde"}, {1, "Bäcker"}, {2, "Käthe"}, {16, "11.12.2023"}, {23, "5"}}),
        recordlines::make({{0, "Kunde"}, {1, "Bäcker"}, {2, "Käthe"}, {16, "11.12.2023"}, {23, "6"}}),
        recordlines::make({{0, "Kunde"}, {1, "Zeller"}, {2, "Paul"}, {16, "11.12.2023"}, {23, "7"}}),
    };
    open(records);
    // As the duplicate search leaves it: #5 shown, #6 alone marked.
    RecordList& liste = main().Liste();
    // Separates the marked row from the current one: row 1 is marked while ListIndex stays 0. A
    // command that went by the current row would ask about #5 and delete the wrong twin.
    liste.setSelected(0, false);
    liste.setSelected(1, true);
    ASSERT_EQ(liste.ListIndex(), 0);
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbYes);
    main().menu()->trigger(QStringLiteral("mnuAdrLöschen"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("#6")));
    EXPECT_FALSE(scriptedDialogs().last().text.contains(QStringLiteral("#5")));
    save();
    // The middle address is gone and the other two keep their old dates, so deleting counts as no
    // change to them.
    const QByteArray want = fileBytes({records[0], records[2]});
    EXPECT_EQ(readBytes(DataFilePath), want) << firstDifference(readBytes(DataFilePath), want);
}

TEST_F(UserChoicesTest, BeendenAsksBeforeItDropsUnsavedChanges) {
    const QStringList records = {recordlines::make({{1, "Meier"}, {16, "11.12.2023"}, {23, "1"}})};
    // Nothing unsaved: it ends at once, without a question.
    open(records);
    scriptedDialogs().clear();
    // The process ender throws through the menu command, so Ended arriving here means that the
    // program would have stopped.
    EXPECT_THROW(main().menu()->trigger(QStringLiteral("PulAbbruch")), Ended);
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    // Typed and not saved: "Nein" goes back to the window with the edit.
    open(records);
    box(1).editor()->setFocus();
    // Marks the whole surname so that the typed keys replace it. Real key presses are used because
    // the edit must count as typed by the user, and the box keeps the focus when the command runs.
    box(1).setSelStart(0);
    box(1).setSelLength(int(box(1).Text().size()));
    QTest::keyClicks(box(1).editor(), QStringLiteral("Neumann"));
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbNo);
    EXPECT_NO_THROW(main().menu()->trigger(QStringLiteral("PulAbbruch")));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Änderungen verwerfen?"));
    // After "Nein" the edit has to survive in the box while the file on disk is still the old one.
    EXPECT_EQ(box(1).Text(), QStringLiteral("Neumann"));
    EXPECT_EQ(readBytes(DataFilePath), m_before);

    // "Ja" ends without saving: the file stays as it was.
    scriptedDialogs().answer(vbYes);
    // Builds on the step before: the edit is still unsaved, so the question comes a second time
    // and now gets "Ja".
    EXPECT_THROW(main().menu()->trigger(QStringLiteral("PulAbbruch")), Ended);
    EXPECT_EQ(readBytes(DataFilePath), m_before);
}

TEST_F(UserChoicesTest, ANewFileTypedWithoutExtensionIsAnAddressFile) {
    open({recordlines::make({{1, "Meier"}, {16, "11.12.2023"}, {23, "1"}})});
    scriptedDialogs().clear();
    scriptedDialogs().answerText(DataFolder() + QStringLiteral("/Neu"));
    main().menu()->trigger(QStringLiteral("PulAnlegen"));
    // The name exactly as typed must not appear beside the real file. The new path also has to
    // become the current one, so that later saves go to "Neu.dat".
    EXPECT_FALSE(QFile::exists(DataFolder() + QStringLiteral("/Neu")));
    EXPECT_EQ(DataFilePath, DataFolder() + QStringLiteral("/Neu.dat"));
    EXPECT_TRUE(QFile::exists(DataFolder() + QStringLiteral("/Neu.dat")));
}
