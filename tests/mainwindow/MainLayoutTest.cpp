/*
 * Checks the main window's layout arithmetic on plain MainGeometry values, without creating a
 * window. Each test starts from the design geometry with a chosen window size and tab page, runs
 * the width or height pass, and compares positions in twips. The passes change the geometry in
 * place and leave some values alone, so results can depend on what an earlier call left behind.
 */
#include "mainwindow/MainLayout.h"

#include <gtest/gtest.h>

namespace {
// SW and SH are set a little smaller than W and H, so 12000 by 9000 gives 11880 by 8000. Tests
// that need another inner height overwrite SH afterwards.
MainGeometry sized(double W, double H, int page = 1) {
    MainGeometry g = MainDesignGeometry();
    g.W = W;
    g.H = H;
    g.SW = W - 120;
    g.SH = H - 1000;
    g.tabPage = page;
    return g;
}
} // namespace

TEST(MainLayout, WorkedExampleTwelveThousandTwips) {
    MainGeometry g = sized(12000, 9000);
    LayoutWidths(g);
    EXPECT_DOUBLE_EQ(g.liste.width, 11520);
    // The expected numbers fit 45 % of W - 360: 11640 * 0.45 = 5238. Inside this frame, 5238 - 360
    // = 4878 is split 40 to 60 into 1951.2 and 2926.8.
    EXPECT_DOUBLE_EQ(g.rahmen3.width, 5238);
    EXPECT_DOUBLE_EQ(g.feld[2].width, 1951.2);
    EXPECT_DOUBLE_EQ(g.feld[1].left, 2191.2);
    EXPECT_DOUBLE_EQ(g.feld[1].width, 2926.8);
    EXPECT_DOUBLE_EQ(g.rahmen1.left, 5478);
    EXPECT_DOUBLE_EQ(g.rahmen1.width, 6162);
    // Three equal columns with four gaps of 120: (6162 - 480) / 3 = 1894. The next left edges are
    // then 120 + 1894 + 120 = 2134 and 4148.
    for (int i : {7, 8, 12, 24, 25, 13, 33, 34, 35})
        EXPECT_DOUBLE_EQ(g.feld[i].width, 1894) << i;
    for (int i : {7, 24, 33})
        EXPECT_DOUBLE_EQ(g.feld[i].left, 120) << i;
    for (int i : {12, 25, 34})
        EXPECT_DOUBLE_EQ(g.feld[i].left, 2134) << i;
    for (int i : {8, 13, 35})
        EXPECT_DOUBLE_EQ(g.feld[i].left, 4148) << i;
    EXPECT_DOUBLE_EQ(g.feld[14].width, 2901);
    EXPECT_DOUBLE_EQ(g.feld[22].left, 3141);
    EXPECT_DOUBLE_EQ(g.feld[22].width, 2901);
    EXPECT_DOUBLE_EQ(g.tab1.width, 9000);
    // Right edges line up at W - 360; captions follow their boxes.
    EXPECT_DOUBLE_EQ(g.liste.left + g.liste.width, 12000 - 360);
    EXPECT_DOUBLE_EQ(g.rahmen1.left + g.rahmen1.width, 12000 - 360);
    EXPECT_DOUBLE_EQ(g.bezeichnung1Left[34], 2134);
    EXPECT_DOUBLE_EQ(g.bezeichnung1Left[35], 4148);
    EXPECT_DOUBLE_EQ(g.progressBar.width, 11880 / 2.0);
    EXPECT_DOUBLE_EQ(g.progressBar.left, 11880 / 2.0);
    // Page 1: the dates end 120 before the tab control's right edge.
    EXPECT_DOUBLE_EQ(g.feld[15].left + g.feld[15].width, 9000 - 120);
    EXPECT_DOUBLE_EQ(g.feld[16].left, g.feld[15].left);
    EXPECT_DOUBLE_EQ(g.bezeichnung2Left[16], g.feld[15].left);
}

