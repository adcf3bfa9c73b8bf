/*
 * Drives the pick dialog the way its callers and users do: fill the list, set the mode, show it,
 * click, then accept or cancel and read the list afterwards. The choice lives in the dialog's
 * list, so the tests look at ListIndex and the selected rows after it has been hidden. One
 * instance is shared through auswahl() until AuswahlUnload, so mode and entries carry over from
 * one use to the next unless accepting or the caller resets them. The last two tests check the
 * size and layout arithmetic without a window.
 */
#include "services/Auswahl.h"
#include "platform/Modal.h"
#include "services/AuswahlRules.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class AuswahlTest : public VerzalenTest {
protected:
    // The dialog outlives a test's own variables, so it is unloaded here; otherwise its mode,
    // entries and info text would reach the next test.
    void TearDown() override {
        setModalHandler({});
        AuswahlUnload();
        VerzalenTest::TearDown();
    }
    // The dialog filled as a caller fills it, on screen so that clicks reach it.
    Auswahl& filled(const QStringList& entries) {
        // The mode is left as it is: a test that wants several choices sets CheckSingle itself.
        Auswahl& a = auswahl();
        a.Liste().Clear();
        for (const QString& e : entries)
            a.Liste().AddItem(e);
        a.show();
        return a;
    }
    // The row counts in the sorted list, not in the order of adding. The event goes to the
    // viewport because visualItemRect gives viewport coordinates.
    static void click(Auswahl& a, int row, Qt::MouseButton button = Qt::LeftButton) {
        const QRect r = a.ListeWidget->visualItemRect(a.ListeWidget->item(row));
        QTest::mouseClick(a.ListeWidget->viewport(), button, {}, r.center());
    }
    // Reads the selection flags, which can differ from ListIndex: with several choices an entry
    // may be current without being selected.
    static QList<int> selected(Auswahl& a) {
        QList<int> rows;
        for (int i = 0; i < a.Liste().ListCount(); ++i)
            if (a.Liste().Selected(i)) rows << i;
        return rows;
    }
    static QStringList entries(Auswahl& a) {
        QStringList texts;
        for (int i = 0; i < a.Liste().ListCount(); ++i)
            texts << a.Liste().List(i);
        return texts;
    }
};

} // namespace

TEST_F(AuswahlTest, KeepsEntriesSortedIgnoringCase) {
    // "Ärger" belongs with the A entries, before "b", and not behind "c" where its character code
    // would put it.
    Auswahl& a = filled({"b", "A", "c", "Ärger", "a"});
    EXPECT_EQ(entries(a), (QStringList{"A", "a", "Ärger", "b", "c"}));
}

TEST_F(AuswahlTest, AcceptAndCancelCutEntriesAtTheirTab) {
    for (bool cancel : {false, true}) {
        Auswahl& a = filled({"Meier\tBremen", "Albers\tKiel"});
        EXPECT_FALSE(a.befOk->isEnabled()); // disabled whenever shown
        // Row 1 is Meier, as Albers sorts first.
        click(a, 1);
        EXPECT_TRUE(a.befOk->isEnabled());
        cancel ? a.BefAbbruch_Click() : a.befOk_Click();
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(entries(a), (QStringList{"Albers", "Meier"}));
        // Cancelling is visible to the caller only as ListIndex -1 with nothing selected; the
        // entries stay, cut at the tab like after accepting.
        EXPECT_EQ(a.Liste().ListIndex(), cancel ? -1 : 1);
        EXPECT_EQ(selected(a), cancel ? QList<int>{} : QList<int>{1});
        EXPECT_FALSE(a.befOk->isEnabled());
    }
}

TEST_F(AuswahlTest, SingleChoiceKeepsOneMultipleToggles) {
    Auswahl& a = filled({"eins", "zwei", "drei"});
    click(a, 0);
    click(a, 2);
    EXPECT_EQ(selected(a), QList<int>{2});

    // Accepting ends the first use. The reference stays valid because filled() works on the same
    // dialog again.
    a.befOk_Click();
    filled({"eins", "zwei", "drei"});
    a.CheckSingle->setChecked(false);
    click(a, 1);
    EXPECT_EQ(a.bezInfo->text(), "1 Dokument(e) ausgewählt ...");
    // A second click on the same row takes the choice back, and the count goes down with it.
    click(a, 1);
    EXPECT_EQ(selected(a), QList<int>{});
    EXPECT_EQ(a.bezInfo->text(), "0 Dokument(e) ausgewählt ...");
    click(a, 0);
    click(a, 2);
    EXPECT_EQ(selected(a), (QList<int>{0, 2}));
    a.befOk_Click();
    EXPECT_TRUE(a.CheckSingle->isChecked()); // the next caller gets single choice again
}

