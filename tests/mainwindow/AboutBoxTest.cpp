/*
 * Checks the system information window through its texts, its keys and what it hands over for
 * opening. The constructor collects the lines, so a file that should be listed has to exist before
 * it. Opening is caught by a recorder set in SetUp, so a test sees the address and no program
 * starts. Dialog answers are queued before the key or double click, because the handler runs to
 * its end, dialog included, inside that call.
 */
#include "mainwindow/AboutBox.h"
#include "env/DebugLog.h"
#include "mainwindow/Main.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

namespace {

class AboutBoxTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override {
        // The opener captures this object and must not outlive it. Debug mode goes off as well,
        // since one test turns it on.
        shell::setOpener({});
        DebugModeSet(false);
        VerzalenTest::TearDown();
    }
    static QStringList lines(const Info& info) {
        QStringList all;
        for (int i = 0; i < info.SysInfo->count(); ++i)
            all << info.SysInfo->item(i)->text();
        return all;
    }
    static void press(QWidget* target, Qt::Key key, const QString& text) {
        // sendEvent delivers at once and takes no ownership, so the event may live on the stack; a
        // posted one would have to come from the heap.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &event);
    }
    QList<QUrl> opened;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(AboutBoxTest, LoadingFillsNoticeAddressesAndSystemLines) {
    writeBytes(DataFolder() + "/Verzalen_Memo.txt", "Notiz");
    Info info;
    EXPECT_TRUE(info.windowTitle().startsWith("Infos über "));
    EXPECT_TRUE(info.CopyrightName->text().startsWith(QStringLiteral("Copyright © 1994-")));
    EXPECT_TRUE(info.CopyrightName->text().contains("\r\nAlle Rechte vorbehalten.") ||
                info.CopyrightName->text().contains("\nAlle Rechte vorbehalten."));
    EXPECT_EQ(info.CopyrightEmail->text(), " info@zadaziz-ezovaduda.example");
    EXPECT_EQ(info.CopyrightWww->text(), "https://www.zadaziz-ezovaduda.example ");
    EXPECT_EQ(info.CopyrightHinweis->text(), "Doppelklick: Anwender-Statistik");
    const QStringList all = lines(info);
    ASSERT_GE(all.size(), 7);
    EXPECT_TRUE(all[0].startsWith("Computer\t"));
    EXPECT_TRUE(all[1].startsWith("Benutzername\t"));
    EXPECT_TRUE(all[2].startsWith("Programm-Version\t"));
    EXPECT_TRUE(all.contains("$:\t" + DataFolder() + "/Verzalen_Memo.txt"));
    bool settings = false;
    for (const QString& l : all)
        settings = settings || l.startsWith("$:Einstellungen\t" + ConfigFolder());
    EXPECT_TRUE(settings);
}

TEST_F(AboutBoxTest, DoubleClickOpensFileLinesAndShowsOthers) {
    writeBytes(DataFolder() + "/Verzalen_Memo.txt", "Notiz");
    Info info;
    const QStringList all = lines(info);
    info.SysInfo->setCurrentRow(int(all.indexOf("$:\t" + DataFolder() + "/Verzalen_Memo.txt")));
    info.SysInfo_DblClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), DataFolder() + "/Verzalen_Memo.txt");

    info.SysInfo->setCurrentRow(0);
    scriptedDialogs().answer(vbOK);
    info.SysInfo_DblClick();
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith("Computer\r\n"));
    EXPECT_EQ(scriptedDialogs().last().title, info.windowTitle());

    // A line marked "$:" whose file does not exist: its path is shown in a dialog, and the count
    // of opened addresses stays at one.
    info.SysInfoAdd("$:", DataFolder() + "/weg.txt");
    info.SysInfo->setCurrentRow(info.SysInfo->count() - 1);
    scriptedDialogs().answer(vbOK);
    info.SysInfo_DblClick();
    EXPECT_EQ(scriptedDialogs().last().text, DataFolder() + "/weg.txt");
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(AboutBoxTest, AtKeyResizesTheMainWindow) {
    Main::instance();
    Info info;
    info.show();
    scriptedDialogs().answerText("720x540");
    press(info.SysInfo, Qt::Key_At, "@");
    EXPECT_EQ(scriptedDialogs().last().title, "Größe des Hauptfensters");
    // At 15 twips to the pixel 720 gives 10800 and 540 gives 8100; the expected height is 135
    // twips more, which is 9 pixels.
    EXPECT_EQ(Main::instance().width(), TwipsToPixels(10800));
    EXPECT_EQ(Main::instance().height(), TwipsToPixels(8235));
    EXPECT_FALSE(info.isVisible());

    info.show();
    scriptedDialogs().answerText("100x540");
    press(info.SysInfo, Qt::Key_At, "@");
    // "100x540" is not taken and the window stays open, whereas the accepted size closed it.
    EXPECT_TRUE(info.isVisible());
    press(info.SysInfo, Qt::Key_Return, "\r"); // Enter in the list closes
    EXPECT_FALSE(info.isVisible());
    info.show();
    QCloseEvent close;
    QCoreApplication::sendEvent(&info, &close);
    // Sending the event hides nothing by itself: the window's own handler hid it and ignored the
    // event.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(info.isVisible());
}

TEST_F(AboutBoxTest, DebugButtonStartsAFreshLogAndOpensIt) {
    // Starts from off, so the mode found on afterwards comes from the click.
    DebugModeSet(false);
    Info info;
    info.befDebug_Click();
    EXPECT_TRUE(DebugModeOn());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), folders().DebugLogPath);
}
