// The log viewer window on fixture logs: loading, start line, marking,
// deleting, copying, printing to PDF, the statistics panel and leaving.
#include "services/Logbuch.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/StatusBarPanels.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/MenuKeyPress.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"
#include "support/TestClock.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The temp folder is redirected into the test's own folder because deleting entries puts the
// backups of the logs there.
class LogbuchTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        m_folders.temp(dir() + QStringLiteral("/tmp"));
        QDir().mkpath(dir() + QStringLiteral("/tmp"));
    }
    void TearDown() override {
        // The printer is shared by all tests; without the reset a PDF target set in one test would
        // stay in force for the next.
        printer().reset();
        VerzalenTest::TearDown();
    }
    // Path and pattern replace what the constructor has set, and the filter must be in place
    // before TimerInit_Timer, which does the loading. The timer's method is called directly, so
    // the list is filled on return without an event loop. After loading the last entry is marked,
    // which several tests rely on.
    std::unique_ptr<Logbuch> viewer(const QString& mask, const QString& filter = {}) {
        auto v = std::make_unique<Logbuch>();
        v->setFilePath(dir());
        v->setFilePattern(mask);
        v->txtSuche->setEditText(filter);
        v->TimerInit_Timer();
        return v;
    }
    QString panel(Logbuch& v, const char* key) { return v.StatusBar->panel(QString::fromLatin1(key)).text(); }
    void copyFixture(const char* name) {
        QFile::copy(testenv::fixture(QStringLiteral("journal/") + QString::fromLatin1(name)),
                    dir() + u'/' + QString::fromLatin1(name));
    }
    FolderRedirect m_folders;
};

// Minutes and seconds start at 10 so that both have two digits without padding: entry 1 gets
// 10:10:11, entry 1500 gets 10:35:10. That holds for counts below 3000. The times do not rise
// steadily: entry 49 has second 59, entry 50 second 10 of the same minute.
QByteArray numberedLog(int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "01.03.2026 10:" + QByteArray::number(10 + i / 60) + ":" + QByteArray::number(10 + i % 50) +
                 "  Eintrag " + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

TEST_F(LogbuchTest, LoadShowsCountsAndTheStartLineDecidesTheCurrentEntry) {
    copyFixture("Log_Umschlag.txt");
    copyFixture("Log_Umschlag_alt.txt");
    auto v = viewer(QStringLiteral("Log_Umschlag*.txt"));
    // The list can hold fewer entries than the log: 7 of 9 gives the 77,8% in the tooltip, written
    // with a German decimal comma.
    EXPECT_EQ(v->ListCount(), 7);
    EXPECT_EQ(panel(*v, "Eintrag2"), QStringLiteral(" Liste: 7 "));
    EXPECT_EQ(panel(*v, "Eintrag3"), QStringLiteral(" Log: 9 "));
    EXPECT_EQ(v->StatusBar->panel(QStringLiteral("Eintrag2")).toolTipText(),
              QStringLiteral("Einträge in der anzeigten Liste (=77,8% des Logbuchs)"));
    EXPECT_EQ(panel(*v, "Status"), QStringLiteral("Bereit"));
    // StartZeile=0: the first entry is current, the last stays marked.
    EXPECT_EQ(v->ListIndex(), 0);
    // Current and marked are separate states: index 0 is current while the mark sits on index 6.
    EXPECT_TRUE(v->Selected(6));
    EXPECT_EQ(v->SelCount(), 1);

    // The start line comes from the log file itself, under [Setup]. Nothing else changes before
    // the reload, so the new position is due to StartZeile=5.
    writeBytes(dir() + QStringLiteral("/Log_Umschlag.txt"), "a\r\n[Setup]\r\nStartZeile=5\r\nb\r\n");
    v->mnuSuchen_Click();
    EXPECT_EQ(v->ListIndex(), v->ListCount() - 1);
    // The panel counts from 1, the list from 0: Pos 6 is index 5, here also the last entry.
    EXPECT_EQ(panel(*v, "Eintrag1"), QStringLiteral(" Pos: 6 "));

    // A mask that matches no file is no error: both counts are 0 and no entry is current.
    auto none = viewer(QStringLiteral("nichts*.txt"));
    EXPECT_EQ(panel(*none, "Eintrag2"), QStringLiteral(" Liste: 0 "));
    EXPECT_EQ(panel(*none, "Eintrag3"), QStringLiteral(" Log: 0 "));
    EXPECT_EQ(none->ListIndex(), -1);
}

TEST_F(LogbuchTest, TheViewerNamesTheActivityLogWhenCreated) {
    Logbuch v;
    // Both paths are cleaned first, so a trailing slash or doubled separator does not matter. Only
    // the constructor has run here; no log has been loaded.
    EXPECT_EQ(QDir::cleanPath(v.FilePath()), QDir::cleanPath(DataFolder()));
    EXPECT_EQ(v.FilePattern().toLower(), QStringLiteral("test_journal.use"));
    EXPECT_EQ(v.txtSuche->count(), 1);
}

TEST_F(LogbuchTest, MarkingByHandAndByKeyword) {
    writeBytes(dir() + QStringLiteral("/Verzalen.use"), numberedLog(1500));
    auto v = viewer(QStringLiteral("Verzalen.use"));
    // Setting the current entry also replaces the marking, so the mark that loading put on the
    // last entry is gone and the next line brings the count to 2, not 3.
    v->setListIndex(0);
    v->setSelected(2, true);
    // setSelected is followed by the click handler, called by hand, which brings the panels up to
    // date. 2 of 1500 is 0.13%, shown as 0,1%.
    v->Liste_Click();
    EXPECT_EQ(panel(*v, "Auswahl"), QStringLiteral(" Markiert: 2 "));
    EXPECT_EQ(v->StatusBar->panel(QStringLiteral("Auswahl")).toolTipText(),
              QStringLiteral("Markiert: 0,1% der angezeigten Liste / 0,1% des Logbuchs"));
    // Here no click is needed: setting the index updates the position and count panels by itself
    // and leaves one entry marked.
    v->setListIndex(2);
    EXPECT_EQ(panel(*v, "Eintrag1"), QStringLiteral(" Pos: 3 "));
    EXPECT_EQ(panel(*v, "Auswahl"), QStringLiteral(" Markiert: 1 "));

    v->mnuMarkAll_Click();
    EXPECT_EQ(v->SelCount(), 1500);
    // Marking everything also moves the current entry to the last one.
    EXPECT_EQ(v->ListIndex(), 1499);

    // The blanks around the keyword are trimmed before it is stored, and upper case still finds
    // "Eintrag".
    scriptedDialogs().answerText(QStringLiteral("  *EINTRAG 149*  "));
    v->mnuMarkSuche_Click();
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("LogSelTxt"), QString()),
              QStringLiteral("*EINTRAG 149*"));
    EXPECT_EQ(scriptedDialogs().last().title,
              QStringLiteral("Einträge in der angezeigten Liste zu markieren"));
    // 149 and 1490 to 1499; the marking is replaced, not extended.
    EXPECT_EQ(v->SelCount(), 11);
    EXPECT_FALSE(v->Selected(0));
    // Blanks only are trimmed to an empty keyword, which is stored as such and marks the whole
    // list.
    scriptedDialogs().answerText(QStringLiteral("    "));
    v->mnuMarkSuche_Click();
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("LogSelTxt"), QString()), QString());
    EXPECT_EQ(v->SelCount(), 1500);
    // Cancelling is not the same as an empty keyword: the marking stays as it was.
    scriptedDialogs().cancel();
    v->mnuMarkSuche_Click();
    EXPECT_EQ(v->SelCount(), 1500);
}

