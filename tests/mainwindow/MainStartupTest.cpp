// The start-up of the main window run in the test process, with the opening
// of the address file and the other subsystems' commands watched.
#include "mainwindow/MainStartup.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "mainwindow/CommandLineWords.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "records/WindowMenu.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Replaces the outward calls of the start-up with hooks that write down what was asked for. File
// openings are collected in opened and other commands in calls, so a test can compare whole
// sequences, including their order and any call too many.
class MainStartup : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // Clears hooks left over from elsewhere before this fixture installs its own.
        MainHooksReset();
        MainHooks& h = mainHooks();
        h.dataOpen = [this] { opened << DataFilePath; };
        // Acts as the user in the open dialog: with a path in chosen it sets DataFilePath and
        // records the opening, and with an empty one it behaves like Cancel.
        h.openCommand = [this] {
            calls << QStringLiteral("open dialog");
            if (!chosen.isEmpty()) DataFilePath = chosen;
            if (!chosen.isEmpty()) opened << chosen;
        };
        // Records the request and returns, so the test process goes on; the text keeps apart
        // ending with and without saving.
        h.programEnd = [this](bool save) {
            calls << (save ? QStringLiteral("save+end") : QStringLiteral("end"));
        };
        h.directDebitsConvert = [this] { calls << QStringLiteral("direct debits"); };
        h.quickSearch = [this](const QString& t, bool) { calls << QStringLiteral("search ") + t; };
        // Start without asking for a file, and with a postcode width inside its bounds; tests that
        // need other values overwrite these.
        IniWrite(QString(), QString(), QStringLiteral("AuswahlÖffnen"), QStringLiteral("0"));
        IniWrite(QString(), QString(), QStringLiteral("PLZBreite"), QStringLiteral("855"));
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture, so they must be gone before it is destroyed.
        MainHooksReset();
        CommandLineSet({});
        // The main window outlives the test, and a timer left running could fire in the next one.
        Main::instance().Form().TimerAutoMakros.stop();
        VerzalenTest::TearDown();
    }
    // Runs the start-up again on the same window. The command line has to be set first because
    // Form_Load reads it.
    void load(const QStringList& args) {
        CommandLineSet(args);
        Main::instance().Form_Load();
    }
    QStringList opened, calls;
    QString chosen;
};

} // namespace

TEST_F(MainStartup, DateiWordFindsTheFileHereOrInTheDataFolder) {
    // Comes first in each test, since DataFolder() is used right afterwards.
    FoldersInit();
    const QString inData = DataFolder() + QStringLiteral("/Kunden.dat");
    writeBytes(inData, {});
    // Neither folder nor extension is given: "Kunden" is completed to Kunden.dat in the data
    // folder.
    load({QStringLiteral("Datei=Kunden")});
    load({QStringLiteral("Datei=") + inData});
    const QString here = dir() + QStringLiteral("/Eigene.DAT");
    writeBytes(here, {});
    load({QStringLiteral("Datei=") + here});
    load({});
    // Four loads give four openings in order; the last one, without a word, falls back to the
    // default file.
    EXPECT_EQ(opened, (QStringList{inData, inData, here, DataFolder() + QStringLiteral("/Verzalen.dat")}));
    EXPECT_TRUE(Main::instance().Form().TimerAutoMakros.isActive());
}

TEST_F(MainStartup, MissingFileIsNamedWithItsNameInCapitalsAndTheDefaultOpens) {
    FoldersInit();
    // The answer must be ready before the load, which shows the message while it runs.
    scriptedDialogs().answer(vbOK);
    load({QStringLiteral("Datei=/nirgends/fehlt")});
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    const DialogCall& c = scriptedDialogs().last();
    // In the message the file name is in capitals with .DAT added, while the folder keeps its
    // spelling: /nirgends/fehlt becomes /nirgends/FEHLT.DAT.
    EXPECT_EQ(c.title, QStringLiteral("Datei öffnen"));
    EXPECT_EQ(c.text, QStringLiteral(
                          "Angegebene Datei /nirgends/FEHLT.DAT nicht gefunden.\r\nBenutze Standarddatei."));
    EXPECT_EQ(c.style, int(vbExclamation));
    EXPECT_EQ(opened, (QStringList{DataFolder() + QStringLiteral("/Verzalen.dat")}));
}

TEST_F(MainStartup, AskForTheFileOpensTheChosenOneOnce) {
    FoldersInit();
    IniWrite(QString(), QString(), QStringLiteral("AuswahlÖffnen"), QStringLiteral("1"));
    chosen = dir() + QStringLiteral("/Gewählt.dat");
    load({});
    EXPECT_EQ(calls, (QStringList{"open dialog"}));
    // The dialog hook has already recorded the opening, so a second one by the start-up would
    // appear here as a duplicate.
    EXPECT_EQ(opened, (QStringList{chosen}));
    // Cancelled: the default file.
    chosen.clear();
    opened.clear();
    load({});
    EXPECT_EQ(opened, (QStringList{DataFolder() + QStringLiteral("/Verzalen.dat")}));
}

