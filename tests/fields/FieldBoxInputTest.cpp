// The double-click choice between list and action, drops of text, files and
// pictures on the boxes, and the field commands of the context menu through
// the real clipboard; a cut of nothing dates nothing, and the forwarding
// entries are choosable exactly when their command is connected.
#include "fields/FieldBoxInput.h"
#include "fields/FieldMenuCommands.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace {

// The window starts with one record whose values also stand in the boxes. The tests run the drop
// and menu functions on a box and then compare both places: box() gives what the user sees,
// stored() what reached the record line.
class FieldBoxInputTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ReadOnlyMode = 0;
        AddressWindow& w = addressWindow();
        w.Liste().Clear();
        // The change date lies in the past, so a command that dates the record is noticed by a
        // different value in field 16.
        w.Liste().AddItem(recordlines::make({{1, "Meier"}, {5, "Köln"}, {16, "11.12.2023"}, {23, "1"}}));
        w.Liste().setListIndex(0);
        for (int i = 0; i < FieldCount; ++i)
            w.Feld(i).setText(RecordLineSplit(w.Liste().List(0))[i]);
        // Reset after the boxes are filled, so that nothing this filling sets is taken for a
        // change made by the test.
        DataModified = 0;
        FieldBoxesEdited = 0;
    }
    void TearDown() override {
        for (int i = 0; i < FieldCount; ++i)
            addressWindow().Feld(i).setText(QString());
        addressWindow().Liste().Clear();
        // The menu commands act on the field named by this global, so it must not point to a box
        // in the next test.
        PopupFieldIndex = -1;
        DataModified = 0;
        VerzalenTest::TearDown();
    }
    static TextBox& box(int field) { return addressWindow().Feld(field); }
    static QString stored(int field) { return RecordLineSplit(addressWindow().Liste().List(0))[field]; }

private:
    FolderRedirect m_folders;
};

} // namespace