TEST(MainLayout, WidthTable) {
    struct Case {
        double W;
        double liste, f3, f1, phone, email, web;
    };
    const Case cases[] = {
        {9001, 8521, 3888.45, 4512.55, 1344.183333333333, 2076.275, 2076.275},
        {15000, 14520, 6588, 7812, 2444, 3726, 3726},
        {20000, 19520, 8838, 10562, 3360.666666666667, 4000, 6202}, // e-mail stops at 4000
    };
    // In the last row half of the frame would be (10562 - 360) / 2 = 5101. The e-mail box stops at
    // 4000 and the web box takes the rest, 10562 - 360 - 4000 = 6202, so the right margin stays
    // 120.
    for (const Case& c : cases) {
        MainGeometry g = sized(c.W, 9000);
        LayoutWidths(g);
        EXPECT_NEAR(g.liste.width, c.liste, 1e-6) << c.W;
        EXPECT_NEAR(g.rahmen3.width, c.f3, 1e-6) << c.W;
        EXPECT_NEAR(g.rahmen1.width, c.f1, 1e-6) << c.W;
        EXPECT_NEAR(g.feld[7].width, c.phone, 1e-6) << c.W;
        EXPECT_NEAR(g.feld[14].width, c.email, 1e-6) << c.W;
        EXPECT_NEAR(g.feld[22].width, c.web, 1e-6) << c.W;
        EXPECT_NEAR(g.feld[22].left + g.feld[22].width, c.f1 - 120, 1e-6) << c.W;
    }
}

TEST(MainLayout, NarrowAndLowWindowsKeepTheirPlaces) {
    MainGeometry g = sized(15000, 9000);
    LayoutWidths(g);
    LayoutHeights(g);
    const MainGeometry before = g;
    g.W = 9000; // exactly 9000 counts as narrow
    g.H = 6700;
    // Had the passes run, the list would be 8520 wide instead of 14520, and its height would
    // shrink by 45 as a second height pass does. Unchanged values therefore show that both were
    // skipped.
    LayoutWidths(g);
    LayoutHeights(g);
    EXPECT_EQ(g.liste.width, before.liste.width);
    EXPECT_EQ(g.liste.top, before.liste.top);
    EXPECT_EQ(g.liste.height, before.liste.height);
    EXPECT_EQ(g.tab1.width, before.tab1.width);
    EXPECT_EQ(g.progressBar.top, before.progressBar.top);
}

TEST(MainLayout, Heights) {
    MainGeometry g = sized(12000, 9000);
    g.SH = 8340;
    LayoutHeights(g);
    EXPECT_DOUBLE_EQ(g.liste.top, 5160 + 615 + 150);
    EXPECT_DOUBLE_EQ(g.liste.height, 8340 - 5880 - 250); // uses the list's top before the move
    EXPECT_DOUBLE_EQ(g.progressBar.top, 8340 - 225);
    // The second pass starts from the moved top, 5925 instead of 5880, so the height drops from
    // 2210 to 2165.
    LayoutHeights(g);
    EXPECT_DOUBLE_EQ(g.liste.height, 8340 - 5925 - 250);

    MainGeometry low = sized(12000, 6800);
    low.SH = 5000;
    LayoutHeights(low);
    // 5000 - 5880 - 250 is negative, and the height is held at 0.
    EXPECT_DOUBLE_EQ(low.liste.height, 0);
}

TEST(MainLayout, PagesAndPhoto) {
    MainGeometry g = sized(12000, 9000, 0);
    LayoutWidths(g);
    EXPECT_DOUBLE_EQ(g.feld[11].width, 9000 - 240);

    MainGeometry bank = sized(20000, 9000, 2);
    LayoutWidths(bank);
    const MainGeometry design = MainDesignGeometry();
    // The boxes of page 2 keep their design places even in a window 20000 wide.
    for (int i : {17, 18, 19}) {
        EXPECT_EQ(bank.feld[i].left, design.feld[i].left);
        EXPECT_EQ(bank.feld[i].width, design.feld[i].width);
    }

    MainGeometry free = sized(12000, 9000, 3);
    free.photoVisible = true;
    LayoutWidths(free);
    // A visible photo takes 735 from the tab control, leaving 8265; three columns of (8265 - 480)
    // / 3 = 2595 fit in that.
    const double T = 9000 - (615 + 120);
    EXPECT_DOUBLE_EQ(free.tab1.width, T);
    EXPECT_DOUBLE_EQ(free.feld[27].width, (T - 480) / 3);
    EXPECT_DOUBLE_EQ(free.feld[32].left + free.feld[32].width, T - 120);
    EXPECT_DOUBLE_EQ(free.feld[30].left, 120);
    for (int i = 27; i <= 32; ++i)
        EXPECT_DOUBLE_EQ(free.bezeichnung1Left[i], free.feld[i].left);

    MainGeometry minimised = sized(12000, 9000, 0);
    minimised.minimised = true;
    // A minimised window must leave the geometry alone, or the sizes would be computed from a
    // window that has none to speak of.
    FieldsArrangeGeometry(minimised);
    EXPECT_EQ(minimised.tab1.width, MainDesignGeometry().tab1.width);
}
