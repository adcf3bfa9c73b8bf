// The keys of the field boxes on the real window: the semicolon, the date,
// time and counter keys, Enter and the arrows moving on like Tab, the birthday
// and e-mail keys; tabbing through an untouched address leaves its line and
// the changed flag alone, while an edit dates it.
#include "env/DisplayValues.h"
#include "env/ini/Ini.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/RecordLine.h"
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
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>

namespace {

// Neither record has a street, so FieldStreet starts empty in the line and a later value there
// must come from a test.
const QStringList kRecords = {
    recordlines::make({{0, "Freunde"}, {1, "Mustermann"}, {2, "Erika"}, {16, "11.12.2023"}, {23, "1"}}),
    recordlines::make({{0, "Firma"}, {1, "Schäfer"}, {2, "Jürgen"}, {16, "11.12.2023"}, {23, "2"}}),
};

// Main::instance() is one window shared by the tests, so whatever a test leaves in it or in the
// globals must be put right by SetUp or TearDown.
class FieldKeysWindowTest : public VerzalenTest {
protected:
    // The order matters: the folder redirect and the paths come first, then the data file is
    // written, and Daten_Öffnen() reads it last.
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Kunden.dat");
        ReadOnlyMode = 0;
        DataModified = 0;
        AutoFormatCaseMode = 0;
        // The file has a head line starting with two dots, then one record per CRLF line. It is
        // encoded as cp1252, so the umlauts in Schäfer and Jürgen are one byte each.
        QString text = QStringLiteral("..Kunden\r\n");
        for (const QString& r : kRecords)
            text += r + QStringLiteral("\r\n");
        writeBytes(DataFilePath, cp1252::encode(text));
        Main& main = Main::instance();
        Daten_Öffnen();
        main.show();
        // Qt gives the keyboard focus to a widget of the active window. Without this line
        // focusWidget() would not follow the setFocus() calls and the focus checks would fail.
        QApplication::setActiveWindow(&main);
        // Row 0 is the address whose line line() reads, so typing in the boxes and checking the
        // line concern the same record.
        main.Liste().setListIndex(0);
    }
    void TearDown() override {
        Main::instance().hide();
        // Tests leave edits behind that are not meant to be saved, so the flag is cleared before
        // the file is closed.
        DataModified = 0;
        Daten_Schließen();
        VerzalenTest::TearDown();
    }
    static Main& main() { return Main::instance(); }
    static QWidget* editor(int field) { return main().Feld(field).editor(); }
    static QString line() { return main().Liste().List(0); }
    // Sends each character as press and release straight to the editor, with the text but no real
    // key code. A rule for a typed character must therefore go by the text of the event.
    static void typeText(int field, const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, editor(field), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Empties the box before focusing it, so what a test reads afterwards is the typed text and no
    // rest of the loaded address.
    static void enter(int field) {
        main().Feld(field).setText(QString());
        editor(field)->setFocus();
    }
    static QString today() { return Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy")); }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(FieldKeysWindowTest, TypedCharactersBecomeWhatTheBoxesTake) {
    enter(FieldStreet);
    typeText(FieldStreet, QStringLiteral("a;b"));
    EXPECT_EQ(main().Feld(FieldStreet).Text(), "a,b");
    // The box still has the focus here: the line is already up to date without leaving the box.
    EXPECT_EQ(RecordLineSplit(line())[FieldStreet], "a,b") << "every key release joins the record";

    enter(FieldBirthday);
    // The blank and the hyphen both turn into dots, which makes 1.2.2000 out of "1 2-2000".
    typeText(FieldBirthday, QStringLiteral("1 2-2000"));
    EXPECT_EQ(main().Feld(FieldBirthday).Text(), "1.2.2000");

    enter(FieldSupplement);
    main().Feld(FieldSupplement).setText(QStringLiteral("xxYY"));
    // Start 2 and length 2 select "YY"; "xx" must survive in front of the date, which brings a
    // trailing blank of its own.
    main().Feld(FieldSupplement).setSelStart(2);
    main().Feld(FieldSupplement).setSelLength(2);
    QTest::keyClick(editor(FieldSupplement), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(main().Feld(FieldSupplement).Text(), "xx" + today() + " ") << "the date replaces the selection";

    enter(FieldUser);
    QTest::keyClick(editor(FieldUser), Qt::Key_U, Qt::ControlModifier);
    // The time is compared with a pattern, two digits, colon, two digits and a blank, because the
    // minute may change between the key and the check.
    EXPECT_TRUE(Like(main().Feld(FieldUser).Text(), QStringLiteral("##:## ")))
        << qPrintable(main().Feld(FieldUser).Text());

    enter(FieldFree1);
    // The counter is seeded with 41. The key raises it first and then inserts it, so both the box
    // and the ini file show 42.
    IniWrite({}, QStringLiteral("Variablen"), QStringLiteral("VarioCount0"), QStringLiteral("41"));
    QTest::keyClick(editor(FieldFree1), Qt::Key_Backslash, Qt::ControlModifier);
    EXPECT_EQ(main().Feld(FieldFree1).Text(), "42 ");
    EXPECT_EQ(IniRead({}, QStringLiteral("Variablen"), QStringLiteral("VarioCount0")), "42");
}

TEST_F(FieldKeysWindowTest, EMailQuestionNamesTheCharacterAndNoKeepsItOut) {
    enter(FieldEmail);
    // The answer is queued before the keys are typed, because the question comes up while the key
    // event is still being handled.
    scriptedDialogs().answer(vbNo);
    typeText(FieldEmail, QStringLiteral("a;"));
    EXPECT_EQ(main().Feld(FieldEmail).Text(), "a");
    // An ASSERT, since last() below needs at least one recorded call.
    ASSERT_FALSE(scriptedDialogs().calls().empty());
    EXPECT_EQ(scriptedDialogs().last().title, "eMail in Ordnung?");
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("»,«")))
        << "the semicolon became a comma";
    scriptedDialogs().answer(vbYes);
    // "a" is still in the box from the first round, where No kept the comma out; Yes lets "&"
    // through and appends it.
    typeText(FieldEmail, QStringLiteral("&"));
    EXPECT_EQ(main().Feld(FieldEmail).Text(), "a&");
}

TEST_F(FieldKeysWindowTest, EnterAndArrowsMoveOnButNotInTheRemarks) {
    // A widget on a hidden tab page cannot take the focus, so the page is chosen before the street
    // box is focused.
    main().Tab1().setCurrentIndex(0);
    editor(FieldStreet)->setFocus();
    QTest::keyClick(editor(FieldStreet), Qt::Key_Down);
    EXPECT_NE(QApplication::focusWidget(), editor(FieldStreet));
    // The box reached by Down is remembered instead of named. Up must lead back from it and Enter
    // must reach the same one, so the test does not depend on which box follows the street.
    QWidget* after = QApplication::focusWidget();
    QTest::keyClick(after, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), editor(FieldStreet));
    QTest::keyClick(editor(FieldStreet), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), after) << "Enter moves on like Tab";

    enter(FieldRemarks);
    typeText(FieldRemarks, QStringLiteral("ab"));
    QTest::keyClick(editor(FieldRemarks), Qt::Key_Return);
    typeText(FieldRemarks, QStringLiteral("c"));
    EXPECT_EQ(QApplication::focusWidget(), editor(FieldRemarks));
    EXPECT_EQ(main().Feld(FieldRemarks).Text(), "ab\r\nc");
    // The caret stands in the second line after "c", so Up has a line above to go to.
    QTest::keyClick(editor(FieldRemarks), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), editor(FieldRemarks))
        << "the arrows move the caret in the remarks";
}

