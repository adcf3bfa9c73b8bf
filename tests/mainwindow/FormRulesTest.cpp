/*
 * Checks the calculations and text rules behind the about box, the tips and the enlarged editor as
 * plain functions, with values in and results out and no window involved. Random numbers and the
 * sizes a font offers are passed in as callables, so a test can script them. The two tests that
 * read files use the temporary folder of VerzalenTest; the others need no fixture. No test builds
 * on the result of another.
 */
#include "fields/TextEditorLargeRules.h"
#include "mainwindow/AboutBoxRules.h"
#include "mainwindow/TipsDraw.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <cmath>

// --- about box ---

TEST(AboutBoxRules, MainWindowSizeFromTheAtPrompt) {
    // Width counts 15 per pixel and height 15.25: 720 x 15 = 10800 and 540 x 15.25 = 8235. In the
    // row with 60000 the height comes out as 6000 x 15.25 = 91500. A missing, non-numeric or too
    // small part makes the whole answer void, even if the other part is good.
    const struct {
        const char* answer;
        int width, height; // 0: nothing changes
    } cases[] = {
        {"720x540", 10800, 8235},
        {"720X540", 10800, 8235},
        {"1024x768", 15360, 11712},
        {"x540", 0, 0},
        {"100x540", 0, 0},
        {"720x100", 0, 0},
        {"", 0, 0},
        {"720", 0, 0},
        {"800x60000", 12000, 91500},
        {"abcx540", 0, 0},
    };
    for (const auto& c : cases) {
        const auto size = MainWindowSizeFromAnswer(QString::fromUtf8(c.answer));
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value()) << c.answer;
        } else {
            // An ASSERT, because size is dereferenced right below.
            ASSERT_TRUE(size.has_value()) << c.answer;
            EXPECT_EQ(size->width(), c.width) << c.answer;
            EXPECT_EQ(size->height(), c.height) << c.answer;
        }
    }
}

TEST(AboutBoxRules, DrawnNameFillsTheWidthUpTo36Point) {
    // The size grows by available over measured width: 6195 / 3000 x 12 = 24.78. With 1000 it
    // would be 74.34 and is held at 36; a measured width of 0 gives 36 as well.
    EXPECT_DOUBLE_EQ(AboutNameFontSize(6195, 3000, 12), 24.78);
    EXPECT_DOUBLE_EQ(AboutNameFontSize(6195, 1000, 12), 36);
    EXPECT_DOUBLE_EQ(AboutNameFontSize(6195, 0, 12), 36);
}

TEST_F(VerzalenTest, MemoFilesInTheirSearchOrder) {
    const QString data = dir() + "/daten";
    const QString prog = dir() + "/prog";
    QDir().mkpath(data);
    QDir().mkpath(prog);
    // Written in another order than the expected one, so the result can't simply follow the order
    // of creation. Andere.txt must not be found.
    writeBytes(prog + "/$Memo.txt", "x");
    writeBytes(data + "/Verzalen_Memo.txt", "x");
    writeBytes(prog + "/verzalen_memo.rtf", "x");
    writeBytes(data + "/Andere.txt", "x");
    EXPECT_EQ(MemoFilesFind(data, prog),
              (QStringList{data + "/Verzalen_Memo.txt", prog + "/verzalen_memo.rtf", prog + "/$Memo.txt"}));
}

// --- tips ---

TEST_F(VerzalenTest, TipLinesAreThoseWithoutKeysHeadsOrComments) {
    const QString path = dir() + "/Tipps.Bot";
    writeBytes(path, "[Infos]\r\nFrage=Wussten Sie?\r\nHeader=Willkommen {Major}\r\n; Kommentar\r\n"
                     "Erste Zeile\r\n   \r\n  Zweiter Tipp~mit Absatz  \r\nA = B ist kein Tipp\r\n"
                     "[Mehr]\r\nK\xf6ln liegt am Rhein\n");
    // Blanks around a tip go, blank lines vanish, and any line with an equals sign is dropped even
    // if it reads like a sentence. The byte F6 must arrive as ö, and a bare LF ends a line too.
    EXPECT_EQ(TipsRead(path), (QStringList{"Erste Zeile", "Zweiter Tipp~mit Absatz", "Köln liegt am Rhein"}));
    EXPECT_TRUE(TipsRead(dir() + "/fehlt.Bot").isEmpty());
}

