// The task window on a stand-in address window: the task file read, the
// current address's task added and selected, names refreshed, edits taken
// in, saved only above level 0, and saved on every leave.
#include "journal/Aufgaben.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "journal/TaskList.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindowStandIn.h"
#include "records/DataFilePath.h"
#include "records/FileSettings.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/ChildRole.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestClock.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Only these four fields are set. Field 23 holds the address index, the same field that current()
// sets in the address window, so the two can be matched.
QString address(const char* surname, const char* firstName, const char* index) {
    RecordFieldArray fields;
    fields[0] = QStringLiteral("Kunde");
    fields[1] = QString::fromUtf8(surname);
    fields[2] = QString::fromUtf8(firstName);
    fields[23] = QString::fromLatin1(index);
    return RecordLineJoin(fields);
}

// Each test starts with the address list and the current index in place, because an Aufgaben
// window reads both while it is being constructed. Tests therefore write the task file and the
// settings before they declare the window.
class AufgabenTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        m_folders.data(dir());
        m_window = std::make_unique<AddressWindowStandIn>();
        addressWindowSet(m_window.get());
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        // The folder "anderswo" must not show up in the task file's path: only the base name
        // Kunden goes into Aufgaben_Kunden.txt, while the folder is the redirected data folder.
        DataFilePath = dir() + QStringLiteral("/anderswo/Kunden.dat");
        m_window->Liste().Clear();
        // The indexes carry no leading zeros, while task rows use five digits, so 12 has to meet
        // 00012. Schmidt has no first name and must appear without a comma; the "°°" in the third
        // name is for the line break test.
        for (const QString& line : {address("Müller", "Jürgen", "7"), address("Schmidt", "", "12"),
                                    address("Neu", "Nora°°Zweitname", "123")})
            m_window->Liste().AddItem(line);
        current("12");
    }
    void TearDown() override {
        // The global pointer is cleared before the window is freed, so it never points to a
        // destroyed object.
        addressWindowSet(nullptr);
        m_window.reset();
        VerzalenTest::TearDown();
    }
    void current(const char* index) { m_window->Feld(23).setText(QString::fromLatin1(index)); }
    QString taskFile() const { return dir() + QStringLiteral("/Aufgaben_Kunden.txt"); }
    // Rows count from 1 up to and including Rows(), unlike the lists in Qt.
    static QStringList rows(const Aufgaben& w) {
        QStringList out;
        for (int r = 1; r <= w.Rows(); ++r)
            out << w.RowText(r);
        return out;
    }

    FolderRedirect m_folders;
    std::unique_ptr<AddressWindowStandIn> m_window;
};

} // namespace

TEST_F(AufgabenTest, FirstOpeningAddsTheCurrentAddressAtLevelZeroAndLeavingWritesAnEmptyFile) {
    Aufgaben w;
    EXPECT_EQ(w.TaskFilePath, taskFile());
    // The five columns are index, name, status, text and a last one that is empty here. Index 12
    // is filled up to 00012.
    EXPECT_EQ(rows(w), QStringList{QStringLiteral("00012\tSchmidt\t0 - (wird gelöscht)\t\t")});
    EXPECT_EQ(w.SelectedRow(), 1);
    EXPECT_EQ(w.txtIndex->text(), QStringLiteral("00012"));
    EXPECT_EQ(w.txtStatus->currentIndex(), 0);
    EXPECT_TRUE(w.befÜbernehmen->isEnabled());
    EXPECT_FALSE(w.mnuAufgabenLaden->isEnabled());
    // isVisibleTo asks whether the button would show if the window did. The window is never shown
    // here, so isVisible would be false for every button.
    EXPECT_FALSE(w.befToDoJob[0]->isVisibleTo(&w));
    EXPECT_EQ(w.befToDoJob[3]->text(), QStringLiteral("offen"));
    EXPECT_EQ(w.befToDoJob[3]->toolTip(), QStringLiteral("Zeige Aufgaben ab Status 'offen'"));
    EXPECT_EQ(FileSettingRead(QStringLiteral("StatusTypen")), TaskStatusTypesDefault());
    w.mnuZurueck_Click();
    EXPECT_TRUE(QFile::exists(taskFile()));
    // The only row is at level 0 and is left out when saving, so the file is created with zero
    // bytes.
    EXPECT_EQ(readBytes(taskFile()), QByteArray());
    EXPECT_FALSE(IniRead(QString(), QString(), QStringLiteral("LstToDo_SrtK"), QString()).isEmpty());
}

