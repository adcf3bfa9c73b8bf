/*
 * Checks the small calculations behind the display: the key and limits of a remembered list
 * position, colour numbers, and the conversion between twips and pixels.
 */
#include "platform/DisplayColours.h"
#include "platform/Twips.h"
#include "records/ListPosition.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

// Folder and extension drop out of the key, with either kind of slash, so the same file reached by
// different paths shares one position.
TEST(ListPosition, KeyPerUserAndFileName) {
    EXPECT_EQ(ListPositionKey(QStringLiteral("Kasse"), QStringLiteral("/srv/daten/Kunden.dat")),
              QStringLiteral("User_Kasse_Kunden_Pos"));
    EXPECT_EQ(ListPositionKey(QStringLiteral("Kasse"), QStringLiteral("C:\\Daten\\Kunden.dat")),
              QStringLiteral("User_Kasse_Kunden_Pos"));
}

// Positions count from 0: a stored 500 in a list of 120 becomes 119. An empty list gives -1
// whatever is stored, and text that is no number counts as 0.
TEST(ListPosition, Clamp) {
    struct Case {
        const char* stored;
        int count, expected;
    };
    const Case cases[] = {
        {"0", 10, 0}, {"3", 10, 3},  {"500", 120, 119}, {"-1", 5, 0},
        {"7", 0, -1}, {"-1", 0, -1}, {"abc", 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListPositionClamp(QString::fromUtf8(c.stored), c.count), c.expected)
            << c.stored << " " << c.count;
}

// Red sits in the lowest byte and blue in the third, so pure blue is 255 * 65536 = 16711680.
TEST(DisplayColours, NumbersAndCorrection) {
    EXPECT_EQ(ColourRgb(255, 0, 0), 255);
    EXPECT_EQ(ColourRgb(0, 0, 255), 16711680);
    EXPECT_EQ(SystemColourWindowBackground, -2147483643);
    EXPECT_EQ(ColourFromNumber(ColourRgb(1, 2, 3)), QColor(1, 2, 3));
    const qint32 white = ColourRgb(255, 255, 255);
    EXPECT_EQ(BackgroundAgainstText(0, 0), white);
    EXPECT_EQ(BackgroundAgainstText(white, white), 0);
    EXPECT_EQ(BackgroundAgainstText(ColourRgb(1, 2, 3), 0), ColourRgb(1, 2, 3));
}

// 11880 / 15 = 792 pixels at 96 dpi; at 192 dpi a pixel is 7.5 twips, hence 1584. The override
// outlasts a test, so it is set back to 0 at the end.
TEST(Twips, FifteenPerPixelAt96DpiScaledOnHiDpi) {
    TwipsDpiOverride(96);
    EXPECT_EQ(TwipsToPixels(11880), 792);
    EXPECT_DOUBLE_EQ(PixelsToTwips(8), 120);
    TwipsDpiOverride(192);
    EXPECT_EQ(TwipsToPixels(11880), 1584);
    TwipsDpiOverride(0);
}
