#include "search/ListenAnsicht.h"
#include "SearchFixture.h"
#include "search/ListViewModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

namespace {

using recordlines::make;

class ListenAnsichtTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        // Rows 1 and 2 share index 7, rows 3 and 4 have none.
        fill({make({{1, "Zander"}, {15, "01.02.2020"}, {23, "10"}}),
              make({{1, "adler"}, {15, "05.01.2021"}, {23, "7"}}), make({{1, "Berg"}, {15, ""}, {23, "7"}}),
              make({{1, "Ärmel"}, {15, "31.12.2019"}}), make({{1, "Otto"}, {15, "kein Datum"}, {23, "9"}}),
              make({{1, "ohne"}})});
    }
    // The grid's record rows from top to bottom.
    static QList<int> shownOrder(ListenAnsicht& v) {
        QList<int> rows;
        auto* proxy = static_cast<QSortFilterProxyModel*>(v.ListBox->model());
        for (int r = 0; r < proxy->rowCount(); ++r)
            rows << proxy->mapToSource(proxy->index(r, 0)).row();
        return rows;
    }
};

} // namespace

TEST_F(ListenAnsichtTest, FillsOneRowPerRecordAndMarksTheSelectedOnesOnly) {
    main->Liste().setSelected(2, true); // shares its index with row 1
    main->Liste().setSelected(5, true); // no index, like row 3
    ListenAnsicht v;
    v.TimerInit_Timer();
    EXPECT_FALSE(v.TimerInit.isActive());
    EXPECT_EQ(v.model().rowCount(), 6);
    EXPECT_EQ(v.model().columnCount(), 36);
    EXPECT_EQ(v.model().headerData(1, Qt::Horizontal).toString(), "Nachname");
    EXPECT_EQ(v.markedRecords(), (QList<int>{2, 5}));
    EXPECT_EQ(v.bezInfo->text(), "");
}

TEST_F(ListenAnsichtTest, TakesOverEachMarkedRowsOwnRecord) {
    ListenAnsicht v;
    v.TimerInit_Timer();
    v.markRecords({1, 3});
    v.mnuSelektion_Click();
    EXPECT_EQ(marked(), (QList<int>{1, 3}));
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(SelectionRunning, 0);
    v.markRecords({});
    v.ListBox_Event11();
    EXPECT_EQ(marked(), QList<int>{});
}

TEST_F(ListenAnsichtTest, SortsDatesAsDatesIndexesAsNumbersNamesInListOrder) {
    ListenAnsicht v;
    v.TimerInit_Timer();
    v.ListBox->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(shownOrder(v), (QList<int>{1, 3, 2, 5, 4, 0})); // adler Ärmel Berg ohne Otto Zander
    v.ListBox->sortByColumn(15, Qt::AscendingOrder);
    EXPECT_EQ(shownOrder(v), (QList<int>{2, 4, 5, 3, 0, 1})); // no dates first, in file order
    v.ListBox->sortByColumn(23, Qt::DescendingOrder);
    EXPECT_EQ(shownOrder(v).first(), 0); // 10 above 9 and 7
    // The marked rows stay tied to their records whatever the order.
    v.markRecords({4});
    EXPECT_EQ(v.markedRecords(), QList<int>{4});
}

TEST_F(ListenAnsichtTest, LayoutIsThereAgainAtTheNextOpening) {
    {
        ListenAnsicht v;
        v.TimerInit_Timer();
        v.ListBox->sortByColumn(5, Qt::DescendingOrder);
        v.ListBox->horizontalHeader()->resizeSection(2, 77);
        v.reject(); // Escape stores the layout
        EXPECT_FALSE(v.isVisible());
    }
    EXPECT_EQ(IniRead({}, {}, "LstScr_SrtK"), "6");
    EXPECT_EQ(IniRead({}, {}, "LstScr_SrtO"), "1");
    ListenAnsicht again;
    again.TimerInit_Timer();
    EXPECT_EQ(again.ListBox->horizontalHeader()->sortIndicatorSection(), 5);
    EXPECT_EQ(again.ListBox->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(again.ListBox->horizontalHeader()->sectionSize(2), 77);
}

TEST_F(ListenAnsichtTest, EmptyFileGivesHeadedColumnsAndClearsTheSelection) {
    fill({});
    ListenAnsicht v;
    v.TimerInit_Timer();
    EXPECT_EQ(v.model().rowCount(), 0);
    EXPECT_EQ(v.model().columnCount(), 36);
    v.mnuSelektion_Click();
    EXPECT_EQ(marked(), QList<int>{});
}
