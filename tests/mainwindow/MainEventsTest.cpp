// The main window's toolbar, keys, tab pages and clock on the real form,
// with the commands of other subsystems watched through the hooks.
#include "env/ini/Ini.h"
#include "mainwindow/IdleClock.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/MainListView.h"
#include "platform/Clock.h"
#include "platform/Coolbar.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/ListPosition.h"
#include "records/RecordList.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Replaces the window's commands with recorders that write a short text into calls. Tests compare
// the whole list, so an extra, missing or misplaced command shows up as well. The window and the
// global flags outlive a test and are therefore set anew each time.
class MainEvents : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        MainHooksReset();
        MainHooks& h = mainHooks();
        h.browse = [this](int d, int m) { calls << QStringLiteral("browse %1 %2").arg(d).arg(m); };
        h.menuTrigger = [this](const QString& n) { calls << n; };
        h.menuTriggerIndexed = [this](const QString& n, int i) {
            calls << QStringLiteral("%1(%2)").arg(n).arg(i);
        };
        h.menuPopup = [this](const QString& n, const QPoint&) { calls << QStringLiteral("popup ") + n; };
        // Just notes the request and returns, so for the window this looks like an end that came
        // back, and the test can go on.
        h.programEnd = [this](bool save) {
            calls << (save ? QStringLiteral("save+end") : QStringLiteral("end"));
        };
        h.recordShow = [this] { calls << QStringLiteral("show"); };
        main().Liste().setItems({});
        ReadOnlyMode = 0;
        DataModified = 0;
        SelectionRunning = 0;
    }
    void TearDown() override {
        // The recorders point to this fixture and must be gone before it is destroyed.
        MainHooksReset();
        // The end button hides the bar of the shared window; the next test needs it again.
        main().Form().coolbar->setVisible(true);
        VerzalenTest::TearDown();
    }
    static Main& main() { return Main::instance(); }
    // Fills the list with n short records, Name0 to Name(n-1), and marks the given rows, which
    // must be below n.
    void fill(int n, std::initializer_list<int> marked = {}) {
        QStringList items;
        for (int i = 0; i < n; ++i)
            items << QStringLiteral("R\tName%1\t").arg(i);
        main().Liste().setItems(items);
        for (int m : marked)
            main().Liste().setSelected(m, true);
        // Drops whatever the filling and marking recorded, so a test starts with an empty list of
        // calls. Tests also use fill for this in their middle.
        calls.clear();
    }
    QStringList calls;
};

} // namespace

TEST_F(MainEvents, NavigationButtonsMoveOverMarkedRowsOnlyWithTwoOrMore) {
    fill(5, {1});
    main().Coolbar_ButtonClick(QStringLiteral("btnGoFwd"), 1, 0);
    main().Coolbar_ButtonClick(QStringLiteral("btnGoFst"), 1, 0);
    // The first number is the move: 1 forward, -2 to the first, 2 to the last. The second is 0 for
    // all rows and becomes 1 as soon as two rows are marked; a single mark is just the current
    // address.
    EXPECT_EQ(calls, (QStringList{"browse 1 0", "browse -2 0"}));
    fill(5, {1, 3});
    main().Coolbar_ButtonClick(QStringLiteral("btnGoFwd"), 1, 0);
    main().Coolbar_ButtonClick(QStringLiteral("btnGoLst"), 1, 0);
    EXPECT_EQ(calls, (QStringList{"browse 1 1", "browse 2 1"}));
}

TEST_F(MainEvents, ButtonsAndDropDownsRunTheirCommands) {
    // The second argument is the mouse button: 1 left, 2 right, 4 middle.
    main().Coolbar_ButtonClick(QStringLiteral("btnOpen"), 2, 0); // no right-click command
    main().Coolbar_ButtonClick(QStringLiteral("btnSave"), 4, 0); // middle: only the log line
    main().Coolbar_ButtonClick(QStringLiteral("btnSortABC"), 1, 0);
    main().Coolbar_ButtonClick(QStringLiteral("btnSortABC"), 2, 0);
    main().Coolbar_ButtonMenuClick(QStringLiteral("btnSortAuswahl"));
    main().Coolbar_ButtonMenuClick(QStringLiteral("btnSortChronoErstellt"));
    main().Coolbar_ButtonClick(QStringLiteral("btnAdrNew"), 1, 0);
    main().Coolbar_ButtonMenuClick(QStringLiteral("btnZoomBem"));
    // Eight calls but six entries, since the first two clicks run no command. A right click on
    // btnSortABC opens the same menu as the drop-down btnSortAuswahl.
    EXPECT_EQ(calls, (QStringList{"mnuSort(0)", "popup PulSort", "popup PulSort", "mnuSort(15)",
                                  "mnuAdrAnlegen", "mnuZoom"}));
}

