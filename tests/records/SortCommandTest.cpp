#include "records/SortCommand.h"
#include "Records2Fixture.h"
#include "records/RecordDisplay.h"
#include "records/RecordsCommands.h"
#include "records/WindowMenu.h"
#include "support/RecordLines.h"

using recordlines::field;
using recordlines::make;

class SortCommandTest : public Records2Test {};

TEST_F(SortCommandTest, SortsKeepsTheCurrentRecordAndMarksTheFileChanged) {
    main->Liste().setItems({make({{1, "Zahn"}}), make({{1, "Adler"}}), make({{1, "Meier"}})});
    main->Liste().setListIndex(0);
    Satz_Zerlegen();
    mnuSort_Click(1);
    QStringList names;
    for (const QString& l : main->Liste().items())
        names << field(l, 1);
    EXPECT_EQ(names, (QStringList{"Adler", "Meier", "Zahn"}));
    EXPECT_EQ(main->Liste().ListIndex(), 2);
    EXPECT_EQ(main->Liste().SelCount(), 1);
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Zahn"));
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}

TEST_F(SortCommandTest, AShortLineThatWasCurrentIsNoLongerFound) {
    main->Liste().setItems({make({{1, "B"}}), QStringLiteral("x\tA\t")});
    main->Liste().setListIndex(1);
    mnuSort_Click(1);
    EXPECT_EQ(main->Liste().List(0), make({{0, "x"}, {1, "A"}}));
    EXPECT_EQ(main->Liste().ListIndex(), -1);
}

TEST_F(SortCommandTest, SeparatorDoesNothingAndAnEmptyListIsChanged) {
    mnuSort_Click(90);
    EXPECT_EQ(DataModified, 0);
    mnuSort_Click(0);
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(main->Liste().ListCount(), 0);
}

TEST_F(SortCommandTest, TheMenuEntriesRunTheCommands) {
    WindowMenu* menu = main->menu();
    RecordsCommandsRegister(*menu);
    for (const char* name :
         {"mnuAdrAnlegen", "mnuAdrDuplizieren", "mnuAdrLöschen", "mnuAdrKopieren", "mnuAdrEinfügen",
          "PulÖffnen", "PulAnlegen", "mnuDateiHinzufügen", "mnuZuletzt", "mnuSort", "PulEnde"})
        EXPECT_TRUE(menu->hasHandler(QString::fromUtf8(name))) << name;
    main->Liste().setItems({make({{1, "Zahn"}}), make({{1, "Adler"}})});
    menu->setEnabled(QStringLiteral("PulSort"), true);
    menu->setEnabled(QStringLiteral("mnuSort"), 1, true);
    EXPECT_TRUE(menu->trigger(QStringLiteral("mnuSort"), 1));
    EXPECT_EQ(field(main->Liste().List(0), 1), QStringLiteral("Adler"));
}
