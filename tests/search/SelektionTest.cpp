#include "search/Selektion.h"
#include "SearchFixture.h"
#include "env/ProgramVersion.h"
#include "platform/Codec.h"
#include "search/SelectionTemplate.h"
#include "support/MenuKeyPress.h"
#include "support/TristateBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

using recordlines::make;

class SelektionTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        fill({make({{1, "Müller"}, {5, "Bremen"}, {14, "m@x"}}),
              make({{1, "Meier"}, {5, "Kiel"}, {14, "k@x.de"}}), make({{1, "Albers"}, {5, "Bremen"}}),
              make({{1, "Berg"}, {5, "Bremerhaven"}, {14, "b x@y.de"}})});
    }
    void TearDown() override {
        SelektionUnload();
        SearchTest::TearDown();
    }
    static QString last() { return DataFolder() + "/Sel_Zuletzt.sel"; }
    static QString fixture(const QString& name) { return testenv::fixture("sel/" + name); }
    static QByteArray withVersion(QByteArray bytes) {
        return bytes.replace("<Version>", ProgramVersion().toLatin1());
    }
};

} // namespace

TEST_F(SelektionTest, ValueTestSelectsAndWritesTheLastRun) {
    MainSel_Click();
    Selektion& s = selektion();
    EXPECT_TRUE(s.isVisible());
    s.txtSuche1[0]->setText("{Ort}=Bremen|");
    EXPECT_TRUE(s.Form_KeyPress(13));
    EXPECT_EQ(marked(), (QList<int>{0, 2}));
    EXPECT_EQ(main->Liste().ListIndex(), 0);
    EXPECT_EQ(status(), "2 Adressen selektiert... 50,0%... ");
    EXPECT_EQ(s.infoText(), "Selektion abgeschlossen");
    s.TimerInfo_Timer();
    EXPECT_EQ(s.infoText(), "2 Adressen selektiert = 50,0%");
    const QByteArray want = withVersion(readBytes(fixture("OrtBremen.sel")));
    EXPECT_EQ(firstDifference(readBytes(last()), want), "");
    EXPECT_EQ(SelectionRunning, 0);
    EXPECT_EQ(PhotoLoadingOff, 0);
}

TEST_F(SelektionTest, TemplateOfTheBremenExampleRoundTrips) {
    SelectionCriteria c;
    c.search[0][0] = "  Bremen";
    c.inhalt[0] = 15;
    c.diverses = "3M";
    const QString path = dir() + "/Bremen.sel";
    SelectionTemplateWrite(path, c);
    EXPECT_EQ(firstDifference(readBytes(path), withVersion(readBytes(fixture("Bremen.sel")))), "");
    c.search[0][0] = "Bremen"; // stored without the leading blanks
    EXPECT_EQ(SelectionTemplateRead(path), c);
}

