#include "records/RecordList.h"
#include "platform/VbError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(RecordList, ListIndexClicksEveryTimeItIsSet) {
    RecordList list;
    list.AddItem(QStringLiteral("a"));
    list.AddItem(QStringLiteral("b"));
    QSignalSpy clicks(&list, &RecordList::Click);
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(1);
    list.setListIndex(1);
    list.setListIndex(-1);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(errorOf([&] { list.setListIndex(2); }), 380);
    EXPECT_EQ(errorOf([&] { list.setListIndex(-2); }), 380);
    EXPECT_EQ(errorOf([&] { (void)list.List(2); }), 381);
}

TEST(RecordList, MarksClickOnlyWhenTheyChangeAndAreCounted) {
    RecordList list;
    for (const char* t : {"a", "b", "c"})
        list.AddItem(QString::fromUtf8(t));
    QSignalSpy clicks(&list, &RecordList::Click);
    list.setSelected(0, true);
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.SelCount(), 2);
    list.setSelected(0, false);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_TRUE(list.Selected(2));
}

TEST(RecordList, CurrentItemAndMarksStayWithTheirRows) {
    RecordList list;
    for (const char* t : {"a", "b", "c"})
        list.AddItem(QString::fromUtf8(t));
    list.setListIndex(1);
    list.setSelected(2, true);

    list.AddItem(QStringLiteral("first"), 0);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.List(2), QStringLiteral("b"));
    EXPECT_TRUE(list.Selected(3));

    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.Selected(2));

    // Removing the current row leaves no current row, as a list box does.
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.SelCount(), 1);
    list.RemoveItem(1);
    EXPECT_EQ(list.SelCount(), 0);

    list.AddItem(QStringLiteral("end"));
    EXPECT_EQ(list.List(1), QStringLiteral("end"));
    EXPECT_EQ(errorOf([&] { list.AddItem(QStringLiteral("x"), 5); }), 380);
}

TEST(RecordList, ClearAndSetItemsDropCurrentAndMarksWithoutClick) {
    RecordList list;
    list.AddItem(QStringLiteral("a"));
    list.setListIndex(0);
    list.setSelected(0, true);
    QSignalSpy clicks(&list, &RecordList::Click);
    QSignalSpy resets(&list, &RecordList::listReset);
    list.setItems({QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_FALSE(list.Selected(1));
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(resets.count(), 2);
}

TEST(RecordList, SetListChangesOneItem) {
    RecordList list;
    list.AddItem(QStringLiteral("a"));
    QSignalSpy changed(&list, &RecordList::itemChanged);
    list.setList(0, QStringLiteral("b"));
    list.setList(0, QStringLiteral("b"));
    EXPECT_EQ(list.List(0), QStringLiteral("b"));
    EXPECT_EQ(changed.count(), 1);
}
