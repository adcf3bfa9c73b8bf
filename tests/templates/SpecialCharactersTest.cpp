// The special-character picker: its sets, composing a text, the three ways of
// cancelling, and the menu command that puts the text into the field box that
// last had the focus and joins the record.
#include "templates/SpecialCharacters.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace {

// Each test changes state that outlives it: the modal handler, the active field and the one
// address window that addressWindow() hands to all callers. SetUp therefore puts the folders
// beneath the test's own, and TearDown puts the shared parts back before the base class finishes.
class SpecialCharactersTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }
    void TearDown() override {
        // An empty handler replaces the one the test installed, so no later form is answered by
        // it.
        setModalHandler({});
        ActiveFieldValid = 0;
        ActiveFieldIndex = 0;
        addressWindow().Liste().Clear();
        for (int i = 0; i < 36; ++i) {
            addressWindow().Feld(i).setText({});
            // The last test ends with box 1 locked, and without this a later test could not insert
            // there.
            addressWindow().Feld(i).setLocked(false);
        }
        VerzalenTest::TearDown();
    }
    // sendEvent delivers before it returns, so a caller can check the effect on the next line. The
    // event goes straight to the target, whichever widget has the focus.
    static void press(QWidget* target, Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &event);
    }
    // A failed ASSERT leaves only this function; the caller goes on with whatever the picker holds
    // then.
    static void choose(Sonderzeichen& picker, const QString& setName, QChar character) {
        // An entry of the box is the padded name followed by the characters, hence the comparison
        // by its beginning. If no entry fits, the set already chosen stays.
        for (int i = 0; i < picker.ComboSatz->count(); ++i)
            if (picker.ComboSatz->itemText(i).startsWith(setName)) picker.ComboSatz->setCurrentIndex(i);
        // A list item is a blank followed by its character, so ä is looked up as " ä".
        const QList<QListWidgetItem*> items =
            picker.Liste->findItems(QString(u' ') + character, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << int(character.unicode());
        picker.Liste->setCurrentItem(items[0]);
        picker.befKopieren_Click();
    }

    // The picker the menu command shows takes one German character and inserts it.
    static void insertsGerman(QChar character) {
        // The handler runs in place of the user once the command shows the form. It holds the
        // character by value because it is called after this function has returned. The cast is
        // unchecked, so it fits only commands that show a Sonderzeichen.
        setModalHandler([character](QWidget* form) {
            auto& picker = *static_cast<Sonderzeichen*>(form);
            choose(picker, "Deutsch", character);
            picker.befOk_Click();
            return 1;
        });
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(SpecialCharactersTest, TheSetsAndTheirEntries) {
    const QStringList sets = SpecialCharacterSets();
    ASSERT_EQ(sets.size(), 7);
    const char* const names[] = {"Alle", "Deutsch", "Dänisch", "Spanisch", "Zeichen", "Zahlen", "Paarweise"};
    for (int i = 0; i < 7; ++i) {
        // A set line has 12 places for the name, then 29 blanks and a semicolon, so its characters
        // begin at index 42. Decoding from UTF-8 first makes "Dänisch" count 7 characters and get
        // 5 blanks like "Deutsch".
        EXPECT_EQ(sets[i].left(12), QString::fromUtf8(names[i]).leftJustified(12)) << names[i];
        EXPECT_EQ(sets[i].mid(12, 30), QString(29, u' ') + u';') << names[i];
    }
    EXPECT_EQ(SpecialCharactersOf(sets[1]), "äÄöÖüÜß");
    EXPECT_EQ(SpecialCharactersOf(sets[6]), "«»{}[]“”");
    // A text without the semicolon is taken whole as the characters.
    EXPECT_EQ(SpecialCharactersOf("ohne Paar"), "ohne Paar");

    const QString all = SpecialCharactersOf(sets[0]);
    EXPECT_EQ(all.size(), 162); // the codes 32 to 255 of Windows-1252 less 10 digits and 52 letters
    EXPECT_EQ(all.left(2), " !");
    for (const char* present : {"ä", "ß", "€", "é", "Ä", "©", "~"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(present))) << present;
    for (QChar c : all)
        EXPECT_FALSE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            << int(c.unicode());
    // The order is that of the Windows-1252 bytes, not of Unicode: € is byte 0x80 but U+20AC, so
    // comparing the characters themselves would fail. Strictly rising bytes also rule out
    // duplicates.
    for (int i = 1; i < all.size(); ++i)
        EXPECT_LT(cp1252::toByte(all[i - 1]), cp1252::toByte(all[i])) << "in code order";
}

TEST_F(SpecialCharactersTest, ComposingATextFromTheList) {
    Sonderzeichen picker;
    EXPECT_EQ(picker.windowTitle(), "Sonderzeichen einfügen");
    EXPECT_EQ(picker.ComboSatz->currentIndex(), 0);
    // Every sign of "Alle" that the font can show, in code order; the codes
    // without a sign (DEL and the five Windows-1252 leaves unassigned) are left out.
    const QString all = SpecialCharactersOf(SpecialCharacterSets()[0]);
    QString shown;
    // mid(1) drops the blank that stands before the character in each item.
    for (int i = 0; i < picker.Liste->count(); ++i)
        shown += picker.Liste->item(i)->text().mid(1);
    QString drawable = all;
    // Six of the 162 characters go, which leaves 156 items to expect.
    for (QChar c : {QChar(0x7F), QChar(0x81), QChar(0x8D), QChar(0x8F), QChar(0x90), QChar(0x9D)})
        drawable.remove(c);
    EXPECT_EQ(shown, drawable);
    // Two blanks: the leading one of every item and the blank character itself.
    EXPECT_EQ(picker.Liste->item(0)->text(), "  ");
    EXPECT_EQ(picker.Liste->item(1)->text(), " !");
    EXPECT_EQ(picker.Liste->currentRow(), 0);
    EXPECT_EQ(picker.Text->Text(), "");

    picker.befKopieren_Click();
    EXPECT_EQ(picker.Text->Text(), " ") << "the first item of Alle is the blank";

    picker.show();
    // Changing the set keeps the text composed so far, so ä lands behind the blank taken from
    // "Alle".
    choose(picker, "Deutsch", u'ä');
    EXPECT_EQ(picker.Liste->count(), 7);
    EXPECT_EQ(picker.Text->Text(), " ä");
    // Space and Enter take the selected character, keep the selection and the window.
    press(picker.Liste, Qt::Key_Space, " ");
    press(picker.Liste, Qt::Key_Return, "\r");
    EXPECT_EQ(picker.Text->Text(), " äää");
    EXPECT_EQ(picker.Liste->currentItem()->text(), " ä");
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Text->SelStart(), 4) << "the caret stands at the end";

    // In Qt clearSelection leaves the current item as it is, so both have to be reset to have
    // nothing chosen.
    picker.Liste->clearSelection();
    picker.Liste->setCurrentItem(nullptr);
    picker.befKopieren_Click();
    EXPECT_EQ(picker.Text->Text(), " äää") << "nothing selected, nothing taken";

    picker.Text->setText("typed ½");
    picker.befOk_Click();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.Text->Text(), "typed ½") << "what the box holds is the result";
}

