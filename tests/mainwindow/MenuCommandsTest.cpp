/*
 * Runs the menu commands against the shared main window, with scripted dialogs and modal handlers
 * taking the place of the user. Each test connects the commands to a menu of its own, prepares
 * boxes, list or clipboard through Main::instance(), triggers a command or an open handler, and
 * reads the outcome back from the window. Since that window outlives the single test, the tests
 * empty or restore what they changed in it.
 */
#include "mainwindow/MenuCommands.h"
#include "env/IdleTime.h"
#include "env/ini/Ini.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "records/RecordList.h"
#include "support/FolderRedirect.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "templates/AddressPlaceholders.h"

#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace {

// Gives each test a fresh host widget with a connected menu, while Main itself is shared between
// the tests.
class MenuCommandsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The folders are redirected before Main::instance() is asked for, so that a window
        // created by this call already meets the test's own folders.
        m_folders.under(dir());
        Main::instance();
        window = std::make_unique<QWidget>();
        menu = new MainMenu(window.get());
        MainMenuCommandsConnect(*menu);
    }
    void TearDown() override {
        // Handlers may hold references to locals of the test body, which are gone by now, so the
        // handler is removed before anything else is taken down.
        setModalHandler({});
        window.reset();
        VerzalenTest::TearDown();
    }
    std::unique_ptr<QWidget> window;
    // Not deleted here; it is built on window and must not be used once window has been reset.
    MainMenu* menu = nullptr;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(MenuCommandsTest, ConnectedCommandsBecomeChoosable) {
    for (const char* name : {"PulZFax", "mnuTips", "PulInfo", "mnuLinksEdit", "mnuWebStart", "mnuLink2Adr"})
        EXPECT_TRUE(menu->action(QString::fromUtf8(name))->isEnabled()) << name;
    EXPECT_TRUE(menu->action("mnuPrg", 2)->isEnabled());
    // Commands of subsystems that are not there yet stay disabled.
    for (const char* name : {"PulListe"})
        EXPECT_FALSE(menu->action(QString::fromUtf8(name))->isEnabled()) << name;
}

TEST_F(MenuCommandsTest, FaxNumberGoesToTheClipboardUnchanged) {
    // The blanks at both ends, the brackets and the hyphen are there to show that the number is
    // neither trimmed nor normalised on its way to the clipboard.
    Main::instance().Feld(8).setText(" +49 (221) 12 34-5 ");
    EXPECT_TRUE(menu->trigger("PulZFax"));
    EXPECT_EQ(QApplication::clipboard()->text(), " +49 (221) 12 34-5 ");
    Main::instance().Feld(8).setText("");
}

TEST_F(MenuCommandsTest, OpeningFurtherHidesTheOwnProgramAndResetsIdleTime) {
    // Any value other than 0 will do; it makes the reset visible.
    idleState().IdleMinutes = 7;
    // The program records its folder at start-up; through that record the
    // entry whose executable is this program's is found.
    IniWrite(QString(), QString(), "ordnerPrg", QCoreApplication::applicationDirPath());
    menu->runOpenHandler("mnuWeiteres");
    // The handler ran on the test's menu, yet it resets the program-wide idle state and, as
    // checked below, hides the entry in the main window's menu.
    EXPECT_EQ(idleState().IdleMinutes, 0);
    // The window's own menu, where this program's entry is hidden.
    WindowMenu& own = *Main::instance().menu();
    EXPECT_FALSE(own.visible("mnuPrg", 0));
    EXPECT_TRUE(own.visible("mnuPrg", 1));
}

TEST_F(MenuCommandsTest, InfoNamesTheFileAndItsSize) {
    DataFilePath = dir() + "/Kunden.dat";
    QStringList lines;
    // 1234 records take the count past a thousand, so that the grouping dot in "1.234" is tested
    // too.
    for (int i = 0; i < 1234; ++i)
        lines << QStringLiteral("x\t").repeated(36);
    Main::instance().Liste().setItems(lines);
    QStringList shown;
    // Copies the list's texts while the form is being shown, then returns 1 as the dialog's result
    // so that PulInfo_Click can go on.
    setModalHandler([&](QWidget* form) {
        auto* info = static_cast<Info*>(form);
        for (int i = 0; i < info->SysInfo->count(); ++i)
            shown << info->SysInfo->item(i)->text();
        return 1;
    });
    PulInfo_Click();
    // Guards the index size() - 2 below, which would be out of range with fewer than two entries.
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[shown.size() - 2].startsWith("Akt. Datei:\t"));
    EXPECT_TRUE(shown[shown.size() - 2].endsWith("/Kunden.dat"));
    EXPECT_TRUE(shown.last().startsWith(" \t1.234 Datensätze mit ")) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().endsWith("KiB")) << shown.last().toStdString();
    Main::instance().Liste().Clear();
    DataFilePath.clear();
}