TEST_F(SelektionTest, OddTemplatesReadWhatTheWindowCanShow) {
    // Out-of-range positions and check values are left cleared; extra keys,
    // sections and a missing [ID] are ignored; numbers with trailing text read by their value.
    const SelectionCriteria c = SelectionTemplateRead(fixture("odd.sel"));
    EXPECT_EQ(c.search[0][0], "Bremen \"Mitte\"\r\nNord");
    EXPECT_EQ(c.search[2][2], "x");
    EXPECT_EQ(c.inhalt, (std::array<int, 3>{36, 0, 0}));
    EXPECT_EQ(c.inhaltOhne, (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(c.reverse, 0);
    EXPECT_EQ(c.keep, 2);
    EXPECT_EQ(c.diverses, "7T");
    EXPECT_EQ(SelectionTemplateRead(dir() + "/fehlt.sel", "2J"), [] {
        SelectionCriteria d;
        d.diverses = "2J";
        return d;
    }());
}

TEST_F(SelektionTest, UnclosedBracketIsNamedAndNothingChanges) {
    main->Liste().setSelected(1, true);
    const int current = main->Liste().ListIndex();
    Selektion& s = selektion();
    s.txtSuche2[1]->setText("[Bre");
    scriptedDialogs().answer(vbOK);
    s.mnuSel_Click(3);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.contains("»*[bre*«"));
    EXPECT_EQ(marked(), QList<int>{1});
    EXPECT_EQ(main->Liste().ListIndex(), current);
    EXPECT_EQ(SelectionRunning, 0);
    EXPECT_EQ(PhotoLoadingOff, 0);
}

TEST_F(SelektionTest, CommandsNoneAllReverse) {
    Selektion& s = selektion();
    main->Liste().setSelected(1, true);
    s.mnuSel_Click(2);
    EXPECT_EQ(marked(), (QList<int>{0, 2, 3}));
    s.mnuSel_Click(2);
    EXPECT_EQ(marked(), QList<int>{1});
    s.mnuSel_Click(1);
    EXPECT_EQ(marked().size(), 4);
    s.mnuSel_Click(0);
    EXPECT_EQ(marked(), QList<int>{});
    s.TimerInfo_Timer();
    EXPECT_EQ(s.infoText(), "0 Adressen selektiert = 0,0%");
    s.mnuSel_Click(77); // no selecting, still the frame
    EXPECT_EQ(status(), "0 Adressen selektiert... 0,0%... ");
    // Every run writes the last run's template, also one that selected nothing.
    EXPECT_TRUE(QFile::exists(last()));
}

TEST_F(SelektionTest, LoadingRestoresTheLastRunAndDropsUnusedEdits) {
    Selektion* s = &selektion();
    s->txtSuche1[0]->setText("Kiel");
    s->txtInhalt[1]->setCurrentIndex(15);
    s->chkSonder[0]->setChecked(true);
    s->mnuSel_Click(3);
    EXPECT_EQ(marked(), (QList<int>{0, 2, 3}));
    s->txtSuche1[0]->setText("nie benutzt");
    MainSel_Click();
    s = &selektion();
    EXPECT_EQ(s->txtSuche1[0]->text(), "Kiel");
    EXPECT_EQ(s->txtSuche1[0]->selectedText(), "Kiel");
    EXPECT_EQ(s->txtInhalt[1]->currentIndex(), 15);
    EXPECT_EQ(s->txtInhalt[1]->count(), 37);
    EXPECT_EQ(s->txtInhalt[1]->itemText(15), "eMail");
    EXPECT_TRUE(s->chkSonder[0]->isChecked());
    EXPECT_EQ(s->txtDiverses[0]->count(), 30);
    EXPECT_EQ(s->bezVorlagenFile->text(), DataFolder() + "/Neue Vorlage.sel");
}

TEST_F(SelektionTest, OpenSelectsAtOnceSaveProposesTheCurrentName) {
    Selektion& s = selektion();
    scriptedDialogs().cancel();
    s.mnuSelOpen_Click();
    EXPECT_EQ(marked(), QList<int>{});
    EXPECT_EQ(scriptedDialogs().last().title, "Vorgabe öffnen");

    scriptedDialogs().answerText(fixture("Bremen.sel"));
    s.mnuSelOpen_Click();
    EXPECT_EQ(s.txtSuche1[0]->text(), "Bremen");
    EXPECT_EQ(marked(), QList<int>{0}); // in Bremen and with an e-mail address
    scriptedDialogs().clear();

    s.mnuSelClr_Click();
    s.txtSuche1[0]->setText("Kiel");
    const QString target = dir() + "/Kiel.sel";
    scriptedDialogs().answerText(target);
    s.mnuSelSave_Click();
    EXPECT_EQ(scriptedDialogs().last().kind, "SaveFile");
    EXPECT_EQ(scriptedDialogs().last().text, DataFolder() + "|Bremen.sel");
    EXPECT_EQ(SelectionTemplateRead(target).search[0][0], "Kiel");
    EXPECT_EQ(s.bezVorlagenFile->text(), target);
}

TEST_F(SelektionTest, CloseBoxAndEscapeHide) {
    MainSel_Click();
    Selektion& s = selektion();
    QCloseEvent close;
    QCoreApplication::sendEvent(&s, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(SelektionLoaded());
    s.show();
    EXPECT_TRUE(s.Form_KeyPress(27));
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(IniRead({}, {}, "SelektionForm_Weite").isEmpty());
}

TEST_F(SelektionTest, JobsRunUnseenAndHide) {
    main->Liste().setSelected(2, true);
    SelektionJobStart("201");
    Selektion& s = selektion();
    EXPECT_FALSE(s.isVisible());
    s.TimerInfo_Timer();
    EXPECT_EQ(marked(), (QList<int>{0, 3}));
    EXPECT_EQ(s.bezAutoJobID->text(), "000");
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(status(), "2 Adressen selektiert... 50,0%... Selektiere ungültige eMail-Adressen");

    fill({make({{17, "DE89370400440532013001"}}), make({{17, "DE89370400440532013000"}, {18, "COBADEFF"}})});
    SelektionJobStart("202");
    selektion().TimerInfo_Timer();
    EXPECT_EQ(marked(), QList<int>{0});
    EXPECT_TRUE(status().endsWith("Selektiere ungültige Kontodaten"));
}

TEST_F(SelektionTest, AuctionJobAsksAndKeepsTheAnswer) {
    setClock([] { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); });
    fill({make({{0, "eBay Verkauf"}, {11, "Erledigt: "}, {15, "26.05.2026"}}),
          make({{0, "eBay Verkauf"}, {11, "Erledigt: 12.05."}, {15, "26.05.2026"}})});
    main->Liste().setSelected(1, true);
    SelektionJobStart("101");
    scriptedDialogs().cancel();
    selektion().TimerInfo_Timer();
    EXPECT_EQ(marked(), QList<int>{1}); // cancelled: nothing changes
    EXPECT_EQ(status(), "1 Adressen selektiert... 50,0%... ");
    EXPECT_EQ(scriptedDialogs().last().text, "Selektiere unerledigte Auktionen bei eBay.\r\n\r\n"
                                             "Wie viele Tage muss die Aktion zurückliegen?");
    EXPECT_EQ(scriptedDialogs().last().title, "Selektiere unerledigte Auktionen bei eBay");

    SelektionJobStart("101");
    scriptedDialogs().answerText("14");
    selektion().TimerInfo_Timer();
    EXPECT_EQ(marked(), QList<int>{0});
    EXPECT_EQ(IniRead({}, {}, "SelEbayAlter"), "14");
    EXPECT_TRUE(status().endsWith("Unerledigte Auktionen bei eBay"));
}

// Grey from a preset stays until the user clicks: then the box is ticked, and
// the run stores it ticked.
TEST_F(SelektionTest, GreyBoxesOfAPresetBecomeTickedByOneClickOrTheSpaceBar) {
    const QByteArray preset = withVersion(readBytes(fixture("OrtBremen.sel")));
    writeBytes(last(), QByteArray(preset).replace("Chk00=0", "Chk00=2").replace("Chk01=0", "Chk01=2"));
    MainSel_Click();
    Selektion& s = selektion();
    EXPECT_EQ(s.chkSonder[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(s.chkSonder[1]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(tristate::boxesClickedFromEachState(s),
              (std::vector<QCheckBox*>{s.chkSonder[0], s.chkSonder[1]}));
    EXPECT_EQ(s.chkSonder[1]->Value(), 2);
    QTest::mouseClick(s.chkSonder[0], Qt::LeftButton);
    s.chkSonder[1]->setFocus();
    QTest::keyClick(s.chkSonder[1], Qt::Key_Space);
    EXPECT_TRUE(s.Form_KeyPress(13));
    EXPECT_EQ(firstDifference(readBytes(last()),
                              QByteArray(preset).replace("Chk00=0", "Chk00=1").replace("Chk01=0", "Chk01=1")),
              "");
}

// With the focus in a search box, Ctrl+A selects every address and Ctrl+U
// reverses the selection (a key a line box claims under X11): the menu's
// keys, and the box keeps its text.
TEST_F(SelektionTest, CtrlAAndCtrlUInASearchBoxAreTheMenusCommands) {
    MainSel_Click();
    Selektion& s = selektion();
    s.txtSuche1[0]->setText("Bremen");
    EXPECT_EQ(menukeys::pressInBox(s, s.txtSuche1[0], s.mnuSel[1], Qt::ControlModifier | Qt::Key_A), 1);
    EXPECT_EQ(marked().size(), 4);
    EXPECT_EQ(menukeys::pressInBox(s, s.txtSuche1[0], s.mnuSel[2], Qt::ControlModifier | Qt::Key_U, true), 1);
    EXPECT_EQ(marked(), QList<int>{});
    EXPECT_EQ(s.txtSuche1[0]->text(), "Bremen");
}