TEST_F(AufgabenTest, EditsAreTakenInAndSavedAboveLevelZeroByteForByte) {
    // The file is in a one-byte encoding, where \xf6 is ö. The blank line gives no row: three
    // tasks plus the new one for the current address make four.
    writeBytes(taskFile(), "00007\tAlter Name\t3 offen\tAnrufen~Angebot\t\r\n\r\n7\tOhne Nullen\t2 x\t\t\r\n"
                           "00099\tGel\xf6scht\t5 eilt\tbleibt\t\r\n");
    Aufgaben w;
    // 00007 is matched, "7" is not: a new row 00012 comes in; names refreshed.
    ASSERT_EQ(w.Rows(), 4);
    // Rows are sorted by index as text, which puts "7" behind "00099". 00099 has no address in the
    // list and keeps its old name; "7" gets its name refreshed although its zeros are missing.
    EXPECT_EQ(w.RowText(1), QStringLiteral("00007\tMüller, Jürgen\t3 offen\tAnrufen~Angebot\t"));
    EXPECT_EQ(w.RowText(2), QStringLiteral("00012\tSchmidt\t0 - (wird gelöscht)\t\t"));
    EXPECT_EQ(w.RowText(3), QStringLiteral("00099\tGelöscht\t5 eilt\tbleibt\t"));
    EXPECT_EQ(w.RowText(4), QStringLiteral("7\tMüller, Jürgen\t2 x\t\t"));
    EXPECT_EQ(w.SelectedRow(), 2);
    w.txtStatus->setCurrentIndex(4);
    // Text is stored on one line in one column: the line break is saved as "~" and the tab becomes
    // a blank, since a tab would start a new column.
    w.txtAufgabe->setPlainText(QStringLiteral("Zeile eins\nZeile\tzwei"));
    w.befÜbernehmen_Click();
    // Level 0 drops the first task.
    w.setSelectedRow(1);
    // The click is called by hand after the row was set, to bring that row into the edit fields.
    // The "~" comes back as a line break.
    w.ListeAufgaben_Click();
    EXPECT_EQ(w.txtAufgabe->toPlainText(), QStringLiteral("Anrufen\nAngebot"));
    w.txtStatus->setCurrentIndex(0);
    w.befÜbernehmen_Click();
    w.mnuZurueck_Click();
    // 00007 is gone because it was set to level 0; the other rows keep their order. The tab before
    // each line end belongs to the empty fifth column.
    EXPECT_EQ(firstDifference(readBytes(taskFile()), "00012\tSchmidt\t4 dringend\tZeile eins~Zeile zwei\t\r\n"
                                                     "00099\tGel\xf6scht\t5 eilt\tbleibt\t\r\n"
                                                     "7\tM\xfcller, J\xfcrgen\t2 x\t\t\r\n"),
              "");
    // The next opening shows them, the current address's task selected.
    Aufgaben again;
    // Still three rows: 00012 already has a task, so opening adds no second one.
    EXPECT_EQ(again.Rows(), 3);
    EXPECT_EQ(again.txtAufgabe->toPlainText(), QStringLiteral("Zeile eins\nZeile zwei"));
}