// A caller that sets the current entry raises the list's click, as a list
// box does: "Übernehmen" is enabled at once. With several choices the current
// entry only has the focus; what is chosen is what the user clicks.
TEST_F(AuswahlTest, ACallersCurrentEntryIsTheListsClick) {
    for (bool several : {false, true}) {
        Auswahl& a = auswahl();
        a.Liste().Clear();
        for (const char* e : {"eins", "zwei", "drei"})
            a.Liste().AddItem(QString::fromUtf8(e));
        a.CheckSingle->setChecked(!several);
        // Set while the dialog is hidden. The click this raises must outlast show(), which
        // otherwise leaves befOk disabled.
        a.Liste().setListIndex(1);
        a.show();
        EXPECT_TRUE(a.befOk->isEnabled()) << several;
        EXPECT_EQ(a.Liste().ListIndex(), 1);
        EXPECT_EQ(selected(a), several ? QList<int>{} : QList<int>{1});
        EXPECT_EQ(a.bezInfo->text(), several ? "0 Dokument(e) ausgewählt ..." : "");
        click(a, 0);
        EXPECT_EQ(selected(a), QList<int>{0});
        EXPECT_EQ(a.bezInfo->text(), several ? "1 Dokument(e) ausgewählt ..." : "");
        a.befOk_Click();
        EXPECT_EQ(a.Liste().ListIndex(), 0);
        EXPECT_EQ(selected(a), QList<int>{0});
    }
}

// The info line counts the entries chosen in this use, in multiple mode only.
TEST_F(AuswahlTest, InfoLineBelongsToThePresentUse) {
    Auswahl& a = filled({"eins", "zwei", "drei"});
    a.hide();
    // The mode changes while the dialog is hidden, and showing it again starts the count for this
    // use.
    a.CheckSingle->setChecked(false);
    a.show();
    click(a, 0);
    click(a, 2);
    EXPECT_EQ(a.bezInfo->text(), "2 Dokument(e) ausgewählt ...");
    a.befOk_Click();
    filled({"vier", "fünf"});
    EXPECT_EQ(a.bezInfo->text(), "") << "single choice shows no count";
    a.BefAbbruch_Click();
    a.Liste().Clear();
    // Comes before filled(), which shows the dialog: the line has to read "0 Dokument(e)" before
    // the first click.
    a.CheckSingle->setChecked(false);
    filled({"vier", "fünf"});
    EXPECT_EQ(a.bezInfo->text(), "0 Dokument(e) ausgewählt ...");
}

TEST_F(AuswahlTest, DoubleClickChoosesThatEntryAloneAndAccepts) {
    Auswahl& a = filled({"eins", "zwei", "drei"});
    a.CheckSingle->setChecked(false);
    click(a, 0);
    click(a, 2);
    // Rows 0 and 2 are both chosen by now, so row 0 has to be dropped for the double-clicked entry
    // to stand alone.
    emit a.ListeWidget->itemDoubleClicked(a.ListeWidget->item(2));
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(selected(a), QList<int>{2});
    EXPECT_EQ(a.Liste().ListIndex(), 2);
}

TEST_F(AuswahlTest, RightButtonClearsTheChoiceButLeavesOk) {
    Auswahl& a = filled({"eins", "zwei"});
    click(a, 1);
    // The right button goes down on row 0 while row 1 is chosen: row 1 is cleared and row 0 is not
    // selected in its place.
    click(a, 0, Qt::RightButton);
    EXPECT_EQ(a.Liste().ListIndex(), -1);
    EXPECT_EQ(selected(a), QList<int>{});
    EXPECT_TRUE(a.befOk->isEnabled());
    a.befOk_Click();
    EXPECT_EQ(a.Liste().ListIndex(), -1); // the caller sees no choice
}

