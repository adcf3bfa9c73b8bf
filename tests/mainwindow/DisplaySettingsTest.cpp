/*
 * Checks how stored display settings reach the main window and the global switches, and how they
 * are written back. Each test writes INI values, or leaves them absent, calls DisplaySettingsApply
 * and then reads both the globals and the boxes. The boxes belong to the one shared main window,
 * so a test must apply its settings before it looks at them.
 */
#include "mainwindow/DisplaySettings.h"
#include "env/Folders.h"
#include "env/FontTexts.h"
#include "env/ini/Ini.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "platform/DisplayColours.h"
#include "platform/TextBox.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class DisplaySettings : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // A global that the last test changes to -1; it is reset here so that each test starts
        // with write access.
        ReadOnlyMode = 0;
        // Nothing stored: no family INI at all.
        FoldersInit();
        QFile::remove(ConfigFolder() + QStringLiteral("/Korvin.ini"));
    }
    static Main& main() { return Main::instance(); }
    // Reads the colour number kept as a property of the box, not its palette. That way a system
    // colour can be compared by its number instead of by the colour it happens to show.
    static int back(int field) { return main().Feld(field).property("BackColor").toInt(); }
};

} // namespace

TEST_F(DisplaySettings, WithNothingStoredTheEntryFontAndWindowBackgroundEverywhere) {
    DisplaySettingsApply();
    const QString entry = FontToText(&main().Feld(0));
    // The size is the second part of the font text; a blank after the semicolon is allowed for.
    EXPECT_TRUE(entry.contains(QStringLiteral("; 9;")) || entry.contains(QStringLiteral(";9;")))
        << entry.toStdString();
    for (int i : {1, 5, 14, 35})
        EXPECT_EQ(FontToText(&main().Feld(i)), entry) << i;
    // Boxes 15 and 11 do not take the entry font, unlike the ones in the loop above.
    EXPECT_NE(FontToText(&main().Feld(15)), entry);
    EXPECT_NE(FontToText(&main().Feld(11)), entry);
    EXPECT_EQ(FieldBackColor, SystemColourWindowBackground);
    EXPECT_EQ(FieldFocusBackColor, SystemColourWindowBackground);
    EXPECT_EQ(back(0), SystemColourWindowBackground);
    EXPECT_EQ(back(7), SystemColourWindowBackground);
    EXPECT_EQ(TownFromPostcode, 1);
    EXPECT_EQ(AutoFormatCaseMode, 0);
    EXPECT_EQ(AutoFormatTrimOn, 0);
    EXPECT_EQ(CatalogCountry, QStringLiteral("D-"));
    EXPECT_TRUE(main().Feld(3).editor()->acceptDrops());
}

// The background is compared with the text colour in the entry font's sixth part. Stored 0 on text
// 0 turns white, 16777215 on white text turns to 0, and 255 on text 0 differs already and stays.
TEST_F(DisplaySettings, BackgroundNeverEqualsTheTextColour) {
    struct Case {
        const char* stored;
        const char* entryFont; // nullptr: design font
        qint32 expected;
    };
    const qint32 white = ColourRgb(255, 255, 255);
    const Case cases[] = {
        {"0", nullptr, white},                      // black on black: white
        {"abc", nullptr, white},                    // no number counts as 0
        {"16777215", "Arial;9;0;0;0;16777215;", 0}, // white on white: black
        {"255", nullptr, 255},
    };
    for (const Case& c : cases) {
        IniWrite(QString(), QString(), QStringLiteral("SchriftBackCol"), QString::fromUtf8(c.stored));
        // The font is written before the settings are applied, because its text colour decides
        // whether the background has to change.
        IniWrite(QString(), QString(), QStringLiteral("SchriftEin"),
                 c.entryFont ? QString::fromUtf8(c.entryFont) : QStringLiteral("Arial;9;0;0;0;0;"));
        DisplaySettingsApply();
        EXPECT_EQ(FieldBackColor, c.expected) << c.stored;
        EXPECT_EQ(back(0), c.expected) << c.stored;
        EXPECT_EQ(back(12), c.expected) << c.stored;
        // Box 15 must not take the entry background, so its real palette colour is compared here.
        EXPECT_NE(main().Feld(15).palette().color(QPalette::Base), ColourFromNumber(c.expected))
            << "locked boxes keep theirs";
    }
    IniWrite(QString(), QString(), QStringLiteral("SchriftEin"), QString());
}

TEST_F(DisplaySettings, SwitchesAndDragDrop) {
    // The value 2 turns dropping off; with nothing stored the boxes accept drops, as the first
    // test shows.
    IniWrite(QString(), QString(), QStringLiteral("DragDrop"), QStringLiteral("2"));
    IniWrite(QString(), QString(), QStringLiteral("OrtAusPlz"), QStringLiteral("0"));
    IniWrite(QString(), QString(), QStringLiteral("AutoFormatUCase"), QStringLiteral("3"));
    IniWrite(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("A-"));
    DisplaySettingsApply();
    EXPECT_FALSE(main().Feld(1).editor()->acceptDrops());
    EXPECT_EQ(TownFromPostcode, 0);
    EXPECT_EQ(AutoFormatCaseMode, 3);
    EXPECT_EQ(CatalogCountry, QStringLiteral("A-"));
    // Puts back the country that the first test expects when nothing is stored.
    IniWrite(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("D-"));
}

// Applying comes first, so that the boxes hold the fonts which the save then reads from them.
TEST_F(DisplaySettings, SaveWritesFontsAndBackgroundOnlyWithWriteAccess) {
    DisplaySettingsApply();
    ReadOnlyMode = -1;
    DisplaySettingsSave();
    // The fallback "-" comes back only if the key holds nothing, which proves that the read-only
    // save wrote no font.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("SchriftEin"), QStringLiteral("-")),
              QStringLiteral("-"));
    ReadOnlyMode = 0;
    DisplaySettingsSave();
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("SchriftEin"), {}), FontToText(&main().Feld(0)));
    // The system background is saved as its own number, not as the colour shown, so it remains a
    // system colour when read again.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("SchriftBackCol"), {}),
              QStringLiteral("-2147483643"));
    // The list font is taken from a label on the form, not from an entry box.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("SchriftStd"), {}),
              FontToText(main().Form().BezListeStd));
}
