/*
 * Checks the recipient list from record lines to the addresses a mail goes to. RecipientRowsBuild
 * turns records into entries with a parallel list of check marks, RecipientSelect changes the
 * marks, and RecipientAddresses collects the addresses of checked entries. An entry ends in its
 * record's position as six digits, and this is the way back to the record. Row and position are
 * different numbers as soon as a record is left out of the list.
 */
#include "mail/RecipientList.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"

#include <gtest/gtest.h>

using recordlines::make;

namespace {

// Gives the positions of the checked rows as six-digit strings. The check marks are read by row
// index, so they must have the same order and length as the entries.
QStringList checkedEntries(const RecipientRows& rows) {
    QStringList out;
    for (int i = 0; i < rows.entries.size(); ++i)
        if (rows.checked[size_t(i)]) out << rows.entries[i].right(6);
    return out;
}

} // namespace

TEST(RecipientEntry, ShowsTheLineAndEndsInThePosition) {
    const QString line = make({{0, "Kunde"}, {1, "Müller"}, {2, "Anna"}, {14, "anna@example.org"}});
    const QString entry = RecipientEntry(line, 7);
    EXPECT_TRUE(entry.startsWith("Kunde · Müller · Anna · ")) << entry.toStdString();
    EXPECT_TRUE(entry.contains(" · anna@example.org · ")) << entry.toStdString();
    EXPECT_TRUE(entry.endsWith("· · 000007")) << entry.toStdString();
    EXPECT_FALSE(entry.contains('\t'));
    // Without a category the entry starts with the name, not with an empty part and a separator.
    const QString noCategory = make({{1, "Müller"}, {14, "a@b.de"}});
    EXPECT_TRUE(RecipientEntry(noCategory, 0).startsWith("Müller · "));
    // 123456 fills all six digits; building an entry and reading its position back must return the
    // same number.
    EXPECT_EQ(RecipientPosition(RecipientEntry(noCategory, 123456)), 123456);
}

TEST(RecipientList, ListsOnlyValidAddressesAndShortLines) {
    // Position 1 has no address, 3 has one without an at sign, and 4 is too long with its 1000
    // extra characters. 0, 2 and 5 remain: numbers count in the source list and keep their gaps,
    // and a repeated address stays.
    const QStringList records = {make({{1, "Eins"}, {14, "eins@example.org"}}),
                                 make({{1, "Zwei"}}),
                                 make({{1, "Drei"}, {14, "drei@example.org"}}),
                                 make({{1, "Kaputt"}, {14, "kein.at.zeichen"}}),
                                 make({{1, "Lang"}, {14, "lang@example.org"}, {15, QString(1000, 'x')}}),
                                 make({{1, "Doppelt"}, {14, "eins@example.org"}})};
    const RecipientRows rows = RecipientRowsBuild(records, "", "");
    QStringList positions;
    for (const QString& e : rows.entries)
        positions << e.right(6);
    EXPECT_EQ(positions, (QStringList{"000000", "000002", "000005"}));
    EXPECT_EQ(checkedEntries(rows), positions); // both filters empty: all checked
}

struct FilterCase {
    const char* filter0;
    const char* filter1;
    QStringList checked;
};

class RecipientFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(RecipientFilters, CheckTheMatchingRecords) {
    // The names differ in one letter or in case and the towns vary, so each pattern picks its own
    // subset.
    const QStringList records = {make({{1, "Müller"}, {4, "Bremen"}, {14, "m@example.org"}}),
                                 make({{1, "MÜLLER"}, {4, "Kiel"}, {14, "k@example.org"}}),
                                 make({{1, "Möller"}, {4, "Bremen"}, {14, "o@example.org"}}),
                                 make({{1, "Maller"}, {4, "Hamburg 22"}, {14, "h@example.org"}})};
    const FilterCase& c = GetParam();
    EXPECT_EQ(checkedEntries(
                  RecipientRowsBuild(records, QString::fromUtf8(c.filter0), QString::fromUtf8(c.filter1))),
              c.checked);
}