TEST_F(AuswahlTest, CloseBoxAndEscCancelAndKeepTheDialog) {
    Auswahl& a = filled({"eins"});
    click(a, 0);
    a.close();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.Liste().ListIndex(), -1);
    // Closing only hides the dialog. The caller still reads ListIndex from it afterwards, so the
    // instance has to survive.
    EXPECT_EQ(&auswahl(), &a);
    a.show();
    click(a, 0);
    QTest::keyClick(&a, Qt::Key_Escape);
    EXPECT_EQ(a.Liste().ListIndex(), -1);
}

TEST_F(AuswahlTest, SelectsByPatternIgnoringCase) {
    // The answer is trimmed and put between asterisks, and case is ignored. "me" becomes "*me*"
    // and finds Kamera, Meter and Zimmer, but not Mieter, where an i and an e follow the m.
    // "m?ter" allows one character between m and ter, so only Meter fits. '#' wants a digit, which
    // no entry has.
    const struct {
        const char* answer;
        QList<int> rows; // of Kamera, Meter, Mieter, Zimmer
    } cases[] = {
        {"me", {0, 1, 3}}, {"ME", {0, 1, 3}}, {"**me*", {0, 1, 3}}, {"m?ter", {1}}, {"  mi  ", {2}},
        {"[kz]*", {0, 3}}, {"#", {}},         {"*", {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        Auswahl& a = filled({"Zimmer", "Mieter", "Meter", "Kamera"});
        a.setWindowTitle("Vorlagen");
        scriptedDialogs().answerText(QString::fromUtf8(c.answer));
        a.mnuSel_Click(2);
        EXPECT_EQ(selected(a), c.rows) << c.answer;
        EXPECT_EQ(scriptedDialogs().last().title, "Vorlagen");
        EXPECT_EQ(scriptedDialogs().last().text,
                  "Legen Sie einen Suchbegriff zur Auswahl der Dateien für Vorlagen fest.\r\n\r\n"
                  "Platzhalter wie * und ? sind möglich. Klein-/Großschrift spielt keine Rolle.");
        // Drops what this round recorded, so the next case starts with empty scripts.
        scriptedDialogs().clear();
    }
}

TEST_F(AuswahlTest, UnclosedBracketIsNamedAndSelectsNothing) {
    Auswahl& a = filled({"Meter", "[Kamera"});
    a.setWindowTitle("Vorlagen");
    // Row 0 is "[Kamera". It is selected beforehand so that a refused pattern can be seen to leave
    // the selection alone.
    a.Liste().setSelected(0, true);
    // Two dialogs follow each other: the input box takes "[kam", then the message about the
    // pattern takes the OK.
    scriptedDialogs().answerText("[kam");
    scriptedDialogs().answer(vbOK);
    a.mnuSel_Click(2);
    EXPECT_EQ(scriptedDialogs().last().kind, "MsgBox");
    EXPECT_EQ(scriptedDialogs().last().title, "Vorlagen");
    EXPECT_TRUE(scriptedDialogs().last().text.contains("»*[kam*«"))
        << scriptedDialogs().last().text.toStdString();
    EXPECT_EQ(selected(a), QList<int>{0});
    EXPECT_EQ(entries(a), (QStringList{"[Kamera", "Meter"}));
}

TEST_F(AuswahlTest, NoneAllAndEmptyAnswer) {
    Auswahl& a = filled({"a", "b", "c"});
    // Index 1 selects all, 2 asks for a pattern and 0 selects none. All three rows are selected
    // even though the dialog is in single choice mode.
    a.mnuSel_Click(1);
    EXPECT_EQ(selected(a), (QList<int>{0, 1, 2}));
    // A cancelled question is no empty pattern: the selection stays as it was.
    scriptedDialogs().cancel();
    a.mnuSel_Click(2);
    EXPECT_EQ(selected(a), (QList<int>{0, 1, 2}));
    a.mnuSel_Click(0);
    EXPECT_EQ(selected(a), QList<int>{});
}

TEST_F(AuswahlTest, CopiesAllEntriesEachWithLineEnd) {
    Auswahl& a = filled({"b\tzwei", "a"});
    a.mnuListCpy_Click();
    // The copy follows the sorted order and keeps the tab, which is cut only when the dialog is
    // accepted or cancelled.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\r\nb\tzwei\r\n");
}

TEST_F(AuswahlTest, LoadHidesTheFileMenuAndEmptiesInfo) {
    Auswahl& a = auswahl();
    // Menu and info text are put into the wrong state first, so that Form_Load has something to
    // undo.
    a.mnuDateiX->setVisible(true);
    a.bezInfo->setText("x");
    a.Form_Load();
    EXPECT_FALSE(a.mnuDateiX->isVisible());
    EXPECT_EQ(a.bezInfo->text(), "");
    EXPECT_EQ(a.bezHiddenInfo->text(), "Label1");
}

TEST_F(AuswahlTest, ShownModallyTheCallerReadsTheChoice) {
    Auswahl& a = auswahl();
    a.Liste().Clear();
    a.setWindowTitle("Ort-Auswahl");
    for (const char* e : {"Kiel", "Bremen\t28195", "Aurich"})
        a.Liste().AddItem(QString::fromUtf8(e));
    a.TimerSize.start();
    // Runs in place of the modal loop and does what the user would do; showModal returns when it
    // does.
    setModalHandler([](QWidget* form) {
        auto* d = static_cast<Auswahl*>(form);
        EXPECT_EQ(d->windowTitle(), "Ort-Auswahl");
        // Called by hand because no event loop runs here. The timer fires for one sizing only and
        // has to stop itself.
        d->TimerSize_Timer();
        EXPECT_FALSE(d->TimerSize.isActive());
        // Sorted, the entries are Aurich, Bremen and Kiel, so row 1 is Bremen; befOk_Click then
        // cuts "\t28195".
        d->Liste().setListIndex(1);
        d->Liste_Click();
        d->befOk_Click();
        return 1;
    });
    showModal(&a);
    ASSERT_EQ(a.Liste().ListIndex(), 1);
    EXPECT_EQ(a.Liste().List(a.Liste().ListIndex()), "Bremen");
}

TEST(AuswahlRules, SizeFitsEntriesWithinLimits) {
    // Height is (entries + 2) × 30 + 1545 and width is the widest entry + 2 × 120, each kept
    // within its limits. 500 entries would need 502 × 30 + 1545 = 16605 and are capped at 14000; 2
    // entries need 1665 and are raised to 5000.
    const struct {
        int entries;
        double widest;
        QSize size;
    } cases[] = {
        {2, 600, {5000, 5000}},      // the minimum
        {500, 600, {5000, 14000}},   // screen height 15466 − 1466
        {100, 20000, {11000, 5000}}, // widest capped; 102 × 30 + 1545 < 5000
        {200, 6000, {6240, 7605}},   // 202 × 30 + 1545, 6000 + 240
    };
    for (const auto& c : cases) {
        AuswahlContent content{c.entries, 30, c.widest, 120, 15466};
        EXPECT_EQ(AuswahlContentSize(content), c.size) << c.entries;
    }
    // On a screen lower than the minimum the minimum still wins.
    EXPECT_EQ(AuswahlContentSize({500, 30, 100, 120, 3000}), QSize(5000, 5000));
}

TEST(AuswahlRules, LayoutFollowsTheInnerArea) {
    const AuswahlPlaces design{
        {120, 120, 4755, 3015}, {120, 3255, 1215, 375}, {3660, 3255, 1215, 375}, {1575, 3375, 1845, 255}};
    // With a margin of 120 the list is 8000 − 240 = 7760 wide and 5265 high. It ends at 5385, one
    // margin above the buttons at 5505. The info line begins at 1575 and is 7760 − 2430 − 480 =
    // 4850 wide, which keeps it between the two buttons.
    const AuswahlPlaces p = AuswahlLayout(design, 8000, 6000);
    EXPECT_EQ(p.liste, QRect(120, 120, 7760, 6000 - 375 - 120 - 120 - 120));
    EXPECT_EQ(p.befOk, QRect(120, 6000 - 375 - 120, 1215, 375));
    EXPECT_EQ(p.befAbbruch, QRect(8000 - 120 - 1215, p.befOk.top(), 1215, 375));
    EXPECT_EQ(p.bezInfo.left(), 3 * 120 + 1215);
    EXPECT_EQ(p.bezInfo.width(), 7760 - 2 * 1215 - 4 * 120);
    EXPECT_EQ(p.bezInfo.bottom(), p.befOk.bottom());
    // Too small: nothing moves.
    const AuswahlPlaces same = AuswahlLayout(design, 2800, 1800);
    EXPECT_EQ(same.liste, design.liste);
    EXPECT_EQ(same.befAbbruch, design.befAbbruch);
}
