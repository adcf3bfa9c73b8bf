/*
 * Drives the synchronising window by constructing it, calling its event handlers by hand and
 * reading its lists. The constructor takes the options from the INI, but the files are loaded in
 * the timer handler, so a test has to call that before it looks at the preview. Choices go back to
 * the INI, which outlasts a single test; SetUp therefore empties the keys. In the menu test a
 * modal handler plays the user while the window is open.
 */
#include "maintenance/Synchronisation.h"
#include "MaintenanceFixture.h"
#include "env/ini/Ini.h"
#include "platform/Modal.h"
#include "records/AddressFile.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using recordlines::make;

namespace {

QStringList logOf(const Synchronisation& w) {
    QStringList out;
    for (int i = 0; i < w.ListeLog->count(); ++i)
        out << w.ListeLog->item(i)->text();
    return out;
}

// Column 0 is the label, 1 belongs to file A and 2 to file B.
QStringList rowOf(const Synchronisation& w, int row) {
    QStringList out;
    for (int c = 0; c < 3; ++c)
        out << w.ListInfo->model()->index(row, c).data().toString();
    return out;
}

} // namespace

class SynchronisationTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        QDir().mkpath(dir() + "/b");
        pathB = dir() + "/b/Kunden.dat";
        writeFile(DataFilePath, {"..Meine Adressen", make({{1, "A"}, {16, "01.01.2024"}, {23, "1"}})});
        writeFile(pathB, {"..Kunden", make({{1, "B"}, {16, "01.01.2024"}, {23, "2"}}),
                          make({{1, "C"}, {16, "01.01.2024"}, {23, "3"}})});
        // The family INI lives as long as the test binary.
        for (const char* key : {"SynchroOpt0", "SynchroOpt1", "SynchroLast1", "MnuZuletzt1"})
            IniWrite(QString(), QString(), key, QString());
    }
    void TearDown() override {
        // The handler of the menu test captures that test's locals by reference and must not
        // outlive them.
        setModalHandler({});
        MaintenanceTest::TearDown();
    }
    QString pathB;
};

TEST_F(SynchronisationTest, OpeningShowsBothFilesFactsAndThePreview) {
    IniWrite(QString(), QString(), "MnuZuletzt1", pathB);
    IniWrite(QString(), QString(), "SynchroOpt0", "7"); // no option: both ways
    IniWrite(QString(), QString(), "SynchroOpt1", "1");
    Synchronisation w;
    EXPECT_EQ(logOf(w), QStringList{"Keine Daten geladen!"});
    EXPECT_EQ(w.comboOptionen[0]->currentIndex(), 3);
    EXPECT_EQ(w.comboOptionen[1]->currentIndex(), 1);
    w.TimerInit_Timer();
    EXPECT_EQ(rowOf(w, 0), (QStringList{"Datei", DataFilePath, pathB}));
    EXPECT_EQ(rowOf(w, 1), (QStringList{"Beschreibung", "Meine Adressen", "Kunden"}));
    EXPECT_EQ(rowOf(w, 2), (QStringList{"Anzahl Adressen", "1", "2"}));
    EXPECT_TRUE(rowOf(w, 3)[2].endsWith(" Bytes"));
    EXPECT_EQ(rowOf(w, 4)[0], "Letzte Änderung");
    EXPECT_TRUE(w.befOk->isEnabled());
    // A has index 1, B has 2 and 3: three missing addresses and two blank lines. Option 2 below
    // copies from B to A alone, so the line about file B goes and four remain.
    EXPECT_EQ(logOf(w),
              (QStringList{"Datensatz fehlt in Datei B #00001 A", "Datensatz fehlt in Datei A #00002 B",
                           "Datensatz fehlt in Datei A #00003 C", "", ""}));
    w.comboOptionen[0]->setCurrentIndex(2);
    EXPECT_EQ(logOf(w).size(), 4);
    w.befAbbrechen_Click();
    EXPECT_EQ(IniRead(QString(), QString(), "SynchroOpt0"), "2");
    EXPECT_EQ(IniRead(QString(), QString(), "SynchroOpt1"), "1");
}

TEST_F(SynchronisationTest, TheOpenFileAsFileBIsNoPair) {
    IniWrite(QString(), QString(), "SynchroLast1", DataFilePath);
    Synchronisation w;
    w.TimerInit_Timer();
    EXPECT_EQ(w.ListInfo->model()->rowCount(), 1);
    EXPECT_FALSE(w.befOk->isEnabled());
    EXPECT_EQ(logOf(w), QStringList{"Keine Daten geladen!"});
}

TEST_F(SynchronisationTest, TheMenuCommandSynchronisesAndTheWindowShowsFileAAsWritten) {
    Daten_Öffnen();
    ASSERT_EQ(main->Liste().ListCount(), 1);
    scriptedDialogs().answerText(pathB); // file B chosen
    scriptedDialogs().answer(vbNo);      // no backups
    QStringList shown;
    setModalHandler([&](QWidget* form) {
        // The cast relies on the menu command showing a Synchronisation and no other form.
        auto* w = static_cast<Synchronisation*>(form);
        w->TimerInit_Timer();
        w->mnuDatei_Click(1);
        EXPECT_EQ(IniRead(QString(), QString(), "SynchroLast1"), pathB);
        w->befOk_Click();
        // Copied out, as the log is checked after the menu command has returned.
        shown = logOf(*w);
        EXPECT_FALSE(w->befOk->isEnabled());
        w->mnuDoit2ZA_Click();
        w->befAbbrechen_Click();
        return 0;
    });
    mnuSynchronisation_Click();
    EXPECT_EQ(shown.last(), "Daten sind synchronisiert...") << shown.join("|").toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), shown.join("\r\n") + "\r\n");
    // One address of its own and two from B: the main list shows the file as written by the run. B
    // then has four line ends: title, its two addresses and the one from A.
    EXPECT_EQ(main->Liste().ListCount(), 3);
    EXPECT_EQ(readBytes(pathB).count("\r\n"), 4)
        << readBytes(pathB).toStdString() << shown.join("|").toStdString();
}