TEST_F(SpecialCharactersTest, CancelEscAndTheCloseBoxLeaveAnEmptyText) {
    const std::function<void(Sonderzeichen&)> ways[] = {
        [](Sonderzeichen& p) { p.BefAbbruch->click(); },
        [](Sonderzeichen& p) { press(&p, Qt::Key_Escape, "\x1b"); },
        [](Sonderzeichen& p) {
            // A new QCloseEvent counts as accepted, so finding it refused proves that the form's
            // own handler did it.
            QCloseEvent close;
            QCoreApplication::sendEvent(&p, &close);
            EXPECT_FALSE(close.isAccepted()) << "the form only hides; the caller unloads it";
        },
        [](Sonderzeichen& p) {
            // Emptying the box and confirming ends with the same text as cancelling, so the text
            // alone does not tell the two apart.
            p.BefLöschen->click();
            p.befOk->click();
        },
    };
    for (const auto& way : ways) {
        Sonderzeichen picker;
        picker.show();
        choose(picker, "Zeichen", u'€');
        // Without a text to lose, the empty box at the end would prove nothing.
        ASSERT_EQ(picker.Text->Text(), "€");
        way(picker);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(picker.Text->Text(), "");
    }
}

TEST_F(SpecialCharactersTest, TheMenuCommandInsertsIntoTheLastFieldAndJoinsTheRecord) {
    AddressWindow& main = addressWindow();
    RecordList& list = main.Liste();
    // Every one of the 36 fields starts as "x", so a field that the joining changes can be told
    // from one it left alone.
    list.setItems({QStringLiteral("x\t").repeated(36)});
    list.setListIndex(0);

    // No field box had the focus yet: the user is asked to choose one first.
    ActiveFieldValid = 0;
    setModalHandler([](QWidget*) -> int {
        ADD_FAILURE() << "no picker without a field";
        return 0;
    });
    scriptedDialogs().answer(vbOK);
    mnuSonderzeichenEinfg_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "Sonderzeichen einfügen");
    EXPECT_EQ(scriptedDialogs().last().text,
              "Wählen Sie bitte zuerst das Feld aus, ein welches Sonderzeichen eingefügt werden sollen.");
    EXPECT_EQ(scriptedDialogs().last().style, int(vbInformation));

    ActiveFieldValid = -1;
    ActiveFieldIndex = 5;
    main.Feld(5).setText("Mnchen");
    // The caret stands behind the M with nothing selected, so the ü goes between "M" and "nchen".
    main.Feld(5).setSelStart(1);
    main.Feld(5).setSelLength(0);
    insertsGerman(u'ü');
    mnuSonderzeichenEinfg_Click();
    EXPECT_EQ(main.Feld(5).Text(), "München");
    EXPECT_EQ(list.List(0).section(u'\t', 5, 5), "München") << "the record holds it";
    // Only the change from "x" is checked, which keeps the test independent of the day it runs on.
    EXPECT_NE(list.List(0).section(u'\t', 16, 16), "x") << "joined with today's date";

    // In place of a selection.
    main.Feld(1).setText("Strasse");
    // Start 4 and length 2 cover the "ss": "Stra" and "e" remain on either side of the ß.
    main.Feld(1).setSelStart(4);
    main.Feld(1).setSelLength(2);
    ActiveFieldIndex = 1;
    insertsGerman(u'ß');
    mnuSonderzeichenEinfg_Click();
    EXPECT_EQ(main.Feld(1).Text(), "Straße");
    EXPECT_EQ(list.List(0).section(u'\t', 1, 1), "Straße");

    // Cancelled, or a locked box: nothing changes.
    const QString line = list.List(0);
    // Each round has a single reason to change nothing: first an unlocked box with the picker
    // cancelled, then a locked box with the picker confirmed.
    for (bool locked : {false, true}) {
        main.Feld(1).setLocked(locked);
        setModalHandler([locked](QWidget* form) {
            auto& picker = *static_cast<Sonderzeichen*>(form);
            // The picker holds a text in both rounds, so an empty result cannot be what keeps the
            // locked box unchanged.
            picker.Text->setText("€");
            if (locked)
                picker.befOk_Click();
            else
                picker.BefAbbruch_Click();
            return 1;
        });
        mnuSonderzeichenEinfg_Click();
        EXPECT_EQ(main.Feld(1).Text(), "Straße");
        EXPECT_EQ(list.List(0), line);
    }
}