// Case is ignored, also for umlauts: "müller" finds "MÜLLER". "?" stands for one character, "[!a]"
// for one that is not an a, and "#" for a digit, as in "Hamburg 22". A filter is not tied to one
// field, since the first one finds names and towns alike. Two filters must both match: "m?ller"
// finds all four, and "bremen" leaves 0 and 2.
INSTANTIATE_TEST_SUITE_P(Newsletter, RecipientFilters,
                         ::testing::Values(FilterCase{"müller", "", {"000000", "000001"}},
                                           FilterCase{"m?ller", "", {"000000", "000001", "000002", "000003"}},
                                           FilterCase{"m[!a]ller", "", {"000000", "000001", "000002"}},
                                           FilterCase{"m?ller", "bremen", {"000000", "000002"}},
                                           FilterCase{"", "BREMEN", {"000000", "000002"}},
                                           FilterCase{"hamburg ##", "", {"000003"}},
                                           FilterCase{"nirgends", "", {}}));

// One command on a list of check marks. The cursor is a row, with -1 for none; highlight is the
// row that should be current afterwards.
struct SelectCase {
    int command;
    int cursor;
    std::vector<char> before;
    std::vector<char> after;
    int highlight;
    const char* rule;
};

class RecipientSelection : public ::testing::TestWithParam<SelectCase> {};

TEST_P(RecipientSelection, ChecksAndMovesTheHighlight) {
    const SelectCase& c = GetParam();
    QStringList entries;
    // Positions are ten times the row, so row 1 shows record 10 and row 3 record 30. Mixing up row
    // and position would fail the "main selection" case.
    for (size_t i = 0; i < c.before.size(); ++i)
        entries << QString("e · %1").arg(int(i) * 10, 6, 10, QChar('0'));
    // RecipientSelect changes the marks in place, so it works on a copy of the case.
    std::vector<char> checked = c.before;
    // Main's records 10 and 30 are selected.
    const int highlight = RecipientSelect(
        c.command, checked, c.cursor, [](int p) { return p == 10 || p == 30; }, entries);
    EXPECT_EQ(checked, c.after) << c.rule;
    EXPECT_EQ(highlight, c.highlight) << c.rule;
}

// The highlight stays if its row is checked afterwards or if no row is; otherwise it goes to the
// first checked row. Command 7 with the cursor on 2 turns 1 1 1 1 0 into 0 0 0 1 0: the cursor's
// own row is cleared too, and the highlight moves to 3.
INSTANTIATE_TEST_SUITE_P(
    Newsletter, RecipientSelection,
    ::testing::Values(
        SelectCase{
            0, 2, {1, 0, 1, 1, 0}, {0, 0, 0, 0, 0}, 2, "none: the highlight stays, nothing to move to"},
        SelectCase{1, 2, {1, 0, 1, 0, 0}, {1, 1, 1, 1, 1}, 2, "all"},
        SelectCase{
            3, 2, {1, 0, 1, 0, 0}, {0, 1, 0, 1, 1}, 1, "turn over: the highlight goes to the first check"},
        SelectCase{4, 2, {0, 0, 0, 0, 1}, {1, 1, 1, 0, 1}, 2, "check up to the cursor"},
        SelectCase{5, 2, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}, 2, "check from the cursor"},
        SelectCase{6, 0, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, 1, "main selection"},
        SelectCase{7, 2, {1, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, 3, "uncheck up to the cursor"},
        SelectCase{8, 1, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, 0, "uncheck from the cursor"},
        SelectCase{7, -1, {}, {}, -1, "an empty list changes nothing"},
        SelectCase{4, -1, {0, 0}, {0, 0}, -1, "no cursor: up to the cursor changes nothing"},
        SelectCase{8, -1, {1, 1}, {1, 1}, -1, "no cursor: from the cursor changes nothing"}));

TEST(RecipientAddresses, TakesTheTrimmedAddressesOfCheckedEntries) {
    // Blanks around an address, no address, capitals, and a repeat of the first address.
    const QStringList records = {make({{14, " a@example.org "}}), make({{14, ""}}),
                                 make({{14, "C@Example.org"}}), make({{14, "a@example.org"}})};
    QStringList entries;
    for (int p = 0; p < records.size(); ++p)
        entries << RecipientEntry(records[p], p);
    int turns = 0;
    const QStringList addresses = RecipientAddresses(
        entries, {1, 1, 1, 1}, [&](int p) { return records.value(p); }, [&] { ++turns; });
    // Blanks are cut off, while capitals, order and the repeated address stay.
    EXPECT_EQ(addresses, (QStringList{"a@example.org", "C@Example.org", "a@example.org"}));
    // The callback runs for the entry without an address too: four turns for three addresses.
    EXPECT_EQ(turns, 4);
    EXPECT_EQ(RecipientAddresses(entries, {0, 0, 1, 0}, [&](int p) { return records.value(p); }),
              QStringList{"C@Example.org"});
}
