// The main window's menu keys and the selected text on a real X display.
// Ctrl+U with the caret in a field box starts the trade menu's search for
// open deals in a file that shows the trade menu, and types the time in a
// file that hides it. The StarMoney entry, opened once with the keys and once
// with the mouse, reads the text selected in "Datentelefon" both times.
#include "platform/Codec.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

class MenuKeysWindowTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        ASSERT_TRUE(m_display.start()) << "Xvfb could not start";
        m_data = dir() + "/Daten";
        QDir().mkpath(m_data);
        m_file = m_data + "/Kunden.dat";
        const QString deal = recordlines::make({{0, "eBay Ankauf"},
                                                {1, "Käufer"},
                                                {2, "Karl"},
                                                {11, "Buchtext: Ebay 1 X"},
                                                {13, "Rechnung Nr. 4711, März"},
                                                {15, "01.02.2024"},
                                                {16, "03.04.2024"},
                                                {23, "1"},
                                                {34, "12,50 (10,00 + 2,50 Verp.)"}});
        m_bytes = cp1252::encode("..Kunden\r\n" + deal + "\r\n");
        writeBytes(m_file, m_bytes);
        writeBytes(m_data + "/Rechnungsübernahme_StarMoney.msk",
                   cp1252::encode("Betrag: {Intern00}\r\nZweck1: {Intern01}\r\n"));
    }

    // Starts the program on the file with the caret in "Rubrik zum
    // Einsortieren", as a start leaves it; the main window.
    QString start(bool shopping) {
        writeBytes(m_data + "/Verzalen.ini",
                   cp1252::encode(shopping ? "[Kunden.dat]\r\nShopping=1\r\n" : "[Kunden.dat]\r\n"));
        QFile::remove(m_data + "/Debug.txt");
        m_program.setEnvironment(m_display.environment(dir() + "/config", dir() + "/data"));
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.start(testenv::programPath(), {"/OrdnerDat=" + m_data, "Datei=" + m_file, "#debug"});
        if (!m_program.waitForStarted(10000)) return {};
        waitUntil([&] {
            return cp1252::decode(readBytes(m_data + "/Debug.txt")).contains("Timer: Makros out") || gone();
        });
        return m_display.waitForWindow("Kunden", [&] { return gone(); });
    }

    bool gone() { return processEnded(m_program); }
    std::string output() { return m_program.readAll().toStdString(); }

    // F12 saves and ends the program.
    void end(const QString& main) {
        m_display.keys(main, {"F12"});
        ASSERT_TRUE(m_program.waitForFinished(60000)) << output();
        EXPECT_EQ(m_program.exitCode(), 0) << output();
    }

    QString xclip(const QStringList& arguments, const QByteArray& input = {},
                  const QString& selection = "clipboard") {
        QProcess clip;
        clip.setEnvironment(m_display.environment(dir() + "/config", dir() + "/data"));
        clip.start("xclip", QStringList{"-selection", selection} + arguments);
        if (!input.isEmpty()) clip.write(input);
        clip.closeWriteChannel();
        clip.waitForFinished(10000);
        return QString::fromUtf8(clip.readAllStandardOutput());
    }

    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The visible windows of the program, left to right: the main window,
    // then the menus open, each to the right of the one it came from.
    QList<Box> windows() {
        QList<Box> shown;
        const QString ids =
            m_display.xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId())});
        for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
            const QString shell = m_display.xdotool({"getwindowgeometry", "--shell", id});
            auto value = [&](const char* key) {
                return QRegularExpression(QString::fromLatin1(key) + "=(\\d+)")
                    .match(shell)
                    .captured(1)
                    .toInt();
            };
            shown << Box{value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
        }
        std::sort(shown.begin(), shown.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
        return shown;
    }
    QList<Box> windowsOnce(qsizetype count) {
        QList<Box> shown;
        waitUntil([&] {
            shown = windows();
            return shown.size() == count || gone();
        });
        return shown;
    }

    void click(int x, int y) {
        m_display.xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
    }
    // A box of the main window, by its place in the window.
    void clickInWindow(int x, int y) {
        const Box window = windowsOnce(1).value(0);
        click(window.x + x, window.y + y);
    }

    // The text the StarMoney entry put on the clipboard, once its message
    // shows; the message is closed.
    QString starMoneyText() {
        const QString message =
            m_display.waitForWindow("^StarMoney \\(Rechnungsübernahme\\)\\.\\.\\.$", [&] { return gone(); });
        if (message.isEmpty()) return "no message: " + QString::fromStdString(output());
        const QString text = xclip({"-o"});
        m_display.keysUntilClosed(message, {"Return"}, [&] { return gone(); });
        return text;
    }

    XDisplay m_display;
    QProcess m_program;
    QString m_data, m_file;
    QByteArray m_bytes;
};