TEST_F(MainEvents, EndButtonHidesTheBarAndSavesOnlyWithWriteAccess) {
    main().Coolbar_ButtonClick(QStringLiteral("btnEnde"), 1, 0);
    // isVisibleTo asks whether the bar would show if the window did, so the window itself need not
    // be open.
    EXPECT_FALSE(main().Form().coolbar->isVisibleTo(&main()));
    // -1 means yes in these flags. With read-only use the same button asks for the end without
    // saving.
    ReadOnlyMode = -1;
    main().Coolbar_ButtonClick(QStringLiteral("btnEnde"), 1, 0);
    EXPECT_EQ(calls, (QStringList{"save+end", "end"}));
}

TEST_F(MainEvents, RightClickOnAButtonReachesTheWindow) {
    main().Show();
    // Showing the window may run commands of its own; they are not part of this check.
    calls.clear();
    QToolButton* search = main().Form().coolbar->Button(QStringLiteral("btnSearch"));
    ASSERT_TRUE(search);
    QTest::mouseClick(search, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(search, Qt::LeftButton, {}, QPoint(5, 5));
    // The two clicks hit the same button and spot, so the different commands come from the mouse
    // button alone.
    EXPECT_EQ(calls, (QStringList{"mnuSel", "mnuSuchenText"}));
}

TEST_F(MainEvents, PageKeysInTheListMoveExactlyOneAddress) {
    main().Show();
    // Two marked rows, so the page key must move among marked rows and give 1 as second number;
    // the list filled anew without marks gives 0.
    fill(5, {0, 2});
    main().Form().listeView->setFocus();
    calls.clear();
    QTest::keyClick(main().Form().listeView, Qt::Key_PageDown);
    EXPECT_EQ(calls, (QStringList{"browse 1 1"}));
    fill(5);
    QTest::keyClick(main().Form().listeView, Qt::Key_PageUp);
    EXPECT_EQ(calls, (QStringList{"browse -1 0"}));
}

TEST_F(MainEvents, CtrlAltBOpensTheDocumentManagerAndKeysAreRemembered) {
    // 66 is the key code of B. The second argument adds up 1 for Shift, 2 for Ctrl and 4 for Alt,
    // so 6 is Ctrl+Alt and 7 has Shift too. The handler sets the code to 0 when it has used the
    // key and leaves it alone otherwise.
    int code = 66;
    main().Form_KeyUp(code, 6);
    EXPECT_EQ(code, 0);
    code = 66;
    main().Form_KeyUp(code, 7); // with Shift as well: nothing
    EXPECT_EQ(code, 66);
    EXPECT_EQ(calls, (QStringList{"mnuDocSuchen"}));

    main().Show();
    main().Feld(1).editor()->setFocus();
    QTest::keyClick(main().Feld(1).editor(), Qt::Key_Escape);
    EXPECT_EQ(LastKeyAscii, 27);
    QTest::keyClick(main().Feld(1).editor(), Qt::Key_A);
    // The character is remembered, not the key: 97 is a small "a", while the key code of A is 65.
    EXPECT_EQ(LastKeyAscii, 97);
}

TEST_F(MainEvents, ListClickShowsTheRecordUnlessASelectionRuns) {
    fill(3);
    main().Liste().setListIndex(1);
    // While this flag is set, a change of the current row must not show the record; so two changes
    // give one "show".
    SelectionRunning = -1;
    main().Liste().setListIndex(2);
    SelectionRunning = 0;
    EXPECT_EQ(calls, (QStringList{"show"}));
}

TEST_F(MainEvents, TabPagesShowTheirFields) {
    // The payment format with a BIC, whose bank page shows all three fields.
    setClock([] { return QDateTime(QDate(2016, 1, 31), QTime(12, 0)); });
    main().Show();
    main().Tab1().setCurrentIndex(2);
    // The click handler is called directly after the page change, so the check does not depend on
    // a signal.
    main().Tab1_Click(0);
    for (int i : {17, 18, 19}) {
        EXPECT_TRUE(main().Feld(i).isVisibleTo(&main())) << i;
        EXPECT_TRUE(main().Bezeichnung1(i).isVisibleTo(&main())) << i;
    }
    // Fields that do not belong to the bank page have to be hidden while it is in front.
    for (int i : {11, 15, 16, 20, 27, 32})
        EXPECT_FALSE(main().Feld(i).isVisibleTo(&main())) << i;
    EXPECT_FALSE(main().Bezeichnung1(11).isVisibleTo(&main()));
    main().Tab1().setCurrentIndex(0);
    EXPECT_TRUE(main().Feld(11).isVisibleTo(&main()));
    // Field 11 shows on the first page but its caption does not, there as well as on the bank
    // page.
    EXPECT_FALSE(main().Bezeichnung1(11).isVisibleTo(&main()));
}

TEST_F(MainEvents, ClockWritesPanelsAndHistory) {
    setClock([] { return QDateTime(QDate(2025, 1, 2), QTime(8, 5)); });
    main().ListeLast().setItems({});
    // The text of this field is what the clock puts into the history list.
    main().Feld(23).setText(QStringLiteral("42"));
    DataModified = -1;
    // Four ticks with the same address must leave one history entry, not four.
    for (int i = 0; i < 4; ++i)
        main().ZeitTimeOut_Timer();
    StatusBarPanels& bar = main().StatusBar();
    EXPECT_EQ(bar.panel(QStringLiteral("Datum")).text(), QStringLiteral(" 02.01.2025 "));
    EXPECT_EQ(bar.panel(QStringLiteral("Zeit")).text(), QStringLiteral(" 08:05 "));
    EXPECT_EQ(bar.panel(QStringLiteral("Unsaved")).text(), QStringLiteral(" * "));
    EXPECT_EQ(bar.panel(QStringLiteral("Unsaved")).toolTipText(), QStringLiteral("Daten nicht gespeichert"));
    ASSERT_EQ(main().ListeLast().ListCount(), 1);
    EXPECT_EQ(main().ListeLast().List(0), QStringLiteral("42"));
    EXPECT_EQ(main().ListeLast().ListIndex(), 0);
}

TEST_F(MainEvents, IdleTimeOutEndsAndTypingResetsTheCount) {
    main().Feld(23).setText(QString());
    idleState().IdleLimitMinutes = 1;
    // Just below the limit of one minute, so a single tick has to carry the count over it.
    idleState().IdleMinutes = 0.99f;
    main().ZeitTimeOut_Timer();
    EXPECT_EQ(calls, (QStringList{"save+end"}));
    EXPECT_EQ(idleState().IdleMinutes, 0); // the end came back (a failed save): counting starts again
    idleState().IdleMinutes = 0.5f;
    // Changing the text of a field counts as activity and sets the count back to 0.
    main().Feld(3).setText(QStringLiteral("x"));
    EXPECT_EQ(idleState().IdleMinutes, 0);
    ReadOnlyMode = -1;
    idleState().IdleMinutes = 1;
    main().ZeitTimeOut_Timer();
    EXPECT_EQ(calls.last(), QStringLiteral("end"));
    // The limit is global and would otherwise go on counting in later tests.
    idleState().IdleLimitMinutes = 0;
}

TEST_F(MainEvents, RememberedPositionPerUserAndFile) {
    // The user name is the family INI's, as the identity reads it.
    const auto userSet = [](const char* name) {
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QString::fromUtf8(name));
    };
    userSet("Kasse");
    DataFilePath = dir() + QStringLiteral("/Kunden.dat");
    fill(120);
    ListPositionRestore(); // first opening: the first address
    EXPECT_EQ(main().Liste().ListIndex(), 0);
    main().Liste().setListIndex(7);
    ListPositionSave();
    // The key is built from the user name and the file name without extension, so each pair of
    // user and file has its own place.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("User_Kasse_Kunden_Pos"), {}),
              QStringLiteral("7"));
    userSet("Büro");
    main().Liste().setListIndex(3);
    ListPositionSave();
    userSet("Kasse");
    // Rows 2 and 5 are marked to show that restoring clears old marks: row 7 alone is selected
    // afterwards.
    fill(120, {2, 5});
    ListPositionRestore();
    EXPECT_EQ(main().Liste().ListIndex(), 7);
    EXPECT_EQ(main().Liste().SelCount(), 1);
    EXPECT_TRUE(main().Liste().Selected(7));
    userSet("Büro");
    ListPositionRestore();
    EXPECT_EQ(main().Liste().ListIndex(), 3);
    // Read-only use never changes the remembered place.
    ReadOnlyMode = -1;
    main().Liste().setListIndex(9);
    ListPositionSave();
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("User_Büro_Kunden_Pos"), {}), QStringLiteral("3"));
    ReadOnlyMode = 0;
    // A place beyond the end, as after many deletions, falls back to the last row: 500 with 120
    // records gives 119. An empty list gives -1, no row at all.
    IniWrite(QString(), QString(), QStringLiteral("User_Büro_Kunden_Pos"), QStringLiteral("500"));
    ListPositionRestore();
    EXPECT_EQ(main().Liste().ListIndex(), 119);
    fill(0);
    ListPositionRestore();
    EXPECT_EQ(main().Liste().ListIndex(), -1);
    // The path is global and must not lead later tests to this test's folder.
    DataFilePath.clear();
}