TEST_F(FieldKeysWindowTest, TabbingThroughAnUntouchedAddressChangesNothingAnEditDatesIt) {
    // Taken before the first focus change, so that a change made merely by entering or leaving a
    // box would show.
    const QString before = line();
    editor(FieldCategory)->setFocus();
    // The focus moves with each Tab, so the widget is asked for anew on every round.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Key releases join the boxes into the record. Shift and Enter each bring one without changing
    // any text, and the joined line must come out identical.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(line(), before);
    EXPECT_EQ(DataModified, 0);

    editor(FieldStreet)->setFocus();
    typeText(FieldStreet, QStringLiteral("x"));
    EXPECT_EQ(RecordLineSplit(line())[FieldStreet], "x");
    EXPECT_EQ(RecordLineSplit(line())[FieldChanged], today());
    EXPECT_NE(DataModified, 0);
}

TEST_F(FieldKeysWindowTest, CtrlSReleasedInABoxDoesNotJoin) {
    editor(FieldStreet)->setFocus();
    main().Feld(FieldStreet).setText(QStringLiteral("neu"));
    // The flag is set by hand because the text came from setText() and not from keys; -1 is the
    // True of VB.
    FieldBoxesEdited = -1;
    // The release of S alone: the Ctrl release that follows is a key release of its own.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(editor(FieldStreet), &release);
    EXPECT_EQ(RecordLineSplit(line())[FieldStreet], "");
    // An ordinary release does join. This shows that the edit was waiting and that the release of
    // Ctrl+S had left it alone.
    QTest::keyRelease(editor(FieldStreet), Qt::Key_Shift);
    EXPECT_EQ(RecordLineSplit(line())[FieldStreet], "neu");
}
