/*
 * Checks the geometry arithmetic without opening a window or touching an INI: stored geometry,
 * command line, screen and window traits go in as plain values, and the resolved geometry comes
 * out in twips. One table drives the resolver through its clamps, its command-line word and its
 * state rules, with two small builders supplying screens and traits. A separate test pins the
 * number texts.
 */
#include "env/WindowPositions.h"

#include <gtest/gtest.h>

namespace {

// At the default 15 twips per pixel, 1920 x 1080 becomes 28800 x 16200 twips; the 144 dpi row
// passes 10 instead.
ScreenTwips screenOf(int widthPx, int heightPx, double twipsPerPixel = 15) {
    return {widthPx * twipsPerPixel, heightPx * twipsPerPixel, twipsPerPixel, twipsPerPixel};
}

// Sets only the design size; rows that expect a kept state 2 rely on the default traits allowing
// maximise.
WindowTraits sizableWindow(double height = 6000, double width = 9000) {
    WindowTraits t;
    t.currentHeight = height;
    t.currentWidth = width;
    return t;
}

} // namespace

TEST(WindowPosResolveTest, ClampsAndAppliesTheWindowWordOnEveryScreen) {
    // A fixed border ignores the stored 9000 x 9000 and keeps this 4000 x 5000, yet still takes
    // the stored place.
    WindowTraits fixed = sizableWindow(4000, 5000);
    fixed.sizable = false;
    WindowTraits noButtons = sizableWindow();
    noButtons.hasMaximizeButton = false;
    noButtons.hasMinimizeButton = false;

    const struct {
        const char* what;
        ScreenTwips screen;
        // Height comes first here, but the command-line word gives width first: fenster=800,600 at
        // 15 twips per pixel expects {9000, 12000, ...}.
        WindowGeometry stored; // height, width, left, top, state
        // Negative sizes are percentages of the screen: -80,-50 on 28800 x 16200 gives width 23040
        // and height 8100. Negative places centre, so left is (28800 - 23040) / 2 = 2880 and top
        // is (16200 - 8100) / 2 = 4050.
        QString commandLine;
        WindowTraits traits;
        // The bottom margin is 733 twips: on a 16200 high screen a 6000 high window goes no lower
        // than 16200 - 733 - 6000 = 9467. A height of 16000 leaves no room above that margin, so
        // top becomes 0 while the height stays. Sizes below 2000 are raised to 2000.
        WindowGeometry expected;
    } cases[] = {
        {"nothing stored: design size, centred",
         screenOf(1920, 1080),
         {6000, 9000, 9900, 5100, 0},
         {},
         sizableWindow(),
         {6000, 9000, 9900, 5100, 0}},
        {"fenster=800,600 fills the missing fields with 0",
         screenOf(1920, 1080),
         {6000, 9000, 500, 500, 0},
         QStringLiteral("fenster=800,600"),
         sizableWindow(),
         {9000, 12000, 0, 0, 0}},
        {"negative sizes are percentages, negative places centre",
         screenOf(1920, 1080),
         {6000, 9000, 0, 0, 0},
         QStringLiteral("fenster=-80,-50,-1,-1"),
         sizableWindow(),
         {8100, 23040, 2880, 4050, 0}},
        {"-1 is one percent, raised to the minimum",
         screenOf(1920, 1080),
         {6000, 9000, 0, 0, 0},
         QStringLiteral("fenster=-1"),
         sizableWindow(),
         {2000, 2000, 0, 0, 0}},
        {"the word in capitals ends at the next blank",
         screenOf(1920, 1080),
         {6000, 9000, 700, 700, 0},
         QStringLiteral("FENSTER=1024,768,0,0 readonly"),
         sizableWindow(),
         {11520, 15360, 0, 0, 0}},
        {"too wide for the screen",
         screenOf(1280, 1024),
         {6000, 50000, 3000, 0, 0},
         {},
         sizableWindow(),
         {6000, 19200, 0, 0, 0}},
        {"bottom past the task-bar margin moves up",
         screenOf(1920, 1080),
         {6000, 9000, 0, 14000, 0},
         {},
         sizableWindow(),
         {6000, 9000, 0, 9467, 0}},
        {"taller than screen less margin: top 0",
         screenOf(1920, 1080),
         {16000, 9000, 0, 3000, 0},
         {},
         sizableWindow(),
         {16000, 9000, 0, 0, 0}},
        {"taller than the screen: screen height",
         screenOf(800, 600),
         {20000, 15000, 3000, 3000, 0},
         {},
         sizableWindow(),
         {9000, 12000, 0, 0, 0}},
        {"stored zeros from unreadable values become the minimum",
         screenOf(1920, 1080),
         {0, 0, 0, 0, 0},
         {},
         sizableWindow(),
         {2000, 2000, 0, 0, 0}},
        {"fixed border keeps design size, takes the place",
         screenOf(1920, 1080),
         {9000, 9000, 1000, 1000, 0},
         {},
         fixed,
         {4000, 5000, 1000, 1000, 0}},
        {"maximised needs a maximise button",
         screenOf(1920, 1080),
         {6000, 9000, 100, 100, 2},
         {},
         noButtons,
         {6000, 9000, 100, 100, 0}},
        {"minimised needs a minimise button",
         screenOf(1920, 1080),
         {6000, 9000, 100, 100, 1},
         {},
         noButtons,
         {6000, 9000, 100, 100, 0}},
        {"maximised with its button stays maximised",
         screenOf(1920, 1080),
         {6000, 9000, 100, 100, 2},
         {},
         sizableWindow(),
         {6000, 9000, 100, 100, 2}},
        {"144 dpi: ten twips per pixel",
         screenOf(2560, 1440, 10),
         {6000, 9000, 100, 100, 0},
         QStringLiteral("x fenster=800,600,20,30"),
         sizableWindow(),
         {6000, 8000, 200, 300, 0}},
        {"word keeps the stored state",
         screenOf(1920, 1080),
         {6000, 9000, 100, 100, 2},
         QStringLiteral("fenster=800,600"),
         sizableWindow(),
         {9000, 12000, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        const WindowGeometry g = WindowPosResolve(c.stored, c.commandLine, c.screen, c.traits);
        // Each message names its row, since all rows share this one test and a failed expectation
        // doesn't stop the loop.
        EXPECT_DOUBLE_EQ(g.height, c.expected.height) << c.what;
        EXPECT_DOUBLE_EQ(g.width, c.expected.width) << c.what;
        EXPECT_DOUBLE_EQ(g.left, c.expected.left) << c.what;
        EXPECT_DOUBLE_EQ(g.top, c.expected.top) << c.what;
        EXPECT_EQ(g.state, c.expected.state) << c.what;
    }
}

// Numbers from zero up get a blank where the minus sign would stand, so comparing such a text with
// a bare "12000" fails.
TEST(WindowPosResolveTest, NumberTextsAsTheRuntimeWritesThem) {
    EXPECT_EQ(numberTextInvariant(12000), QStringLiteral(" 12000"));
    EXPECT_EQ(numberTextInvariant(-15), QStringLiteral("-15"));
    EXPECT_EQ(numberTextInvariant(7.5), QStringLiteral(" 7.5"));
    EXPECT_EQ(numberTextInvariant(0), QStringLiteral(" 0"));
}
