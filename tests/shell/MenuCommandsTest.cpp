#include "ShellFolders.h"
#include "ShellTestSupport.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "records/RecordList.h"
#include "shell/AboutBox.h"
#include "shell/Main.h"
#include "shell/MainMenu.h"
#include "shell/MenuCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QWidget>

namespace {

class MenuCommandsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        shelltest::useFolders(dir());
        Main::instance();
        window = std::make_unique<QWidget>();
        menu = new MainMenu(window.get());
        MainMenuCommandsConnect(*menu);
    }
    void TearDown() override {
        setModalHandler({});
        window.reset();
        VerzalenTest::TearDown();
    }
    std::unique_ptr<QWidget> window;
    MainMenu* menu = nullptr;
};

} // namespace

TEST_F(MenuCommandsTest, ConnectedCommandsBecomeChoosable) {
    for (const char* name : {"PulZFax", "mnuTips", "PulInfo", "mnuLinksEdit", "mnuWebStart", "mnuLink2Adr"})
        EXPECT_TRUE(menu->action(QString::fromUtf8(name))->isEnabled()) << name;
    EXPECT_TRUE(menu->action("mnuPrg", 2)->isEnabled());
    // Commands of subsystems that are not there yet stay disabled.
    for (const char* name : {"mnuSynchronisation", "mnuExportAllgemein", "PulListe"})
        EXPECT_FALSE(menu->action(QString::fromUtf8(name))->isEnabled()) << name;
}

TEST_F(MenuCommandsTest, FaxNumberGoesToTheClipboardUnchanged) {
    Main::instance().Feld(8).setText(" +49 (221) 12 34-5 ");
    EXPECT_TRUE(menu->trigger("PulZFax"));
    EXPECT_EQ(QApplication::clipboard()->text(), " +49 (221) 12 34-5 ");
    Main::instance().Feld(8).setText("");
}

TEST_F(MenuCommandsTest, OpeningFurtherHidesTheOwnProgramAndResetsIdleTime) {
    IdleMinutes = 7;
    menu->runOpenHandler("mnuWeiteres");
    EXPECT_EQ(IdleMinutes, 0);
    EXPECT_FALSE(menu->visible("mnuPrg", 0));
    EXPECT_TRUE(menu->visible("mnuPrg", 1));
}

TEST_F(MenuCommandsTest, InfoNamesTheFileAndItsSize) {
    DataFilePath = dir() + "/Kunden.dat";
    QStringList lines;
    for (int i = 0; i < 1234; ++i)
        lines << QStringLiteral("x\t").repeated(36);
    Main::instance().Liste().setItems(lines);
    QStringList shown;
    setModalHandler([&](QWidget* form) {
        auto* info = static_cast<Info*>(form);
        for (int i = 0; i < info->SysInfo->count(); ++i)
            shown << info->SysInfo->item(i)->text();
        return 1;
    });
    PulInfo_Click();
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[shown.size() - 2].startsWith("Akt. Datei:\t"));
    EXPECT_TRUE(shown[shown.size() - 2].endsWith("/Kunden.dat"));
    EXPECT_TRUE(shown.last().startsWith(" \t1.234 Datensätze mit ")) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().endsWith("KiB")) << shown.last().toStdString();
    Main::instance().Liste().Clear();
    DataFilePath.clear();
}