TEST_F(AufgabenTest, ALineBreakInARefreshedNameBecomesABlank) {
    writeBytes(taskFile(), "00123\talt\t3 offen\t\t\r\n00012\tSchmidt\t2 x\t\t\r\n");
    Aufgaben w;
    // The file had 00123 first; sorting moves it to row 2. Each of the two characters "°°" ends as
    // one blank, hence two blanks between the names, and the task stays on one line.
    EXPECT_EQ(w.RowText(2), QStringLiteral("00123\tNeu, Nora  Zweitname\t3 offen\t\t"));
    w.mnuZurueck_Click();
    EXPECT_EQ(readBytes(taskFile()),
              "00012\tSchmidt\t2 x\t\t\r\n00123\tNeu, Nora  Zweitname\t3 offen\t\t\r\n");
}

TEST_F(AufgabenTest, StatusNamesJobButtonsAndDateKeys) {
    // Must be written before the window is made. Two names cover levels 0 and 1; the picker still
    // gets all six levels, with "?" for those without a name.
    FileSettingWrite(QStringLiteral("StatusTypen"), QStringLiteral("neu,fertig"));
    writeBytes(taskFile(),
               "00001\ta\t1 x\t\t\r\n00002\tb\t3 x\t\t\r\n00003\tc\t5 x\t\t\r\n00004\td\t9 kaputt\t\t\r\n");
    Aufgaben w;
    QStringList picker;
    for (int i = 0; i < w.txtStatus->count(); ++i)
        picker << w.txtStatus->itemText(i);
    EXPECT_EQ(picker, (QStringList{"0 neu", "1 fertig", "2 ?", "3 ?", "4 ?", "5 ?"}));
    EXPECT_EQ(w.befToDoJob[1]->text(), QStringLiteral("fertig"));
    // A job button selects a task from its level on: button 3 lands on 00002, which has status 3,
    // and button 5 on 00003, which has status 5.
    w.befToDoJob_Click(3);
    EXPECT_EQ(w.Cell(w.SelectedRow(), 1), QStringLiteral("00002"));
    w.befToDoJob_Click(5);
    EXPECT_EQ(w.Cell(w.SelectedRow(), 1), QStringLiteral("00003"));
    // Status 9: no picker entry; the row keeps its text unless a level is picked.
    for (int r = 1; r <= w.Rows(); ++r)
        if (w.Cell(r, 1) == u"00004") w.setSelectedRow(r);
    w.ListeAufgaben_Click();
    EXPECT_EQ(w.txtStatus->currentIndex(), -1);
    // With nothing picked, taking the edits in must not overwrite the status, or "9 kaputt" would
    // be lost.
    w.befÜbernehmen_Click();
    EXPECT_EQ(w.Cell(w.SelectedRow(), 3), QStringLiteral("9 kaputt"));
    // From no selection the double click goes to level 1, not to 0, which would drop the task on
    // saving.
    w.bezStatus_DblClick();
    EXPECT_EQ(w.txtStatus->currentIndex(), 1);

    // The window and the expectation each ask for the time separately; with the real clock a
    // minute could turn between the two calls.
    TestClock clock;
    w.txtAufgabe->clear();
    EXPECT_TRUE(w.txtAufgabe_KeyDown(Qt::Key_U, Qt::ControlModifier));
    // In this format "nn" stands for minutes, as "mm" is the month.
    EXPECT_EQ(w.txtAufgabe->toPlainText(), Format(now(), QStringLiteral("hh:nn")) + u' ');
    EXPECT_TRUE(w.txtAufgabe_KeyDown(Qt::Key_D, Qt::ControlModifier));
    // Only the end is compared, because the time inserted before still stands in front of the
    // date.
    EXPECT_TRUE(w.txtAufgabe->toPlainText().endsWith(Format(today(), QStringLiteral("dd.mm.yyyy")) + u' '));
    // Adding Shift makes it another key: the handler returns false and leaves it to others.
    EXPECT_FALSE(w.txtAufgabe_KeyDown(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier));
}

TEST_CHILD_ROLE(TaskFileSaveElsewhere) {
    // Runs in a child process and learns the path from its environment. It writes a single task
    // for 00123, so its list differs clearly from the 00012 row that the parent's window must put
    // back.
    TaskFileWrite(qEnvironmentVariable("TASK_FILE"),
                  {QStringLiteral("00123\tNeu, Nora\t4 dringend\tvon nebenan\t")});
    return 0;
}

