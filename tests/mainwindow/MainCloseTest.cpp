// Closing the main window runs the end commands; when they come back (a save
// failed and the user keeps working), the window stays open.
#include "mainwindow/Main.h"
#include "mainwindow/MainHooks.h"
#include "support/TestEnv.h"

TEST(MainClose, AnEndThatComesBackKeepsTheWindowOpen) {
    MainHooksReset();
    int ends = 0;
    mainHooks().programEnd = [&](bool) { ++ends; };
    Main& main = Main::instance();
    main.show();
    main.close();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(main.isVisible());
    main.hide();
    MainHooksReset();
}
