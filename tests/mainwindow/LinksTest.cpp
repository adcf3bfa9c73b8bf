/*
 * Checks how the links file becomes menu entries and what choosing one opens. LinkButtonsBuild
 * reads the file and fills the menu, and mnuLinks_Click then finds the link by its index, so a
 * test writes the file and builds the menu before it clicks. The opener is replaced, and each
 * address that would have gone to the system lands in opened. The menu under test hangs on a spare
 * window, while the address and the field boxes come from the shared main window, which the tests
 * put back at their end.
 */
#include "mainwindow/Links.h"
#include "env/ini/Ini.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "records/RecordList.h"
#include "support/FolderRedirect.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QUrl>
#include <QWidget>

namespace {

class LinksTest : public VerzalenTest {
protected:
    // The folders are redirected first, so that the links file is looked for inside the test's
    // folder.
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        // The main window first: the menu under test is then the current one.
        Main::instance();
        window = std::make_unique<QWidget>();
        menu = new MainMenu(window.get());
        // Returning true reports a successful opening. The lambda holds this, so TearDown removes
        // it before the fixture is gone.
        shell::setOpener([this](const QUrl& url) {
            opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    void TearDown() override {
        shell::setOpener({});
        window.reset();
        VerzalenTest::TearDown();
    }
    QString links() const { return LinksFilePath(); }
    QStringList linkCaptions() const {
        QStringList captions;
        for (int i : menu->indexes("mnuLinks"))
            captions << menu->caption("mnuLinks", i);
        return captions;
    }
    std::unique_ptr<QWidget> window;
    // Not deleted by the fixture: the menu is given the window as its parent.
    MainMenu* menu = nullptr;
    QStringList opened;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(LinksTest, OlderPairsMoveIntoTheLinkList) {
    writeBytes(links(), "[Links]\r\n01T=Stadtplan\r\n01L=https://karte.example/?q={Ort}\r\n"
                        "02T=Ohne Link\r\n02L=\r\n03T=\r\n03L=https://x.example\r\n");
    // Building the menu also does the move. The pair 01T and 01L becomes one entry named by the
    // caption, and both old keys are emptied, so the next build won't find the pair again.
    LinkButtonsBuild(*menu, dir() + "/Kunden.dat");
    EXPECT_EQ(IniRead(links(), "LinkListe", "Stadtplan"), "https://karte.example/?q={Ort}");
    EXPECT_EQ(IniRead(links(), "Links", "01T"), "");
    EXPECT_EQ(IniRead(links(), "Links", "01L"), "");
    // A pair with an empty part stays as it was.
    EXPECT_EQ(IniRead(links(), "Links", "02T"), "Ohne Link");
    EXPECT_EQ(IniRead(links(), "Links", "03L"), "https://x.example");
    EXPECT_EQ(linkCaptions(), QStringList{"Stadtplan"});
    EXPECT_EQ(menu->shortcut("mnuLinks", 0), "Shift+F7");
}

TEST_F(LinksTest, MenuFollowsTheOpenFileAndKeepsItsOrder) {
    // A name in brackets at the end of a caption ties the link to the data file of that name;
    // "Alle" has none and shows for both files. The section is found in capitals too, and the line
    // without an equals sign is no link.
    writeBytes(links(),
               "[Allgemein]\r\nTooltipp=Meine Links\r\n[LINKLISTE]\r\nKunden [Kunden]=https://k.example\r\n"
               "; Kommentar\r\nAlle=https://a.example\r\nkein Link\r\nLieferanten "
               "[Lieferanten]=https://l.example\r\n");
    QString tip;
    setLinksToolTipSink([&](const QString& t) { tip = t; });
    LinkButtonsBuild(*menu, dir() + "/Kunden.dat");
    EXPECT_EQ(linkCaptions(), (QStringList{"Kunden [Kunden]", "Alle"}));
    EXPECT_EQ(tip, "Meine Links");
    // The file name is in capitals here, so the match must ignore case.
    LinkButtonsBuild(*menu, dir() + "/LIEFERANTEN.dat");
    EXPECT_EQ(linkCaptions(), (QStringList{"Alle", "Lieferanten [Lieferanten]"}));
    // The sink refers to the local tip and must be gone before the test returns.
    setLinksToolTipSink({});
}

TEST_F(LinksTest, NoLinksKeepTheDesignEntryAndWriteTheTooltip) {
    // Without a file "Links" is returned as the tooltip and also written, so the user finds an
    // entry to change.
    EXPECT_EQ(LinkButtonsBuild(*menu, dir() + "/x.dat"), "Links");
    EXPECT_EQ(linkCaptions(), QStringList{"&Teleauskunft online..."});
    EXPECT_EQ(IniRead(links(), "Allgemein", "Tooltipp"), "Links");
    // The design entry has no link behind it: choosing it opens nothing.
    menu->setHandler("mnuLinks", mnuLinks_Click);
    menu->trigger("mnuLinks", 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LinksTest, ChosenLinkOpensWithTheCurrentAddress) {
    // The literal is split after \xdf because the following e is a hex digit and would be read as
    // part of the escape.
    writeBytes(links(), "[LinkListe]\r\n&Karte=https://karte.example/?ort={Ort}&str={Stra\xdf"
                        "e}\r\n"
                        "Boese=javascript:alert({Ort})\r\n");
    LinkButtonsBuild(*menu, dir() + "/x.dat");
    RecordList& list = Main::instance().Liste();
    list.setItems({recordlines::make({{5, "Bad Homburg"}, {3, "Weg 1 & 2"}})});
    list.setListIndex(0);
    mnuLinks_Click(0);
    // The values are encoded, the template is not: the & inside "Weg 1 & 2" becomes %26, while the
    // & before str still separates the two parameters.
    EXPECT_EQ(opened, QStringList{"https://karte.example/?ort=Bad%20Homburg&str=Weg%201%20%26%202"});
    scriptedDialogs().answer(vbOK);
    mnuLinks_Click(1);
    EXPECT_EQ(opened.size(), 1);
    // The queued OK has been used up, so a message was shown in place of opening the link.
    EXPECT_EQ(scriptedDialogs().pending(), 0);
    // The list belongs to the shared main window and is left empty for the next test.
    list.Clear();
}

TEST_F(LinksTest, WebStartAndDirectCall) {
    Main& main = Main::instance();
    main.Feld(22).setText("");
    scriptedDialogs().answer(vbOK);
    mnuWebStart_Click();
    EXPECT_EQ(scriptedDialogs().last().text, "Keine Web-Seite angegeben.");
    EXPECT_TRUE(opened.isEmpty());

    main.Feld(22).setText("www.example.de");
    mnuWebStart_Click();
    EXPECT_EQ(opened, QStringList{"http://www.example.de"});

    main.Feld(22).setText("javascript:alert(1)");
    scriptedDialogs().answer(vbOK);
    mnuWebStart_Click();
    // Still the one address from before: the javascript entry brought a message and opened
    // nothing.
    EXPECT_EQ(opened.size(), 1);

    // The folder has a blank in its name, which is why the Datei part must stand in quotes in the
    // finished call.
    DataFilePath = dir() + "/Meine Daten/Kunden.dat";
    main.Feld(23).setText("4711");
    scriptedDialogs().answer(vbOK);
    mnuLink2Adr_Click();
    const QString text = QApplication::clipboard()->text();
    // The number from box 23 is searched for between plus signs. The check is on the end of the
    // text, leaving open what stands in front.
    EXPECT_TRUE(text.endsWith("\"Datei=" + DataFilePath + "\" Suche=+4711+")) << text.toStdString();
    EXPECT_EQ(scriptedDialogs().last().title, "Direktaufruf dieser Adresse in die Zwischenablage abgelegt");
    EXPECT_TRUE(scriptedDialogs().last().text.contains(text));
    DataFilePath.clear();
    main.Feld(22).setText("");
    main.Feld(23).setText("");
}