TEST_F(MenuCommandsTest, OpeningTheAddressMenuFollowsClipboardPhotoAndField) {
    Main& main = Main::instance();
    QImage picture(2, 2, QImage::Format_RGB32);
    // An image without text on the clipboard must leave the clipboard import disabled; the content
    // of its pixels plays no part.
    QApplication::clipboard()->setImage(picture);
    // This file is never created, so the address names a photo that cannot be found; the four
    // entries working on a photo go grey while the one for installing a photo stays available.
    main.Feld(26).setText(dir() + "/fehlt.jpg");
    // With 0 no field counts as chosen, and the fill entry asks for one in its caption instead of
    // naming it.
    ActiveFieldValid = 0;
    menu->runOpenHandler("PulBearbeiten");
    EXPECT_FALSE(menu->enabled("mnuImpZwischenablage"));
    for (const char* name : {"mnuPassbildDel", "mnuPassbildZoom", "mnuPassbildEdit", "mnuPassbildCpy"})
        EXPECT_FALSE(menu->enabled(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(menu->enabled("mnuPassbildInst"));
    EXPECT_FALSE(menu->enabled("mnuErsetzenFillFeld"));
    EXPECT_EQ(menu->caption("mnuErsetzenFillFeld"), "F&ülle Felder (bitte zuerst das Feld anwählen)");

    QApplication::clipboard()->setText("Anna Schmidt");
    // One byte that is no real JPEG is enough, because opening the menu depends on the file being
    // there and not on a readable picture.
    writeBytes(dir() + "/da.jpg", "x");
    main.Feld(26).setText(dir() + "/da.jpg");
    // -1 is true in the Visual Basic manner; together with index 5 it makes the caption quote the
    // label of field 5.
    ActiveFieldValid = -1;
    ActiveFieldIndex = 5;
    // The states are worked out when the menu opens, so the handler has to run again after the
    // changes above.
    menu->runOpenHandler("PulBearbeiten");
    EXPECT_TRUE(menu->enabled("mnuImpZwischenablage"));
    EXPECT_TRUE(menu->enabled("mnuPassbildZoom"));
    EXPECT_TRUE(menu->enabled("mnuErsetzenFillFeld"));
    EXPECT_EQ(menu->caption("mnuErsetzenFillFeld"),
              "F&üllen der »" + main.Bezeichnung1(5).text() + "« Felder...");
    main.Feld(26).setText("");
    ActiveFieldValid = 0;
}

TEST_F(MenuCommandsTest, FileNameGoesQuotedIntoTheRemarks) {
    Main& main = Main::instance();
    RecordList& list = main.Liste();
    list.setItems({QStringLiteral("x\t").repeated(36)});
    list.setListIndex(0);
    main.Feld(11).setText("Siehe  dort");
    // "Siehe " has 6 characters, so the cursor stands between the two blanks and the quoted path
    // ends up with one on either side.
    main.Feld(11).setSelStart(6);
    main.Feld(11).setSelLength(0);
    // The answer has to be queued before the command runs, since the command asks for the file at
    // once.
    scriptedDialogs().answerText("C:\\Daten\\Brief.doc");
    mnuDateinameEinfg_Click();
    EXPECT_EQ(scriptedDialogs().last().title, "Wählen Sie eine Datei");
    EXPECT_EQ(main.Feld(11).Text(), "Siehe \"C:\\Daten\\Brief.doc\" dort");
    // The box alone is not enough: the current record in the list must take over the new remarks
    // as well.
    EXPECT_TRUE(list.List(0).contains("\"C:\\Daten\\Brief.doc\""));
    // Cancelled: the remarks stay.
    scriptedDialogs().cancel();
    mnuDateinameEinfg_Click();
    EXPECT_EQ(main.Feld(11).Text(), "Siehe \"C:\\Daten\\Brief.doc\" dort");
    list.Clear();
}

TEST_F(MenuCommandsTest, SpecialPassMakesTheSecondTwinCurrent) {
    RecordList& list = Main::instance().Liste();
    auto line = [](const char* first, const char* last, const char* street, const char* town) {
        return recordlines::make({{2, QString::fromUtf8(first)},
                                  {1, QString::fromUtf8(last)},
                                  {3, QString::fromUtf8(street)},
                                  {5, QString::fromUtf8(town)}});
    };
    // Records 1 and 2 are twins in spite of capitals and "ss" for "ß". The search from 0 therefore
    // yields 2, which becomes the current address.
    list.setItems({line("Otto", "Meier", "Weg 1", "Bonn"), line("Anna", "Schmidt", "Gartenstraße 5", "Köln"),
                   line("ANNA", "SCHMIDT", "Gartenstrasse 5", "Köln")});
    list.setListIndex(0);
    // Selected on purpose, to show that the command takes the mark off the address it leaves.
    list.setSelected(0, true);
    mnuTempDo_Click();
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_FALSE(list.Selected(0));
    list.Clear();
}

TEST_F(MenuCommandsTest, RenamedCaptionRenamesItsPlaceholder) {
    Main& main = Main::instance();
    // Kept for the last line, because a renamed label would stay in the shared window for later
    // tests.
    const QString before = main.Bezeichnung1(5).text();
    main.Bezeichnung1(5).setText("Wohnort");
    // The placeholder is found by the label's current text without regard to case, and it yields
    // the value of field 5.
    EXPECT_EQ(AddressPlaceholdersExpand("{wohnort}", recordlines::make({{5, "Ulm"}})), "Ulm");
    main.Bezeichnung1(5).setText(before);
}