TEST_F(MainEvents, SearchBoxSelectsTheFirstMatchingAddress) {
    fill(4, {0});
    main().Liste().setList(2, QStringLiteral("R\tSchäfer\tJürgen\t"));
    // Takes the recorders out; from here on the test looks at the list and not at calls.
    MainHooksReset();
    // Differs from "Schäfer" in the case of its letters, the umlaut included. Calling the timer
    // handler directly saves the wait for the timer.
    main().Form().txtSuche->setText(QStringLiteral("schäFER"));
    main().zeitSuche_Timer();
    EXPECT_EQ(main().Liste().ListIndex(), 2);
    // Row 0 was marked before, so a count of 1 shows that the mark moved instead of being added
    // to.
    EXPECT_EQ(main().Liste().SelCount(), 1);
    EXPECT_TRUE(main().Liste().Selected(2));
    main().Liste().setList(3, QStringLiteral("R\tMüller-Lüdenscheidt\t"));
    // With the box ticked, "müller lüden" finds "Müller-Lüdenscheidt" although a hyphen stands
    // where the search text has a blank.
    main().Form().checkSuche->setChecked(true);
    main().Form().txtSuche->setText(QStringLiteral("müller lüden"));
    main().zeitSuche_Timer();
    EXPECT_EQ(main().Liste().ListIndex(), 3);
    main().Form().checkSuche->setChecked(false);
    main().Form().txtSuche->setText(QStringLiteral("nirgends"));
    main().zeitSuche_Timer();
    EXPECT_EQ(main().Liste().ListIndex(), 3); // nothing found: the list stays
}

TEST_F(MainEvents, MinimisingGoesToTheTrayOnlyWhenAskedFor) {
    int trayStarts = 0;
    mainHooks().trayStart = [&trayStarts] { ++trayStarts; };
    main().Show();
    main().showMaximized();
    QCoreApplication::processEvents();
    // The setting is changed between two calls of the same handler, so it has to take effect
    // without a restart.
    IniWrite(QString(), QString(), QStringLiteral("Min2Tray"), QStringLiteral("0"));
    main().showMinimized();
    QCoreApplication::processEvents();
    main().Form_Resize();
    EXPECT_EQ(trayStarts, 0);
    IniWrite(QString(), QString(), QStringLiteral("Min2Tray"), QStringLiteral("1"));
    main().Form_Resize();
    // At least one start is asked for, not an exact number.
    EXPECT_GE(trayStarts, 1);
    // Switched off before the window is brought back, so that this resize does not meet the tray
    // setting.
    IniWrite(QString(), QString(), QStringLiteral("Min2Tray"), QStringLiteral("0"));
    main().showNormal();
    QCoreApplication::processEvents();
}