TEST_F(LogbuchTest, DeletingMarkedEntriesRewritesTheLogsAndReloads) {
    // The line for b stands in both logs with the same time stamp, and Log_A ends with an empty
    // line. Both matter for what the deletion leaves.
    writeBytes(dir() + QStringLiteral("/Log_A.txt"),
               "01.03.2026 10:00:00  a\r\n01.03.2026 10:00:01  b\r\n\r\n");
    writeBytes(dir() + QStringLiteral("/Log_B.txt"), "01.03.2026 10:00:01  b\r\n01.03.2026 10:00:02  c\r\n");
    auto v = viewer(QStringLiteral("Log_?.txt"), QStringLiteral("b"));
    ASSERT_EQ(v->ListCount(), 2);
    // The last entry is already marked from loading, so this makes two.
    v->setSelected(0, true);
    scriptedDialogs().answer(vbNo);
    v->mnuLöschen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Sollen die 2 markierten Einträge aus dem Logbuch entfernt werden?"));
    // The second button, No, is the default, so a hasty Enter deletes nothing.
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Markierte Einträge löschen?"));
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Log_B.txt")),
              "01.03.2026 10:00:01  b\r\n01.03.2026 10:00:02  c\r\n");
    // Reduces the marking to one entry, which changes the question to its singular form.
    v->setListIndex(1);
    scriptedDialogs().answer(vbYes);
    v->mnuLöschen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Soll der markierte Eintrag aus dem Logbuch entfernt werden?"));
    // Entries are removed by their text, not by the file they came from: one marked line b takes b
    // out of both logs. The empty line at the end of Log_A goes too.
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Log_A.txt")), "01.03.2026 10:00:00  a\r\n");
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Log_B.txt")), "01.03.2026 10:00:02  c\r\n");
    // The backup holds the log as it was before the deletion and keeps the log's full name with
    // .bak added.
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/tmp/Log_B.txt.bak")),
              "01.03.2026 10:00:01  b\r\n01.03.2026 10:00:02  c\r\n");
    // After deleting, the filter is cleared before the reload. With "b" still in it the list would
    // be empty instead of showing a and c.
    EXPECT_EQ(v->txtSuche->currentText(), QString());
    EXPECT_EQ(v->ListCount(), 2);
    // Without marked entries nothing is asked.
    v->setSelected(1, false);
    // The reload had marked the last entry and the line above took that mark away, so these three
    // calls have nothing to work on and return without a dialog.
    v->mnuLöschen_Click();
    v->mnuKopieren_Click();
    v->mnuDrucken_Click();
    EXPECT_EQ(scriptedDialogs().pending(), 0);
}

