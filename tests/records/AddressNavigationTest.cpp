#include "records/AddressNavigation.h"
#include "RecordsFixture.h"
#include "env/ini/Ini.h"
#include "records/AddressListUndo.h"
#include "records/FileSettings.h"
#include "records/WindowMenu.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QSignalSpy>

class AddressNavigation : public RecordsTest {
protected:
    void fill(int n) {
        for (int i = 0; i < n; ++i)
            main->Liste().AddItem(recordlines::make(
                {{0, "R"}, {1, QStringLiteral("Name %1").arg(i)}, {23, QString::number(i + 1)}}));
    }
    // The undo ring works only while its menu entry is shown and enabled.
    void undoEntryShow() {
        WindowMenu& menu = *main->menu();
        menu.setVisible(QStringLiteral("mnuUndo"), true);
        menu.setEnabled(QStringLiteral("mnuUndo"), true);
    }
    std::vector<int> marked() const {
        std::vector<int> m;
        for (int i = 0; i < main->Liste().ListCount(); ++i)
            if (main->Liste().Selected(i)) m.push_back(i);
        return m;
    }
};

TEST_F(AddressNavigation, BlätternOverAllAddressesClampsAndMarksOnlyTheCurrent) {
    fill(5);
    RecordList& liste = main->Liste();
    struct Step {
        int start, movePos, expected;
    } steps[] = {{2, -2, 0}, {2, -1, 1}, {2, 1, 3}, {2, 2, 4}, {0, -1, 0}, {4, 1, 4}};
    for (const auto& s : steps) {
        AddressSelect(s.start, false);
        liste.setSelected(1, true);
        Blättern(s.movePos, 0);
        EXPECT_EQ(liste.ListIndex(), s.expected) << s.start << " " << s.movePos;
        EXPECT_EQ(marked(), std::vector<int>{s.expected});
        EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Name %1").arg(s.expected));
    }
}

TEST_F(AddressNavigation, BlätternOverMarkedRowsKeepsTheMarks) {
    fill(14);
    for (int row : {3, 8, 12})
        main->Liste().setSelected(row, true);
    struct Step {
        int movePos, expected;
    } steps[] = {{1, 8}, {-1, 3}, {-2, 3}, {2, 12}};
    for (const auto& s : steps) {
        main->Liste().setListIndex(5);
        Blättern(s.movePos, 1);
        EXPECT_EQ(main->Liste().ListIndex(), s.expected) << s.movePos;
        EXPECT_EQ(marked(), (std::vector<int>{3, 8, 12}));
    }
}

TEST_F(AddressNavigation, BlätternOverMarkedRowsWithoutMarksStaysAndMarksTheCurrent) {
    fill(4);
    for (int movePos : {-2, -1, 1, 2}) {
        for (int i = 0; i < 4; ++i)
            main->Liste().setSelected(i, false);
        main->Liste().setListIndex(2);
        Blättern(movePos, 1);
        EXPECT_EQ(main->Liste().ListIndex(), 2);
        EXPECT_EQ(marked(), std::vector<int>{2});
    }
}

TEST_F(AddressNavigation, OtherArgumentsAndEmptyList) {
    fill(3);
    AddressSelect(1, false);
    main->StatusBar().panel(QStringLiteral("Status")).setText(QStringLiteral("vorher"));
    Blättern(0, 0);
    Blättern(3, 0);
    Blättern(1, 7);
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(status(), QStringLiteral("vorher")); // Satz_Zerlegen did not run

    main->Liste().Clear();
    for (int movePos : {-2, -1, 1, 2}) {
        Blättern(movePos, 0);
        EXPECT_EQ(main->Liste().ListIndex(), -1);
        EXPECT_EQ(panel("Position"), QStringLiteral(" Pos. 0 von 0 "));
    }
}

TEST_F(AddressNavigation, AddressSelectClamps) {
    fill(10);
    main->Liste().setSelected(4, true);
    EXPECT_EQ(AddressSelect(-7, false), -1);
    EXPECT_EQ(main->Liste().ListIndex(), -1);
    EXPECT_TRUE(marked().empty());
    main->Liste().setSelected(4, true);
    EXPECT_EQ(AddressSelect(99999, true), 9);
    EXPECT_EQ(marked(), (std::vector<int>{4, 9}));
    main->Liste().Clear();
    EXPECT_EQ(AddressSelect(3, false), -1);
}

TEST_F(AddressNavigation, SelectionFirstShowGoesToTheLowestMarkedRow) {
    fill(10);
    main->Liste().setListIndex(8);
    SelectionRunning = -1;
    main->Liste().setSelected(6, true);
    main->Liste().setSelected(2, true);
    SelectionFirstShow();
    EXPECT_EQ(SelectionRunning, 0);
    EXPECT_EQ(main->Liste().ListIndex(), 2);
    EXPECT_EQ(marked(), (std::vector<int>{2, 6}));
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Name 2"));
}

TEST_F(AddressNavigation, FindLikeReturnsTheLastMatchAndSkipsTheCurrentUnlessAsked) {
    RecordList& liste = main->Liste();
    for (const char* n : {"Anna Müller", "Bernd", "anna mÜLLER", "Carla", "MÜLLER Hans"})
        liste.AddItem(recordlines::make({{1, QString::fromUtf8(n)}}));
    liste.setListIndex(4);
    EXPECT_EQ(AddressFindLike(QStringLiteral("müller"), false), 2);
    EXPECT_EQ(AddressFindLike(QStringLiteral("*müller"), true), 4);
    EXPECT_EQ(AddressFindLike(QStringLiteral("anna*"), true), 2); // "*" put in front
    EXPECT_EQ(AddressFindLike(QStringLiteral("b?rnd"), true), 1);
    EXPECT_EQ(AddressFindLike(QStringLiteral("nobody"), true), -1);
    EXPECT_EQ(AddressFindLike(QStringLiteral("*"), false), 3);
}