TEST_F(MainStartup, CaptionsFromTheProgramIniAndFrameKeysWrittenOnce) {
    FoldersInit();
    load({});
    Main& m = Main::instance();
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Rahmen_03"), {}),
              QStringLiteral("Anschrift"));
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Rahmen_12"), {}),
              QStringLiteral("Bankverbindung"));
    // Reading with "-" as the default shows that the key is absent: the first load writes the
    // frame titles to the ini file but not the field captions.
    EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Bez_01"),
                      QStringLiteral("-")),
              QStringLiteral("-"));
    IniWrite(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Bez_01"),
             QStringLiteral("Familienname"));
    IniWrite(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Rahmen_01"),
             QStringLiteral("Kontakt"));
    // The second load must take over the changed texts and not write the defaults over them.
    load({});
    EXPECT_EQ(m.Bezeichnung1(1).text(), QStringLiteral("Familienname"));
    EXPECT_EQ(m.Rahmen(1).title(), QStringLiteral("Kontakt"));
    EXPECT_EQ(m.Tab1().currentIndex(), 3);
    EXPECT_EQ(m.StatusBar().panel(QStringLiteral("Status")).text(), QStringLiteral("Bereit"));
    EXPECT_EQ(FieldDisplayOrder[8], 24);
    EXPECT_EQ(FieldDisplayOrder[35], 26);
    EXPECT_EQ(FieldSeparator, QStringLiteral("\t"));
    // Puts the usual texts back and loads once more, because the window is shared and would carry
    // the changed captions into later tests.
    IniWrite(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Bez_01"),
             QStringLiteral("Nachname"));
    IniWrite(ProgramIniPath, QStringLiteral("Beschriftung"), QStringLiteral("Rahmen_01"),
             QStringLiteral("Rufnummern, eMail, Web"));
    load({});
}

TEST_F(MainStartup, PostcodeWidthIsHeldWithinBounds) {
    FoldersInit();
    struct Case {
        const char* stored;
        double width;
    };
    // Values below 855 or above 2000 are moved to the nearer bound. Text that is no number raises
    // one error and leaves the width alone.
    const Case cases[] = {{"500", 855}, {"3000", 2000}, {"1200", 1200}, {"abc", -1}}; // -1: the width it had
    for (const Case& c : cases) {
        IniWrite(QString(), QString(), QStringLiteral("PLZBreite"), QString::fromUtf8(c.stored));
        int errors = 0;
        setErrorHandler([&errors](const VbError&, const QString&) { return ++errors, 5; }); // carry on
        // Seen when the file opens, before the layout of the display settings
        // fits the boxes to the window.
        const double had = std::clamp(Main::instance().Form().geometry.feld[4].width, 855.0, 2000.0);
        const double width = c.width < 0 ? had : c.width;
        MainGeometry g;
        // Takes the place of the recording hook and copies the geometry at the moment the file
        // would open.
        mainHooks().dataOpen = [&g] { g = Main::instance().Form().geometry; };
        load({});
        // The handler refers to a counter that ends with this pass of the loop.
        setErrorHandler({});
        EXPECT_EQ(errors, QString::fromUtf8(c.stored) == QLatin1String("abc") ? 1 : 0) << c.stored;
        EXPECT_EQ(g.feld[4].width, width) << c.stored;
        // The next box follows after two gaps of 120, so a width of 1200 puts it at 1440.
        EXPECT_EQ(g.feld[5].left, 240 + width) << c.stored;
        EXPECT_EQ(g.bezeichnung1Left[5], g.feld[5].left) << c.stored;
    }
    IniWrite(QString(), QString(), QStringLiteral("PLZBreite"), QStringLiteral("855"));
}

TEST_F(MainStartup, SearchWordFillsTheSearchBoxAndDirectDebitsEndEarly) {
    FoldersInit();
    // Underscores stand for spaces, as a command-line word cannot contain any.
    load({QStringLiteral("Suche=Hans_im_Glück")});
    EXPECT_EQ(Main::instance().Form().txtSuche->Text(), QStringLiteral("Hans im Glück"));
    EXPECT_TRUE(Main::instance().Form().zeitSuche.isActive());
    Main::instance().zeitSuche_Timer();
    EXPECT_EQ(calls, (QStringList{"search Hans im Glück"}));
    calls.clear();
    // Stopped by hand after the first load, so that the check at the end shows the macro run did
    // not start it again.
    Main::instance().Form().TimerAutoMakros.stop();
    load({QStringLiteral("makro=SammelLast2DTA")});
    // The macro converts the direct debits and then ends the program without saving; no search or
    // dialog comes between.
    EXPECT_EQ(calls, (QStringList{"direct debits", "end"}));
    EXPECT_FALSE(Main::instance().Form().TimerAutoMakros.isActive());
}

TEST_F(MainStartup, QuickExportEntryShowsOnlyWithItsDescription) {
    FoldersInit();
    // The number in the file name matches the menu entry: 01 belongs to mnuExportQuick1.
    const QString settings = DataFolder() + QStringLiteral("/Export_Quick 01.ini");
    IniWrite(settings, QStringLiteral("Export"), QStringLiteral("Beschreibung"),
             QStringLiteral("Adressen für &Excel"));
    load({});
    WindowMenu* menu = Main::instance().menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->visible(QStringLiteral("mnuExportQuick1")));
    EXPECT_EQ(menu->caption(QStringLiteral("mnuExportQuick1")), QStringLiteral("Adressen für &Excel"));
    EXPECT_TRUE(menu->enabled(QStringLiteral("mnuExportQuick1")));
    // An emptied description must hide the entry again on the next load, even though the settings
    // file still exists.
    IniWrite(settings, QStringLiteral("Export"), QStringLiteral("Beschreibung"), QString());
    load({});
    EXPECT_FALSE(menu->visible(QStringLiteral("mnuExportQuick1")));
}