TEST_F(LogbuchTest, ALogThatCannotBeRewrittenKeepsItsContentAndTheUserIsTold) {
    const QByteArray old = "01.03.2026 10:00:00  a\r\n01.03.2026 10:00:01  b\r\n";
    writeBytes(dir() + QStringLiteral("/Log_A.txt"), old);
    // A folder stands where the backup must go.
    QDir().mkpath(dir() + QStringLiteral("/tmp/Log_A.txt.bak"));
    auto v = viewer(QStringLiteral("Log_A.txt"));
    // Two answers are queued in the order they are used: Yes for the question, OK for the message
    // about the failure. The entry to delete is the one marked by loading.
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answer(vbOK);
    v->mnuLöschen_Click();
    // The log is rewritten only once its backup exists, so the failed backup leaves each byte in
    // place.
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Log_A.txt")), old);
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(
        QStringLiteral("Das Logbuch »") + dir() + QStringLiteral("/Log_A.txt« konnte nicht aktualisiert")))
        << scriptedDialogs().last().text.toStdString();
}

TEST_F(LogbuchTest, CopyingPutsTheMarkedEntriesOnTheClipboard) {
    writeBytes(dir() + QStringLiteral("/Verzalen.use"), numberedLog(5));
    auto v = viewer(QStringLiteral("Verzalen.use"));
    v->setSelected(1, true);
    v->setSelected(3, true);
    v->mnuKopieren_Click();
    // Three entries, not two: index 4 is still marked from loading. They are copied in list order
    // and each one ends with a line break, the last included.
    EXPECT_EQ(QApplication::clipboard()->text(), v->List(1) + QStringLiteral("\r\n") + v->List(3) +
                                                     QStringLiteral("\r\n") + v->List(4) +
                                                     QStringLiteral("\r\n"));
}

