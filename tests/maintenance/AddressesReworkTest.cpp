/*
 * Checks the two commands that rewrite the whole address list: giving out missing indexes and
 * trimming blanks. Lines are loaded, the command runs, and the test reads back the list, the
 * status line and the selection. Both commands can be taken back with one undo, which is why the
 * fixture sets up the undo menu entry first. Lines that need no change must come out exactly as
 * they went in.
 */
#include "maintenance/AddressesRework.h"
#include "MaintenanceFixture.h"
#include "env/ini/Ini.h"
#include "env/ini/IniPaths.h"
#include "records/AddressIndex.h"
#include "records/AddressListUndo.h"
#include "records/WindowMenu.h"
#include "support/RecordLines.h"

using recordlines::field;
using recordlines::make;

class AddressesReworkTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        // The undo ring works only while its menu entry can be chosen.
        main->menu()->setVisible(QStringLiteral("mnuUndo"), true);
        main->menu()->setEnabled(QStringLiteral("mnuUndo"), true);
        AddressListUndo(-1);
    }
    QStringList column(int n) const {
        QStringList out;
        for (const QString& l : main->Liste().items())
            out << field(l, n);
        return out;
    }
};

TEST_F(AddressesReworkTest, ReindexGivesIndexesInListOrderAndKeepsPositiveOnes) {
    // The long fields 7 and 11 would show any cutting or rebuilding of a line that needs no new
    // index; "12abc" counts as positive through its leading number.
    const QString untouched =
        make({{1, "Lang"}, {7, QString(45, u'7')}, {11, QString(900, u'x')}, {23, "12abc"}});
    load({make({{1, "A"}, {23, "0"}}), make({{1, "B"}, {23, "5"}}), untouched, make({{1, "C"}, {23, "-3"}}),
          make({{1, "D"}, {23, "abc"}}), make({{1, "E"}}), make({{1, "F"}, {23, "5"}, {16, "01.01.2001"}})});
    // The inner call with 0 only reads the counter, the outer one adds the difference: from 7 it
    // would add 93.
    AddressIndexNext(100 - AddressIndexNext(0)); // the counter stands at 100
    main->Liste().setListIndex(1);
    AddressesReindex();
    // The values 0, -3, "abc" and a missing one get 101 to 104 from top to bottom. The two records
    // that share index 5 both keep it, so duplicates are not resolved here. The counter ends at
    // 104 and the status names the one after it.
    EXPECT_EQ(column(23), (QStringList{"101", "5", "12abc", "102", "103", "104", "5"}));
    EXPECT_EQ(main->Liste().List(2), untouched);
    EXPECT_EQ(field(main->Liste().List(6), 16), "01.01.2001");
    EXPECT_EQ(status(), "Nächster freier Index bei 105");
    EXPECT_EQ(played->played.back(), "#SystemExclamation");
    // The selected record and the fields shown for it have to survive the rewriting, and progress
    // display and photo loading must be back in their normal state.
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(main->Liste().SelCount(), 1);
    EXPECT_EQ(main->Feld(1).Text(), "B");
    EXPECT_EQ(DataModified, -1);
    EXPECT_FALSE(main->ProgressShown);
    EXPECT_EQ(PhotoLoadingOff, 0);
    // Nothing left to index: the counter stays.
    AddressesReindex();
    EXPECT_EQ(AddressIndexNext(0), 104);
    EXPECT_EQ(status(), "Nächster freier Index bei 105");
}

TEST_F(AddressesReworkTest, ReindexOfAnEmptyListAndOneUndoRestoresTheList) {
    AddressesReindex();
    EXPECT_EQ(status(),
              QStringLiteral("Nächster freier Index bei ") + QString::number(AddressIndexNext(0) + 1));
    const QStringList before = {make({{1, "A"}}), make({{1, "B"}})};
    load(before);
    AddressesReindex();
    EXPECT_NE(main->Liste().items(), before);
    mnuUndo_Click();
    EXPECT_EQ(main->Liste().items(), before);
}

TEST(RecordLineTrimmed, BlanksAtBothEndsOfEveryFieldOnly) {
    int changed = 0;
    const QString line =
        make({{0, " K "}, {1, " Meier "}, {2, "   "}, {3, "a  b"}, {11, " erste°° zweite "}, {12, "\tx"}});
    const QString trimmed = RecordLineTrimmed(line, changed);
    // Fields 1, 2 and 11 make the three. Field 0 is trimmed too but never counted, and blanks
    // inside a text, as in field 3, stay.
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(field(trimmed, 0), "K");
    EXPECT_EQ(field(trimmed, 1), "Meier");
    EXPECT_EQ(field(trimmed, 2), "");
    EXPECT_EQ(field(trimmed, 3), "a  b");
    EXPECT_EQ(field(trimmed, 11), "erste°° zweite");
    changed = 0;
    const QString onlyCategory = make({{0, " K"}, {1, "x"}});
    EXPECT_EQ(field(RecordLineTrimmed(onlyCategory, changed), 0), "K");
    EXPECT_EQ(changed, 0);
    // A field 0 that holds nothing but one blank is left alone, so the whole line stays equal.
    const QString clean = make({{0, " "}, {1, "x"}, {7, QString(45, u'1')}, {11, QString(1000, u'r')}});
    EXPECT_EQ(RecordLineTrimmed(clean, changed), clean);
    EXPECT_EQ(changed, 0);
}

TEST_F(AddressesReworkTest, TrimCountsTheChangedFieldsAndKeepsOtherLinesByteForByte) {
    const QString longLine = make({{1, "Lang"}, {7, QString(45, u'7')}, {11, QString(950, u'x') + "°°y"}});
    load({make({{1, " Meier "}, {5, "Ort "}, {16, "01.01.2001"}}), longLine, make({{0, " K "}})});
    main->Liste().setListIndex(-1);
    AddressesTrim();
    // The two are fields 1 and 5 of the first line; " K " in the third line is field 0 and goes
    // uncounted.
    EXPECT_EQ(status(), "In 2 Feldern wurden Leerzeichen entfernt");
    EXPECT_EQ(main->Liste().List(1), longLine);
    EXPECT_EQ(column(1)[0], "Meier");
    EXPECT_EQ(column(16)[0], "01.01.2001");
    EXPECT_EQ(column(0)[2], "K");
    EXPECT_EQ(main->Liste().ListIndex(), -1);
    EXPECT_EQ(main->Liste().SelCount(), 0);
    mnuUndo_Click();
    EXPECT_EQ(column(1)[0], " Meier ");
}

TEST_F(AddressesReworkTest, EscapeStopsTheTrimAfterTheAddressInWork) {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << make({{1, " N "}});
    load(lines);
    escapePending();
    AddressesTrim();
    // Escape is noticed only after 128 addresses. The work done so far stays in the list and is
    // reported, so entry 127 is trimmed and entry 128 is not.
    EXPECT_EQ(status(), "In 128 Feldern wurden Leerzeichen entfernt");
    EXPECT_EQ(column(1)[127], "N");
    EXPECT_EQ(column(1)[128], " N ");
    EXPECT_EQ(AddressesReworkTest::column(1).count("N"), 128);
}

TEST_F(AddressesReworkTest, TrimOfAnEmptyListCountsNothing) {
    AddressesTrim();
    EXPECT_EQ(status(), "In 0 Feldern wurden Leerzeichen entfernt");
}
