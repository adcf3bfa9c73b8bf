/*
 * Checks which page the help window shows for a help file and topic number, and that the shipped
 * pages fit together. The fixture lays two pages into a help folder beside the path of a .chm
 * file; tests call HelpShow or TermsShow and then ask HelpShownPage, where an empty URL means no
 * window. Window and help file name outlast a call, so tests close the one and clear the other.
 * The last two tests read the pages installed beside the program instead.
 */
#include "env/Help.h"
#include "platform/Dialogs.h"
#include "support/HomeRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

class HelpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        QDir().mkpath(dir() + "/help");
        writeBytes(dir() + "/help/index.htm", "<h1>Inhalt</h1>");
        writeBytes(dir() + "/help/6001.htm", "<h1>AGB</h1>");
        // Only the path is used and no such file is created: the pages are looked for in the help
        // folder next to it.
        m_chm = dir() + "/Verzalen.chm";
    }
    void TearDown() override {
        // Topic -1 closes the window, so that the next test does not start with a page still open.
        HelpShow(m_chm, -1);
        HelpFileSet({});
        ShellTest::TearDown();
    }
    QUrl page(const QString& name) const { return QUrl::fromLocalFile(dir() + "/help/" + name); }
    QString m_chm;
};

TEST_F(HelpTest, TopicsOpenTheirPageOrTheIndexAndMinusOneCloses) {
    // Only 6001 and the index exist as pages, so 0 and 4013 both end at index.htm. The case of the
    // extension does not matter, while another extension or a negative topic opens nothing.
    struct Case {
        QString file;
        int topic;
        QString shown; // "" when no window may be open
    } cases[] = {
        {m_chm, 6001, "6001.htm"}, {dir() + "/VERZALEN.CHM", 6001, "6001.htm"},
        {m_chm, 0, "index.htm"},   {m_chm, 4013, "index.htm"}, // no page of its own
        {m_chm, -1, ""},           {dir() + "/x.txt", 6001, ""},
        {m_chm, -2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.topic));
        // Closed before every row: otherwise the page of the row before would remain, and a row
        // that expects no window could not be told from one that did nothing.
        HelpShow(m_chm, -1);
        HelpShow(c.file, c.topic);
        EXPECT_EQ(HelpShownPage(), c.shown.isEmpty() ? QUrl() : page(c.shown));
    }
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(HelpTest, TermsUseTheProgramsHelpFile) {
    HelpFileSet(m_chm);
    // No file is passed here, so the page can only be found through HelpFileSet.
    TermsShow();
    EXPECT_EQ(HelpShownPage(), page("6001.htm"));
    // Closing does not depend on the file named: any .chm will do.
    HelpShow("anything.chm", -1);
    EXPECT_EQ(HelpShownPage(), QUrl());
}

TEST_F(HelpTest, MissingHlpIsReportedAndMissingPagesShowAnIndex) {
    // The answer is queued beforehand because the box comes up inside HelpShow.
    scriptedDialogs().answer(vbOK);
    HelpShow(dir() + "/Alt.hlp", 5);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, "Kann die Hilfe »" + dir() + "/Alt.hlp« nicht finden.");
    EXPECT_EQ(scriptedDialogs().last().style, 48);
    EXPECT_EQ(HelpShownPage(), QUrl());
    scriptedDialogs().clear();
    // Closing needs no file, so the missing one is not reported this time.
    HelpShow(dir() + "/Alt.hlp", -1);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    // No pages installed at all: the window opens on a built-in index.
    HelpShow(dir() + "/leer/Verzalen.chm", 6001);
    // A data URL carries the page in itself, which shows that the index was not read from disk.
    EXPECT_EQ(HelpShownPage().scheme(), "data");
}

// The pages shipped with the program: one per topic the windows name, each
// saying which window it belongs to.
TEST_F(HelpTest, ShippedPagesNameTheirWindow) {
    const QString shipped = QFileInfo(testenv::programPath()).absolutePath() + "/Verzalen.chm";
    for (int topic : {255,  265,  292,  301,  360,  1022, 3004, 3005, 3007, 4001, 4003, 4005,
                      4006, 4007, 4008, 4010, 4013, 4014, 4020, 4024, 4028, 6001, 9911}) {
        const QUrl url = HelpPageFor(shipped, topic);
        // ASSERT stops at a topic without its own page; otherwise the next check would examine the
        // wrong file.
        ASSERT_EQ(url.fileName(), QString::number(topic) + ".htm");
        EXPECT_TRUE(QString::fromUtf8(readBytes(url.toLocalFile())).contains("<b>Fenster:</b>")) << topic;
    }
    EXPECT_EQ(HelpPageFor(shipped, 0).fileName(), "index.htm");
}

// Every page the contents page links to is shipped beside it, and each links back.
TEST_F(HelpTest, TheContentsLinkOnlyToShippedPages) {
    const QString folder = QFileInfo(testenv::programPath()).absolutePath() + "/help";
    const QString index = QString::fromUtf8(readBytes(folder + "/index.htm"));
    // Captures what stands between the quotes of each href. It is then looked up as a file name in
    // the help folder, so a web address or a # anchor in the contents page would fail.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    int links = 0;
    for (auto it = link.globalMatch(index); it.hasNext(); ++links) {
        const QString page = it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + page)) << page.toStdString();
    }
    // Without this count an empty or unreadable index would pass, as the loop would never run.
    EXPECT_GT(links, 0);
    EXPECT_TRUE(QString::fromUtf8(readBytes(folder + "/funktionen.htm")).contains("href=\"index.htm\""));
}
