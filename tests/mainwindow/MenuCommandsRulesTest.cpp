/*
 * Tests the rules behind two menu commands on plain strings, with no window or dialog. Record
 * lines go into the search for neighbouring twins, which compares adjacent addresses by a key made
 * from person and place and returns the position of the second twin, or -1. The other rule puts a
 * file path into quotes.
 */
#include "mainwindow/MenuCommandsRules.h"
#include "support/RecordLines.h"

#include <gtest/gtest.h>

namespace {

// Field 1 is the last name, 2 the first name, 3 the street and 5 the town; the text is decoded as
// UTF-8 so that umlauts in the literals survive.
QString line(const char* first, const char* last, const char* street, const char* town) {
    return recordlines::make({{2, QString::fromUtf8(first)},
                              {1, QString::fromUtf8(last)},
                              {3, QString::fromUtf8(street)},
                              {5, QString::fromUtf8(town)}});
}

} // namespace

TEST(NeighbourTwins, SamePersonAndPlaceWhateverCaseUmlautsAndBlanks) {
    const QStringList lines = {
        line("Otto", "Meier", "Hauptweg 1", "Bonn"),
        line("Anna", "Schmidt", "Gartenstraße 5", "Köln"),
        line("ANNA", "SCHMIDT", "Gartenstrasse 5", "Koeln"),
        line("Eva", "Lang", "Ring 2", "Ulm"),
    };
    // From 0 the search skips the pair 0/1, finds that 1 and 2 match and returns 2, the later of
    // the two.
    EXPECT_EQ(NeighbourTwinFind(lines, 0), 2);
    // The pair of the current address and its successor is not looked at first.
    EXPECT_EQ(NeighbourTwinFind(lines, 1), 2); // wraps round to the same pair
    // The key also ignores the blank after "anna" and the hyphen in "Garten-Straße".
    EXPECT_EQ(PersonAndPlaceKey(lines.at(1)),
              PersonAndPlaceKey(line("anna ", "Schmidt", "Garten-Straße 5", "KÖLN")));
}

TEST(NeighbourTwins, OnePassAndNoMoreWithoutATwin) {
    // With fewer than two addresses there is no pair to compare, and the search must still end.
    EXPECT_EQ(NeighbourTwinFind({}, -1), -1);
    EXPECT_EQ(NeighbourTwinFind({line("A", "B", "C", "D")}, 0), -1);
    const QStringList distinct = {line("A", "B", "C", "D"), line("E", "F", "G", "H"),
                                  line("I", "J", "K", "L")};
    // Starts at -1, which stands for no current address, and goes on to the last position, where
    // the search has to wrap round.
    for (int current = -1; current < 3; ++current)
        EXPECT_EQ(NeighbourTwinFind(distinct, current), -1) << current;
    // Empty addresses are never twins.
    EXPECT_EQ(NeighbourTwinFind({line("", "", "", ""), line("", "", "", "")}, 0), -1);
    // Twins that are not neighbours are not found.
    EXPECT_EQ(
        NeighbourTwinFind({line("A", "B", "C", "D"), line("E", "F", "G", "H"), line("A", "B", "C", "D")}, 0),
        -1);
}

TEST(DateinameEinfg, PathGoesInQuoted) {
    EXPECT_EQ(QuotedFileName("C:\\Daten\\Brief.doc"), "\"C:\\Daten\\Brief.doc\"");
    // Outer blanks and quotes already there are removed first, so the result carries one pair of
    // quotes; the blank inside the name stays.
    EXPECT_EQ(QuotedFileName(" \"/home/a/Mein Brief.odt\" "), "\"/home/a/Mein Brief.odt\"");
}