TEST_F(AddressNavigation, FindByIndexMatchesWholeFieldsAfterTheCurrentFirst) {
    RecordList& liste = main->Liste();
    liste.AddItem(recordlines::make({{0, "7"}, {23, "1"}}));   // field 0 never matches
    liste.AddItem(recordlines::make({{1, "17"}, {23, "70"}})); // neither 17 nor 70 is 7
    liste.AddItem(recordlines::make({{23, "7"}}));
    liste.AddItem(recordlines::make({{27, "7"}, {23, "9"}})); // any other field does
    AddressSelect(2, false);
    AddressFindByIndex(QVariant(QStringLiteral("7")));
    EXPECT_EQ(liste.ListIndex(), 3);
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
    EXPECT_TRUE(played->played.last().endsWith(QStringLiteral("/Sgn_Jo.Wav")));
    AddressFindByIndex(QVariant(7.4));
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_EQ(marked(), std::vector<int>{2});

    // The current row as the only match is found last.
    AddressFindByIndex(QVariant(QStringLiteral("70")));
    EXPECT_EQ(liste.ListIndex(), 1);
    AddressFindByIndex(QVariant(QStringLiteral("70abc")));
    EXPECT_EQ(liste.ListIndex(), 1);

    AddressFindByIndex(QVariant(QStringLiteral("12")));
    EXPECT_EQ(status(), QStringLiteral("Index #12 nicht gefunden"));
    EXPECT_EQ(liste.ListIndex(), 1);
    EXPECT_TRUE(played->played.last().endsWith(QStringLiteral("/Sgn_No.Wav")));
}

TEST_F(AddressNavigation, UndoRingDoesNothingWhileTheEntryIsHidden) {
    fill(3);
    main->StatusBar().panel(QStringLiteral("Status")).setText(QStringLiteral("vorher"));
    AddressListUndo(-1);
    AddressListUndo(0);
    AddressListUndo(1);
    EXPECT_EQ(main->Liste().ListCount(), 3);
    EXPECT_EQ(status(), QStringLiteral("vorher"));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(AddressNavigation, UndoRingKeepsTenSnapshots) {
    undoEntryShow();
    RecordList& liste = main->Liste();
    AddressListUndo(-1);
    for (int n = 1; n <= 11; ++n) {
        liste.AddItem(recordlines::make({{1, QString::number(n)}}));
        liste.setListIndex(n - 1);
        AddressListUndo(0); // snapshot n holds n items
    }
    for (int expected = 11; expected >= 2; --expected) {
        AddressListUndo(1);
        EXPECT_EQ(liste.ListCount(), expected);
        EXPECT_EQ(liste.ListIndex(), expected - 1);
    }
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("2")); // the click showed it
    scriptedDialogs().answer(vbOK);
    AddressListUndo(1);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Kein Undo mehr möglich."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Änderungen rückgängig"));
    EXPECT_EQ(liste.ListCount(), 2);
    // The snapshot after the message makes the list the newest state.
    liste.AddItem(QStringLiteral("x\t"));
    AddressListUndo(1);
    EXPECT_EQ(liste.ListCount(), 2);
}

// The ring gives back its items as if joined by the unit separator and cut
// there again: an empty item is gone, one holding the separator comes in pieces.
TEST_F(AddressNavigation, UndoGivesBackTheItemsAsTheRingKeepsThem) {
    undoEntryShow();
    RecordList& liste = main->Liste();
    AddressListUndo(-1);
    liste.setItems(
        {QStringLiteral("a\t"), QString(), QStringLiteral("b") + QChar(31) + QStringLiteral("c\t")});
    AddressListUndo(0);
    liste.setItems({QStringLiteral("x\t")});
    AddressListUndo(1);
    EXPECT_EQ(liste.items(),
              QStringList({QStringLiteral("a\t"), QStringLiteral("b"), QStringLiteral("c\t")}));
}

TEST_F(AddressNavigation, UndoOfAnEmptyListIsNotPossible) {
    undoEntryShow();
    AddressListUndo(-1);
    AddressListUndo(0); // an empty list: "" counts as an empty slot
    main->Liste().AddItem(QStringLiteral("a\t"));
    scriptedDialogs().answer(vbOK);
    main->StatusBar().panel(QStringLiteral("Status")).setText(QStringLiteral("vorher"));
    AddressListUndo(1);
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(status(), QStringLiteral("vorher"));
    DataModified = 0;
    AddressListUndo(1); // the snapshot taken after the message
    EXPECT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(DataModified, 0);
}

TEST_F(AddressNavigation, FileSettingsLiveInTheSectionOfTheFileName) {
    EXPECT_EQ(FileSettingWrite(QStringLiteral("Passbild"), QStringLiteral("  bild.jpg  ")),
              QStringLiteral("bild.jpg"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Passbild")), QStringLiteral("bild.jpg"));
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Adressen.dat"), QStringLiteral("Passbild")),
              QStringLiteral("bild.jpg"));
    // Another folder, the same name: the same section.
    DataFilePath = dir() + QStringLiteral("/anderer/Adressen.dat");
    EXPECT_EQ(FileSettingRead(QStringLiteral("Passbild")), QStringLiteral("bild.jpg"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("fehlt")), QString());
    FileSettingWrite(QStringLiteral("Zeilen"), QStringLiteral("eins\r\nzwei"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("Zeilen")), QStringLiteral("eins\r\nzwei"));
    EXPECT_TRUE(readBytes(ProgramIniPath).contains("[Adressen.dat]"));
    EXPECT_TRUE(readBytes(ProgramIniPath).contains("Zeilen=eins**zwei"));
}