TEST(TipsRules, DrawSkipsTipZeroAndTheLastShown) {
    // r x (count - 0.5): with 5 tips the last one has half a slot.
    auto fixed = [](std::vector<double> values) {
        // The position is shared between copies of the callable, so a copy doesn't start over.
        // Once the values run out the last one repeats, which the case with thousands of draws
        // relies on.
        auto at = std::make_shared<size_t>(0);
        return [values, at] { return values[std::min((*at)++, values.size() - 1)]; };
    };
    // The factor is 4.5: 0.1 gives 0.45, cut to 0 and drawn again; 0.5 gives 2.25, so tip 2.
    EXPECT_EQ(TipDraw(5, ".0000", fixed({0.1, 0.5})), 2);       // 0.1 gives 0, never shown
    EXPECT_EQ(TipDraw(5, ".0002.0000", fixed({0.5, 0.95})), 4); // 2 was shown, 0.95 x 4.5 = 4
    // From the second draw on 0.6 x 2.5 = 1.5 gives tip 1 each time, which is in the list already.
    // The call must still end, and it returns 1.
    EXPECT_EQ(TipDraw(3, ".0001.0002", fixed({0.3, 0.6})), 1);  // all shown: 9999 draws fail
    EXPECT_EQ(TipsLastShownAdd(".0000", 7), ".0007.0000");
    QString last = ".0000";
    for (int i = 1; i <= 12; ++i)
        last = TipsLastShownAdd(last, i);
    // The newest stands in front and ten entries are kept, so after twelve additions 1, 2 and the
    // initial 0000 have dropped out.
    EXPECT_EQ(last, ".0012.0011.0010.0009.0008.0007.0006.0005.0004.0003");
}

TEST(TipsRules, TipTextParagraphsAndFullStop) {
    // A tilde becomes an empty line between paragraphs. The full stop is added after the address
    // has been filled in, and not after an existing stop, question mark or exclamation mark or to
    // an empty tip.
    const struct {
        const char* raw;
        const char* shown;
    } cases[] = {
        {"Erster Satz~Zweiter Absatz", "Erster Satz\r\n\r\nZweiter Absatz."},
        {"Wirklich?", "Wirklich?"},
        {"Toll!", "Toll!"},
        {"Mehr unter {url}", "Mehr unter https://w.example."},
        {"Ende.", "Ende."},
        {"", ""},
        {"Zahl 3", "Zahl 3."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TipText(QString::fromUtf8(c.raw), "https://w.example"), QString::fromUtf8(c.shown))
            << c.raw;
}

// --- enlarged editor ---

TEST(ZoomCountersRules, LinePositionAndGauge) {
    const QString text = "ab\r\ncd";
    const struct {
        int selStart;
        int line, position;
    } cases[] = {
        {0, 1, 1}, {2, 1, 3}, {3, 2, 4}, {4, 2, 5}, {6, 2, 6}, {99, 2, 6},
    };
    for (const auto& c : cases) {
        const ZoomCounters z = ZoomCountersFor(text, c.selStart, 1024);
        EXPECT_EQ(z.line, c.line) << c.selStart;
        EXPECT_EQ(z.position, c.position) << c.selStart;
    }
    const ZoomCounters z = ZoomCountersFor(text, 3, 12);
    EXPECT_EQ(z.positionText, " 2. Zeile,  4 / 6 Zeichen ");
    EXPECT_EQ(z.positionToolTip, "2. Zeile   4 / 6 Zeichen");
    EXPECT_EQ(z.percentText, "50%");
    EXPECT_EQ(z.percentToolTip, "6 Zeichen von 12 möglichen Zeichen belegt");
    EXPECT_DOUBLE_EQ(z.gaugeFraction, 0.5);

    const ZoomCounters empty = ZoomCountersFor("", 0, 1024);
    EXPECT_EQ(empty.positionText, "keine Eingaben");
    EXPECT_EQ(empty.positionToolTip, "keine Eingaben");
    EXPECT_EQ(empty.percentText, "0%");
    EXPECT_DOUBLE_EQ(empty.gaugeFraction, 0);

    const ZoomCounters big = ZoomCountersFor(QString(1500, u'x'), 0, 2000);
    EXPECT_EQ(big.percentToolTip, "1.500 Zeichen von 2.000 möglichen Zeichen belegt");
    EXPECT_EQ(big.percentText, "75%");
    // No limit must not divide by zero.
    EXPECT_EQ(ZoomCountersFor("abc", 0, 0).percentText, "0%");
}

TEST(ZoomFontRules, StepsToTheNextOfferedSizeWithinLimits) {
    // A font that only offers whole sizes.
    auto whole = [](double requested) { return std::floor(requested + 1e-9); };
    // Small steps are tried until the font offers another size: from 13 upwards that is 14,
    // downwards 12.9 already yields 12.
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(1, 13, whole), 14);
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(0, 13, whole), 12);
    auto any = [](double requested) { return requested; };
    EXPECT_NEAR(ZoomFontSizeStep(0, 13, any), 12.9, 1e-9);
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(0, 4, any), 4);
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(1, 99, any), 99);
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(2, 30, any), 12);
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(3, 5, any), 15);
    // A font that never changes size ends at the limits.
    auto stuck = [](double) { return 10.0; };
    // Each request is answered with 10, so the search would not end by itself; it stops at the
    // limit and keeps 10.
    EXPECT_DOUBLE_EQ(ZoomFontSizeStep(1, 10, stuck), 10);
}