// Choice 0 is the list and 1 the action. Mode 0 starts with the list, mode 1 with the action, and
// mode 2 takes the action if the box has usable text: blanks do not count, nor does an e-mail
// without @. Shift swaps the choice in these three modes. Modes such as 5 or -1 give the list, and
// there Shift changes nothing.
TEST_F(FieldBoxInputTest, DoubleClickModesChooseListOrAction) {
    const struct {
        const char* mode;
        int field;
        const char* text;
        bool shift;
        int choice;
    } cases[] = {
        {"0", FieldPhone, "", false, 0},      {"0", FieldPhone, "", true, 1},
        {"1", FieldPhone, "", false, 1},      {"1", FieldPhone, "", true, 0},
        {"2", FieldPhone, "", false, 0},      {"2", FieldPhone, "  ", false, 0},
        {"2", FieldPhone, "030", false, 1},   {"2", FieldPhone, "030", true, 0},
        {"2", FieldPhone, "", true, 1},       {"5", FieldPhone, "030", false, 0},
        {"5", FieldPhone, "030", true, 0},    {"", FieldPhone, "030", false, 0},
        {"2", FieldEmail, "keine", false, 0}, {"2", FieldEmail, "a@b.de", false, 1},
        {"-1", FieldPhone, "", true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DblClickChoice(c.field, QString::fromUtf8(c.text), QString::fromUtf8(c.mode), c.shift),
                  c.choice)
            << c.mode << " " << c.text << " " << c.shift;
}

TEST_F(FieldBoxInputTest, DropsOfTextFilesAndPictures) {
    box(FieldRemarks).setText(QStringLiteral("ab"));
    // The caret stands between a and b, so the result shows text kept on both sides of the dropped
    // files.
    box(FieldRemarks).setSelStart(1);
    Feld_OLEDragDrop(FieldRemarks, {{}, {"/a/x.txt", "/a/y z.pdf", "/b/c.doc"}}, 0);
    EXPECT_EQ(box(FieldRemarks).Text(), "a\r\n\"/a/x.txt\"\r\n\"/a/y z.pdf\"\r\n\"/b/c.doc\"\r\nb")
        << "a line break and each file quoted on its own line; only blanks are trimmed";

    // A JPG goes to the photo box whichever box it is dropped on, and the extension may be in
    // capitals. The surname under the drop stays as it was.
    Feld_OLEDragDrop(FieldLastName, {{}, {"/bilder/Foto.JPG"}}, 0);
    EXPECT_EQ(box(FieldPhoto).Text(), "/bilder/Foto.JPG");
    EXPECT_EQ(box(FieldLastName).Text(), "Meier");
    EXPECT_EQ(stored(FieldPhoto), "/bilder/Foto.JPG");
    // A picture of another type and a file without an extension change neither the photo nor the
    // box they fall on.
    for (const char* f : {"/bilder/Foto.png", "/bilder/ohne"}) {
        Feld_OLEDragDrop(FieldStreet, {{}, {QString::fromUtf8(f)}}, 0);
        EXPECT_EQ(box(FieldPhoto).Text(), "/bilder/Foto.JPG") << f;
        EXPECT_EQ(box(FieldStreet).Text(), "") << f;
    }

    // "Köln" has four letters, so this is its end.
    box(FieldTown).setSelStart(4);
    // The outer blanks go, while the line break and the tab become one blank each. No blank is
    // added towards the existing text, hence "KölnBad".
    Feld_OLEDragDrop(FieldTown, {QStringLiteral(" Bad\r\nHomburg\tv.d.H. "), {}}, 0);
    EXPECT_EQ(box(FieldTown).Text(), "KölnBad Homburg v.d.H.");
    // The inserted text is left selected.
    EXPECT_EQ(box(FieldTown).SelText(), "Bad Homburg v.d.H.");
    Feld_OLEDragDrop(FieldTown, {QStringLiteral("Bonn"), {}}, 1);
    EXPECT_EQ(box(FieldTown).Text(), "Bonn") << "Shift replaces the whole text";

    // File managers often send the paths as text too. The files win, and the text must come out
    // empty or it would be inserted as well.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/a/b.jpg"))});
    files.setText(QStringLiteral("file:///a/b.jpg"));
    const FieldDrop drop = FieldDropOf(files);
    EXPECT_EQ(drop.files, QStringList{"/a/b.jpg"});
    EXPECT_EQ(drop.text, "") << "a drop of files is no drop of text";
}

TEST_F(FieldBoxInputTest, FieldCutCopyPasteThroughTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    PopupFieldIndex = FieldTown;
    box(FieldTown).setSelStart(0);
    box(FieldTown).setSelLength(0);
    clipboard->setText(QStringLiteral("alt"));
    // With nothing selected the cut still empties the clipboard of its "alt", but neither the
    // record's date nor the modified flag may change.
    mnuPopFeldAuschneiden_Click();
    EXPECT_EQ(clipboard->text(), "");
    EXPECT_EQ(stored(FieldChanged), "11.12.2023") << "a cut of nothing dates nothing";
    EXPECT_EQ(DataModified, 0);

    // One character in, two long: "öl" of "Köln". Copying leaves the record alone, whereas the cut
    // that follows leaves "Kn" in the box and in the record.
    box(FieldTown).setSelStart(1);
    box(FieldTown).setSelLength(2);
    mnuPopFeldKopieren_Click();
    EXPECT_EQ(clipboard->text(), "öl");
    EXPECT_EQ(DataModified, 0);
    mnuPopFeldAuschneiden_Click();
    EXPECT_EQ(box(FieldTown).Text(), "Kn");
    EXPECT_EQ(stored(FieldTown), "Kn");
    EXPECT_NE(stored(FieldChanged), "11.12.2023");

    clipboard->setText(QStringLiteral("XY"));
    // The selected n of "Kn" is replaced, giving "KXY". With no selection the next paste inserts
    // at the caret, giving "XYKXY", and an empty clipboard leaves that as it is.
    box(FieldTown).setSelStart(1);
    box(FieldTown).setSelLength(1);
    mnuPopFeldEinfügen_Click();
    EXPECT_EQ(box(FieldTown).Text(), "KXY");
    box(FieldTown).setSelStart(0);
    box(FieldTown).setSelLength(0);
    mnuPopFeldEinfügen_Click();
    EXPECT_EQ(box(FieldTown).Text(), "XYKXY");
    clipboard->clear();
    mnuPopFeldEinfügen_Click();
    EXPECT_EQ(box(FieldTown).Text(), "XYKXY");
}

TEST_F(FieldBoxInputTest, ForwardingEntriesAreChoosableOnceTheirCommandIsConnected) {
    WindowMenu& menu = *addressWindow().menu();
    FieldMenuCommandsRegister(menu);
    // The states are worked out from the commands connected at the time of the call, so this runs
    // once before and once after the handlers are set.
    FieldCommandStatesApply(menu);
    EXPECT_FALSE(menu.enabled(QStringLiteral("mnuAktion"), 140));
    EXPECT_FALSE(menu.enabled(QStringLiteral("mnuPopTeleWahl")));
    int ran = 0;
    menu.setHandler(QStringLiteral("mnuExpVcard"), [&](int) { ++ran; });
    // The different amounts tell the handlers apart in one counter: entries 140 and 120 together
    // give 1 + 10 = 11, and the dialling entry of the popup menu adds 10 more.
    menu.setHandler(QStringLiteral("PulTeleWählen"), [&](int) { ran += 10; });
    FieldCommandStatesApply(menu);
    EXPECT_TRUE(menu.enabled(QStringLiteral("mnuAktion"), 140));
    EXPECT_TRUE(menu.enabled(QStringLiteral("mnuPopTeleWahl")));
    mnuAktion_Click(140);
    mnuAktion_Click(120);
    mnuAktion_Click(55); // no entry: nothing
    EXPECT_EQ(ran, 11);
    menu.trigger(QStringLiteral("mnuPopTeleWahl"));
    EXPECT_EQ(ran, 21);
}