// Places in the main window: the boxes "Rubrik zum Einsortieren" and
// "Datentelefon"; the shown entries of "Weiterleiten" above StarMoney and in
// all, in this test's file.
constexpr int kRubrikX = 88, kRubrikY = 292, kDatentelefonX = 704, kDatentelefonY = 141;
constexpr int kEntriesAboveStarMoney = 3, kForwardEntries = 6;

} // namespace

TEST_F(MenuKeysWindowTest, TheTradeMenusCtrlUWinsOverTheFieldBoxAndTheSelectionSurvivesTheMenus) {
    const QString main = start(true);
    ASSERT_FALSE(main.isEmpty()) << output();

    clickInWindow(kRubrikX, kRubrikY);
    m_display.keys(main, {"ctrl+u"});
    const QString job =
        m_display.waitForWindow("^Selektiere unerledigte Auktionen bei eBay$", [&] { return gone(); });
    ASSERT_FALSE(job.isEmpty()) << output();
    ASSERT_TRUE(m_display.keysUntilClosed(job, {"Escape"}, [&] { return gone(); }));

    // The whole "Datentelefon" selected, then Adresse › Weiterleiten by their
    // letters; where their menus show tells the mouse where to go later.
    // The program takes the click only once it is done with the closed job:
    // keys sent before reach it in one burst with the click and the window's
    // activation, and the box loses its selection as the menu bar takes the
    // keyboard. A click into a window without the keyboard asks for it, so the
    // click is in once the main window has it; the selection is made once the
    // display's primary selection holds it.
    clickInWindow(kDatentelefonX, kDatentelefonY);
    ASSERT_TRUE(waitUntil([&] { return m_display.xdotool({"getwindowfocus"}) == main || gone(); }))
        << output();
    m_display.keys(main, {"End", "shift+Home"});
    ASSERT_TRUE(waitUntil([&] {
        return xclip({"-o"}, {}, "primary") == "Rechnung Nr. 4711, März" || gone();
    })) << output();
    m_display.keys(main, {"alt+a", "w"});
    const QList<Box> menus = windowsOnce(3);
    ASSERT_EQ(menus.size(), 3) << output();
    const Box address = menus.at(1), forward = menus.at(2);
    m_display.xdotool({"key", "m"});
    const QString byKeys = starMoneyText();
    EXPECT_EQ(byKeys, "Betrag: \r\nZweck1: Rechnung Nr. 4711 Maerz");

    xclip({"-i"}, "leer");
    click(address.x + 20, address.y - 10); // Adresse
    ASSERT_EQ(windowsOnce(2).size(), 2) << output();
    click(address.x + 40, forward.y + 5); // Weiterleiten
    ASSERT_EQ(windowsOnce(3).size(), 3) << output();
    const int row = forward.height / kForwardEntries;
    click(forward.x + 40, forward.y + row * kEntriesAboveStarMoney + row / 2); // StarMoney
    EXPECT_EQ(starMoneyText(), byKeys);

    end(main);
    EXPECT_EQ(readBytes(m_file), m_bytes);
}

TEST_F(MenuKeysWindowTest, WithoutTheTradeMenuCtrlUTypesTheTimeIntoTheFieldBox) {
    const QString main = start(false);
    ASSERT_FALSE(main.isEmpty()) << output();
    clickInWindow(kRubrikX, kRubrikY);
    m_display.keys(main, {"End", "ctrl+u"});
    end(main);
    const QString line = cp1252::decode(readBytes(m_file)).split("\r\n").value(1);
    EXPECT_TRUE(
        QRegularExpression("^eBay Ankauf\\d\\d:\\d\\d $").match(recordlines::field(line, 0)).hasMatch())
        << line.toStdString();
}
