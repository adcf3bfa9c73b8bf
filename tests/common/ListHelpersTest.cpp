/*
 * Exercises the list helpers through the ListControl interface, with StringListControl as a plain
 * list in memory and with wrappers around Qt list and combo boxes. Most checks read the list back
 * with items() and compare the whole content, so order and spelling count as much as membership.
 * The file tests build their folders and text files below dir() first and then compare names or
 * raw bytes. Several tests work on one list from call to call, so their steps depend on the order
 * in which they stand.
 */
#include "common/ListHelpers.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

class ListHelpersTest : public VerzalenTest {
protected:
    // Creates the parent folders first, because opening a file for writing does not create them
    // and "Sub/Tief/e.dat" needs two.
    void touch(const QString& relative, const QByteArray& content = "x") {
        const QString path = QDir(dir()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, content);
    }
};

// Reads only through ListControl, so the same check serves the memory list and the combo box
// wrapper.
QStringList items(const ListControl& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

} // namespace

TEST_F(ListHelpersTest, JoinAndSplitText) {
    StringListControl list({QStringLiteral("a"), QStringLiteral("b")});
    // The separator follows every item, the last one too, and an empty separator means ";".
    EXPECT_EQ(ListJoin(list, QStringLiteral(",")), QStringLiteral("a,b,"));
    EXPECT_EQ(ListJoin(list, QString()), QStringLiteral("a;b;"));
    EXPECT_EQ(ListJoin(StringListControl(), QStringLiteral(",")), QString());
    EXPECT_EQ(ListTextLengthSum(list), 2);
    // Empty pieces are dropped: "a;;b;" gives two items, not four. The next call shows that the
    // old content is replaced, since only "x" and "y" remain.
    ListFromText(list, QStringLiteral("a;;b;"), QString());
    EXPECT_EQ(items(list), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    ListFromText(list, QStringLiteral("x|y"), QStringLiteral("|"));
    EXPECT_EQ(items(list), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
}

TEST_F(ListHelpersTest, FindingAndSelectingByPattern) {
    const QStringList names = {QStringLiteral("Meier"), QStringLiteral("Schmidt"), QStringLiteral("Meiners")};
    StringListControl list(names);
    // The pattern needs to match only the start here, and the first hit wins: "mei" fits indexes 0
    // and 2, and 0 is returned. Case is ignored.
    EXPECT_EQ(ListSelectLike(list, QStringLiteral("mei")), 0);
    EXPECT_EQ(list.selectedIndexes(), QList<int>({0}));
    EXPECT_EQ(ListSelectLike(list, QStringLiteral("SCHM")), 1);
    EXPECT_EQ(ListSelectLike(list, QStringLiteral("xyz")), -1);
    // Starting at 1 passes over "Meier" at index 0, so the hit is "Meiners". A start beyond the
    // end yields -1 instead of an error.
    EXPECT_EQ(ListFindLike(list, QStringLiteral("m*"), 1), 2);
    EXPECT_EQ(ListFindLike(list, QStringLiteral("mei"), 0), -1); // whole text, no "*" added
    EXPECT_EQ(ListFindLike(list, QStringLiteral("m*"), 5), -1);
    // An empty pattern matches everything, whereas ListItemsRemoveLike removes nothing for a blank
    // one.
    EXPECT_EQ(ListItemsSelectLike(list, QString(), true), 3);
    EXPECT_EQ(list.selectedIndexes(), QList<int>({0, 1, 2}));
    // The blanks around the pattern are cut off and "ei" may stand anywhere. With true the earlier
    // selection is dropped: index 1 was selected and no longer is.
    EXPECT_EQ(ListItemsSelectLike(list, QStringLiteral(" ei "), true), 2);
    EXPECT_EQ(list.selectedIndexes(), QList<int>({0, 2}));
    list.setSelected(1, true);
    // With false the selection is kept. The result counts matches, not newly selected items:
    // "ners" fits only index 2, which was already selected, and the answer is still 1.
    EXPECT_EQ(ListItemsSelectLike(list, QStringLiteral("ners"), false), 1);
    EXPECT_EQ(list.selectedIndexes(), QList<int>({0, 1, 2}));
    EXPECT_EQ(ListItemsSelectLike(list, QStringLiteral("#"), true), 0); // no digits
}

TEST_F(ListHelpersTest, RemovingItems) {
    StringListControl list(
        {QStringLiteral("Box"), QStringLiteral("a"), QStringLiteral("taXi"), QStringLiteral("b")});
    // A pattern of blanks must leave the list alone; treated as "matches anything", it would empty
    // it.
    ListItemsRemoveLike(list, QStringLiteral("  "));
    EXPECT_EQ(list.ListCount(), 4);
    ListItemsRemoveLike(list, QStringLiteral("x"));
    EXPECT_EQ(items(list), QStringList({QStringLiteral("a"), QStringLiteral("b")}));

    StringListControl dupes({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"),
                             QStringLiteral("A"), QStringLiteral("a")});
    // Keeps the first of equal entries and the order of the rest. Case counts here, so "a" and "A"
    // both stay.
    ListDuplicatesRemove(dupes);
    EXPECT_EQ(items(dupes), QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("A")}));

    StringListControl sorted({QStringLiteral("Abc"), QStringLiteral("abc"), QStringLiteral("b"),
                              QStringLiteral("B"), QStringLiteral("c")});
    // Here case is ignored and the last of a group of equal entries stays: "Abc", "abc" leaves
    // "abc", and "b", "B" leaves "B".
    ListSortedDuplicatesRemove(sorted);
    EXPECT_EQ(items(sorted), QStringList({QStringLiteral("abc"), QStringLiteral("B"), QStringLiteral("c")}));

    StringListControl three({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    ListSelectedRemove(three); // nothing selected
    EXPECT_EQ(three.ListCount(), 3);
    // Setting the index also selects the entry, which is what ListSelectedRemove acts on.
    // Afterwards the index stays where it was if it can: removing index 2 of three entries moves
    // it to 1, removing index 0 of two leaves it at 0, now on "y", and removing the last entry
    // gives -1.
    three.setListIndex(2);
    ListSelectedRemove(three);
    EXPECT_EQ(items(three), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(three.ListIndex(), 1);
    three.setListIndex(0);
    ListSelectedRemove(three);
    EXPECT_EQ(three.ListIndex(), 0);
    EXPECT_EQ(three.List(0), QStringLiteral("y"));
    ListSelectedRemove(three);
    EXPECT_EQ(three.ListIndex(), -1);
}

TEST_F(ListHelpersTest, AddUniqueAndCopyOnWidgets) {
    QListWidget widget;
    // The wrapper works on the widget itself, so additions show up in widget.count(). "MEIER" is
    // not added because the comparison ignores case.
    ListWidgetControl list(widget);
    ListItemAddUnique(list, QStringLiteral("Meier"));
    ListItemAddUnique(list, QStringLiteral("MEIER"));
    ListItemAddUnique(list, QStringLiteral("Schulz"));
    EXPECT_EQ(widget.count(), 2);
    QComboBox comboWidget;
    ComboBoxControl combo(comboWidget);
    // This entry must be gone after ListCopy, which shows that the target is replaced and not
    // extended.
    combo.AddItem(QStringLiteral("alt"));
    ListCopy(list, combo);
    EXPECT_EQ(items(combo), QStringList({QStringLiteral("Meier"), QStringLiteral("Schulz")}));
}

TEST_F(ListHelpersTest, RecentListOfAComboBox) {
    QComboBox widget;
    widget.setEditable(true);
    ComboBoxControl combo(widget);
    combo.AddItem(QStringLiteral("Meier"));
    combo.AddItem(QStringLiteral("Schulz"));
    widget.setEditText(QStringLiteral("schulz"));
    // The typed text moves to the front in its typed spelling and displaces "Schulz", which
    // differs only in case. The rest is filled with empty entries, 19 in total for a limit of 20.
    ComboRecentUpdate(combo, 20);
    // Has to stop the test on a wrong count: itemText() also returns an empty string for an index
    // out of range, so the loop below would accept a list that is too short.
    ASSERT_EQ(widget.count(), 19);
    EXPECT_EQ(widget.itemText(0), QStringLiteral("schulz"));
    EXPECT_EQ(widget.itemText(1), QStringLiteral("Meier"));
    for (int i = 2; i < 19; ++i)
        EXPECT_EQ(widget.itemText(i), QString()) << i;
    // Rebuilding the list must not lose what the user typed; it stays in the edit field, fully
    // selected.
    EXPECT_EQ(widget.currentText(), QStringLiteral("schulz"));
    EXPECT_EQ(widget.lineEdit()->selectedText(), QStringLiteral("schulz"));

    // A full list drops its oldest entry.
    StringListControl full;
    for (int i = 0; i < 5; ++i)
        full.AddItem(QStringLiteral("e%1").arg(i));
    full.setText(QStringLiteral("neu"));
    ComboRecentUpdate(full, 5);
    EXPECT_EQ(items(full), QStringList({QStringLiteral("neu"), QStringLiteral("e0"), QStringLiteral("e1"),
                                        QStringLiteral("e2"), QStringLiteral("e3")}));
}

TEST_F(ListHelpersTest, FilesFromFoldersRecursiveAndByMask) {
    touch(QStringLiteral("b.dat"));
    touch(QStringLiteral("A.DAT"));
    touch(QStringLiteral("c.txt"));
    touch(QStringLiteral(".versteckt.dat"));
    touch(QStringLiteral("Sub/d.Dat"));
    touch(QStringLiteral("Sub/Tief/e.dat"));
    StringListControl list;
    // The blanks around the mask are ignored and case does not matter. Hidden files are included,
    // and the files of a folder come before those of its subfolders.
    ListFilesAddRecursive(dir(), QStringLiteral(" *.dat "), list);
    EXPECT_EQ(items(list),
              QStringList({dir() + QStringLiteral("/.versteckt.dat"), dir() + QStringLiteral("/A.DAT"),
                           dir() + QStringLiteral("/b.dat"), dir() + QStringLiteral("/Sub/d.Dat"),
                           dir() + QStringLiteral("/Sub/Tief/e.dat")}));
    list.Clear();
    ListFilesAddRecursive(dir() + QStringLiteral("/fehlt"), QStringLiteral("*.*"), list);
    EXPECT_EQ(list.ListCount(), 0);

    // Folder and mask come in one path here. Unlike the recursive search this one leaves out
    // hidden files and subfolders. With false it adds bare names, with true full paths, and the
    // last argument is put in front of each entry.
    ListFilesAdd(dir() + QStringLiteral("/*.dat"), list, false, QStringLiteral("> "));
    EXPECT_EQ(items(list), QStringList({QStringLiteral("> A.DAT"), QStringLiteral("> b.dat")}));
    list.Clear();
    ListFilesAdd(dir() + QStringLiteral("/*.*"), list, true, QString());
    EXPECT_EQ(items(list), QStringList({dir() + QStringLiteral("/A.DAT"), dir() + QStringLiteral("/b.dat"),
                                        dir() + QStringLiteral("/c.txt")}));
    list.Clear();
    ListFilesAdd(QString(), list, true, QString());
    EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(ListHelpersTest, FilesAddKeepsTheNewest32000) {
    const QString folder = dir() + QStringLiteral("/viele");
    QDir().mkpath(folder);
    // The five-digit padding makes name order equal to number order, so the checks below can name
    // the first and last survivor. With "vorher" there are 32006 candidates for 32000 places: it
    // and f00000 to f00004 are missing at the end.
    for (int i = 0; i < 32005; ++i)
        ASSERT_TRUE(writeBytes(folder + QStringLiteral("/f%1.txt").arg(i, 5, 10, QLatin1Char('0')), {}));
    StringListControl list;
    list.AddItem(QStringLiteral("vorher"));
    ListFilesAdd(folder + QStringLiteral("/*.txt"), list, false, QString());
    ASSERT_EQ(list.ListCount(), 32000);
    EXPECT_EQ(list.List(0), QStringLiteral("f00005.txt"));
    EXPECT_EQ(list.List(31999), QStringLiteral("f32004.txt"));
}

TEST_F(ListHelpersTest, LoadAndSaveTextFiles) {
    const QString file = dir() + QStringLiteral("/liste.txt");
    // CR LF, a lone CR and a lone LF each end a line, and the final CR LF adds no empty entry. The
    // byte fc is a one-byte "ü", not UTF-8.
    ASSERT_TRUE(writeBytes(file, "eins\r\nzwei\rdrei\nM\xfc"
                                 "ller\r\n"));
    StringListControl list({QStringLiteral("vorher")});
    // Loading appends, so "vorher" stays in front. A missing file, tried next, leaves all five
    // entries as they are.
    ListLoad(list, file);
    EXPECT_EQ(items(list),
              QStringList({QStringLiteral("vorher"), QStringLiteral("eins"), QStringLiteral("zwei"),
                           QStringLiteral("drei"), QStringLiteral("Müller")}));
    ListLoad(list, dir() + QStringLiteral("/fehlt.txt"));
    EXPECT_EQ(list.ListCount(), 5);

    const QString out = dir() + QStringLiteral("/aus.txt");
    // Saving ends each line with CR LF, the last one included, whatever endings were loaded, and
    // writes the "ü" as one byte again.
    ListSave(list, out);
    EXPECT_EQ(readBytes(out), QByteArray("vorher\r\neins\r\nzwei\r\ndrei\r\nM\xfcller\r\n"));
    // A file in a folder that does not exist is no error and creates nothing.
    ListSave(list, dir() + QStringLiteral("/fehlt/aus.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("/fehlt")));
}