// Every way out of the shown window saves what the list shows, also when
// nothing was changed: without a task file the level-0 row leaves an empty
// one, and a file another user saved meanwhile gets this window's list (the
// last save wins; the file is not reserved).
TEST_F(AufgabenTest, EveryLeaveSavesTheListAsShown) {
    struct Way {
        const char* name;
        std::function<void(Aufgaben&)> leave;
    };
    // F12 is sent to the list and Escape to the text box, so leaving by key is tried from
    // different controls.
    const std::vector<Way> ways{
        {"F12", [](Aufgaben& w) { QTest::keyClick(w.ListeAufgaben, Qt::Key_F12); }},
        {"Escape", [](Aufgaben& w) { QTest::keyClick(w.txtAufgabe, Qt::Key_Escape); }},
        {"close box", [](Aufgaben& w) { w.close(); }},
        {"menu", [](Aufgaben& w) { w.mnuZurueck->trigger(); }},
    };
    struct Start {
        const char* name;
        const char* file; // nullptr: no task file
        bool otherUserSaves;
        QByteArray expected;
    };
    // Each start is combined with each way out, 16 runs in all. In the second one the existing
    // level-0 task must vanish from the file, leaving it empty.
    const std::vector<Start> starts{
        {"no file", nullptr, false, ""},
        {"level 0 only", "00012\tSchmidt\t0 x\t\t\r\n", false, ""},
        {"unchanged", "00012\tSchmidt\t3 offen\tx\t\r\n", false, "00012\tSchmidt\t3 offen\tx\t\r\n"},
        {"saved elsewhere", "00012\tSchmidt\t3 offen\tx\t\r\n", true, "00012\tSchmidt\t3 offen\tx\t\r\n"},
    };
    for (const Way& way : ways)
        for (const Start& start : starts) {
            SCOPED_TRACE(std::string(way.name) + " / " + start.name);
            // The previous run left a file behind; without removing it the "no file" start would
            // find one.
            QFile::remove(taskFile());
            if (start.file) writeBytes(taskFile(), start.file);
            Aufgaben w;
            w.show();
            QApplication::setActiveWindow(&w);
            // Qt triggers window shortcuts only in the active window, so no key is sent before
            // that state is reached.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            if (start.otherUserSaves) {
                QProcess other;
                testenv::startChild(other, QStringLiteral("TaskFileSaveElsewhere"),
                                    {{QStringLiteral("TASK_FILE"), taskFile()}});
                // The other process must have finished before this window leaves; otherwise its
                // save could come last and the result would depend on timing.
                ASSERT_TRUE(other.waitForFinished(30000));
            }
            way.leave(w);
            EXPECT_FALSE(w.isVisible());
            // Checked apart from the content, since for two starts the expected content is empty
            // and the point is that a file is there at all.
            ASSERT_TRUE(QFile::exists(taskFile()));
            EXPECT_EQ(firstDifference(readBytes(taskFile()), start.expected), "");
        }
}

TEST_F(AufgabenTest, AnUnreadableTaskFileIsNeverWrittenOver) {
    // A folder stands where the task file is: it exists and cannot be read.
    QDir().mkpath(taskFile());
    Aufgaben w;
    // The failed read does not stop the window from opening: the current address still gets its
    // row.
    EXPECT_EQ(w.Rows(), 1);
    // The answer is queued before the call because the message appears inside it.
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(w.mnuAufgabenSpeichern_Click());
    EXPECT_TRUE(
        scriptedDialogs().last().text.startsWith(QStringLiteral("Die Aufgabendatei »") + taskFile() +
                                                 QStringLiteral("« konnte beim Öffnen nicht gelesen")))
        << scriptedDialogs().last().text.toStdString();
    // Leaving tries to save as well and brings the message a second time, so a second answer is
    // needed.
    scriptedDialogs().answer(vbOK);
    w.mnuZurueck_Click();
    EXPECT_TRUE(QFileInfo(taskFile()).isDir());
}