TEST_F(LogbuchTest, PrintingShowsTheHeaderAndTheEntries) {
    TestClock clock;
    const struct {
        int entries;
        // How much is printed depends on the size of the list: with 10 entries all are printed
        // although one is marked, with 300 only the marked one.
        int printed;
    } cases[] = {{10, 10}, {300, 1}};
    for (const auto& c : cases) {
        writeBytes(dir() + QStringLiteral("/Verzalen.use"), numberedLog(c.entries));
        auto v = viewer(QStringLiteral("Verzalen.use"));
        v->setWindowTitle(QStringLiteral("Logbuch - Test"));
        // Index 4 is "Eintrag 5", the single marked entry and the one that must appear in both
        // cases.
        v->setListIndex(4);
        const QString pdf = dir() + QStringLiteral("/druck%1.pdf").arg(c.entries);
        // The target must be set before printing. Its name contains the entry count, so the second
        // case cannot read the PDF of the first.
        printer().printToPdf(pdf);
        v->mnuDrucken_Click();
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Logbuch - Test - vom ") +
                                  Format(now(), QStringLiteral("dd.mm.yyyy"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Seite 1")));
        // The word boundary keeps "Eintrag 50" from passing as entry 5.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Eintrag 5\\b"))));
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Eintrag \\d+"))), c.printed) << c.entries;
        // Printing must leave List1 empty, or its content would still be there at the next print.
        EXPECT_EQ(v->List1.ListCount(), 0);
    }
}

TEST_F(LogbuchTest, StatisticsPanelShowsATableAndClosesWhenNothingCounts) {
    copyFixture("Log_Newsletter.txt");
    auto v = viewer(QStringLiteral("Log_Newsletter.txt"));
    v->mnuStatistik_Click();
    EXPECT_TRUE(v->mnuStatistik->isChecked());
    // The click only switches the panel on; the table is written when the timer fires, which is
    // done by hand here.
    v->TimerStatistik_Timer();
    EXPECT_TRUE(v->txtStatistik->toPlainText().startsWith(QStringLiteral("Statistik, Tageszeit")));
    EXPECT_TRUE(v->frmStatistik->isVisibleTo(v.get()));
    // A filter without a match leaves nothing to count. The panel then closes at the next timer
    // call, not during the search, and takes its menu check away.
    v->txtSuche->setEditText(QStringLiteral("gibt es nicht"));
    v->mnuSuchen_Click();
    v->TimerStatistik_Timer();
    EXPECT_FALSE(v->frmStatistik->isVisibleTo(v.get()));
    EXPECT_FALSE(v->mnuStatistik->isChecked());
}

TEST_F(LogbuchTest, LeavingSavesThePositionAndTheOpenerShowsItModally) {
    copyFixture("Log_Newsletter.txt");
    QString caption;
    QStringList suggestions;
    int shown = 0;
    // Stands in for the modal loop: it is called with the form while LogbuchOpen is still running.
    // It must not return before it has closed the viewer, and it ignores forms of other kinds.
    setModalHandler([&](QWidget* form) {
        auto* v = qobject_cast<Logbuch*>(form);
        if (!v) return 0;
        ++shown;
        caption = v->windowTitle();
        for (int i = 0; i < v->txtSuche->count(); ++i)
            suggestions << v->txtSuche->itemText(i);
        // Loading is started by hand, as no event loop runs the timer inside the handler.
        v->TimerInit_Timer();
        EXPECT_EQ(v->ListCount(), 5);
        v->close();
        EXPECT_FALSE(v->isVisible());
        return 0;
    });
    LogbuchOpen(QStringLiteral("Logbuch - Newsletter"), dir(), QStringLiteral("Log_Newsletter.txt"),
                {QStringLiteral("Newsletter versenden #1")});
    // The handler refers to local variables of this test and has to be removed before they go out
    // of scope.
    setModalHandler({});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, QStringLiteral("Logbuch - Newsletter"));
    // The caller's suggestions follow the empty entry that the constructor puts first.
    EXPECT_EQ(suggestions, (QStringList{QString(), QStringLiteral("Newsletter versenden #1")}));
    EXPECT_FALSE(IniRead(QString(), QString(), QStringLiteral("LogbuchForm_Weite"), QString()).isEmpty());
}

// The window takes its keys before its controls: after a filter, Ctrl+A and
// Ctrl+C in the filter box mark and copy the entries, not the filter text.
TEST_F(LogbuchTest, CtrlAAndCtrlCInTheFilterBoxWorkOnTheEntries) {
    writeBytes(dir() + QStringLiteral("/Verzalen.use"), numberedLog(5));
    auto v = viewer(QStringLiteral("Verzalen.use"), QStringLiteral("Eintrag"));
    v->show();
    QApplication::setActiveWindow(v.get());
    QLineEdit* filter = v->txtSuche->lineEdit();
    filter->setFocus();
    // Starts without a selection, so that selected text after Ctrl+A could only come from the
    // filter box having taken the key.
    filter->deselect();
    // Emptied so that text left by an earlier copy cannot satisfy the checks below.
    QApplication::clipboard()->clear();
    QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(v->SelCount(), v->ListCount());
    EXPECT_FALSE(filter->hasSelectedText());
    QTest::keyClick(filter, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Eintrag 1"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Eintrag 5"))) << copied.toStdString();
    EXPECT_EQ(filter->text(), QStringLiteral("Eintrag"));
    v->hide();
}

// With the focus in the filter box, Ctrl+A marks every entry and Ctrl+C
// copies the marked entries: the menu's keys, not the box's.
TEST_F(LogbuchTest, CtrlAAndCtrlCInTheFilterBoxMarkAndCopyTheEntries) {
    writeBytes(dir() + QStringLiteral("/Verzalen.use"), numberedLog(3));
    auto v = viewer(QStringLiteral("Verzalen.use"), QStringLiteral("Eintrag"));
    QLineEdit* filter = v->txtSuche->lineEdit();
    QApplication::clipboard()->clear();
    EXPECT_EQ(menukeys::pressInBox(*v, filter, v->mnuMarkAll, Qt::ControlModifier | Qt::Key_A), 1);
    EXPECT_EQ(v->SelCount(), 3);
    EXPECT_EQ(menukeys::pressInBox(*v, filter, v->mnuKopieren, Qt::ControlModifier | Qt::Key_C), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), v->List(0) + QStringLiteral("\r\n") + v->List(1) +
                                                     QStringLiteral("\r\n") + v->List(2) +
                                                     QStringLiteral("\r\n"));
    // The filter box still holds its text: neither key changed what it contains.
    EXPECT_EQ(v->txtSuche->currentText(), QStringLiteral("Eintrag"));
}
