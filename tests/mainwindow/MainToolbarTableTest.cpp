/*
 * Pins down the main toolbar's table and the plain functions around it without creating a window.
 * The first test walks the table and feeds its drop-down keys to the menu lookup; the second feeds
 * key and mouse button pairs to the button lookup and compares the two lookups where they must
 * agree. The last one fixes the text written to the log for a click.
 */
#include "mainwindow/MainToolbarTable.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

TEST(MainToolbar, TwentyFivePositionsWithTheirDropDowns) {
    const auto& b = ToolbarButtons();
    // Fatal check, because b[24] is read further down and a shorter table would be indexed past
    // its end.
    ASSERT_EQ(b.size(), 25u);
    int separators = 0, withMenu = 0;
    for (const auto& button : b) {
        // An empty key marks a separator; the bool counts as 0 or 1, so 25 positions with 6
        // separators leave 19 buttons.
        separators += button.key.isEmpty();
        withMenu += !button.dropDown.empty();
    }
    EXPECT_EQ(separators, 6);
    EXPECT_EQ(withMenu, 6);
    EXPECT_EQ(b[0].key, QStringLiteral("btnEnde"));
    EXPECT_EQ(b[24].key, QStringLiteral("btnAction"));
    // Every drop-down entry leads to a command.
    for (const auto& button : b)
        for (const auto& e : button.dropDown)
            EXPECT_NE(ToolbarMenuCommand(e.key), ToolbarCommand::None) << e.key.toStdString();
}

TEST(MainToolbar, CommandsByButtonAndMouse) {
    using C = ToolbarCommand;
    struct Case {
        const char* key;
        int mouse;
        C command;
    };
    // Mouse 1 is the left and 2 the right button; a pair without a command of its own, such as
    // btnOpen with 2, must give None instead of falling back to the left click.
    const Case cases[] = {
        {"btnEnde", 1, C::EndProgram},
        {"btnSortABC", 1, C::SortAlphabetic},
        {"btnSortABC", 2, C::SortMenu},
        {"btnSearch", 2, C::Selection},
        {"btnZoom", 2, C::ZoomRemarks},
        {"btnDoc", 2, C::DocumentSearch},
        {"btnPrintPersBogen", 2, C::BusinessCard},
        {"btnOpen", 2, C::None},
        {"btnPrintUmschlag", 2, C::None},
        {"btnSave", 4, C::None},
        {"btnGoFwd", 1, C::GoForward},
        {"btnend", 1, C::None}, // keys compare exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolbarButtonCommand(QString::fromUtf8(c.key), c.mouse), c.command)
            << c.key << " " << c.mouse;
    // The sort menu opens the same way by right click and by "Auswahl"; the
    // drop-down "Adresse suchen" runs the same search as a left click.
    EXPECT_EQ(ToolbarMenuCommand(QStringLiteral("btnSortAuswahl")),
              ToolbarButtonCommand(QStringLiteral("btnSortABC"), 2));
    EXPECT_EQ(ToolbarMenuCommand(QStringLiteral("btnSearch2")),
              ToolbarButtonCommand(QStringLiteral("btnSearch"), 1));
    EXPECT_EQ(ToolbarMenuCommand(QStringLiteral("btnSortChronoÄnder")), C::SortChanged);
    // The sign gives the direction and the size 2 means going right to the end of the list.
    EXPECT_EQ(ToolbarNavigationStep(C::GoFirst), -2);
    EXPECT_EQ(ToolbarNavigationStep(C::GoLast), 2);
}

TEST(MainToolbar, LogLine) {
    // The blanks before the commas belong to the expected text, and true is written as the German
    // "Wahr".
    EXPECT_EQ(ToolbarLogLine(QStringLiteral("btnOpen"), 2, 3, true),
              QStringLiteral("Coolbar: btnOpen , Button:2 , Shift:3 , ReadOnly:Wahr"));
}
