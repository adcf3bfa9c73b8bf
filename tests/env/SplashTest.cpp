#include "env/DebugLog.h"
#include "env/ProgramVersion.h"
#include "env/SplashPictures.h"
#include "env/Titel.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "support/HomeRedirect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QWidget>

TEST(ProgramVersionTest, TextsFromTheVersionNumbers) {
    struct Case {
        int major, minor, revision;
        QString code, text;
    } cases[] = {
        {3, 5, 123, "3.050123", "3.05.0123"},
        {3, 123, 12345, "3.12312345", "3.123.12345"},
        {2026, 12, 0, "2026.120000", "2026.12.0000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramVersionFrom(c.major, c.minor, c.revision), c.code);
        EXPECT_EQ(VersionCode, c.code);
        EXPECT_EQ(VersionText, c.text);
    }
}

TEST(ProgramVersionTest, CopyrightLine) {
    setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0)); });
    struct Case {
        QString in, out;
    } cases[] = {
        {"Copyright © Zadaziz-Ezovaduda~Alle Rechte vorbehalten.",
         "Copyright © 1994-2026 Zadaziz-Ezovaduda\r\nAlle Rechte vorbehalten."},
        {"Copyright © 1994 Zadaziz~x", "Copyright © 1994 Zadaziz\r\nx"},
        {"Ohne Vermerk", "Ohne Vermerk"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyrightLineFormat(c.in), c.out);
    setClock({});
}

TEST(SeasonalPictureTest, DayTables) {
    struct Case {
        QDate day;
        int picture;
    } cases[] = {
        {{2026, 12, 6}, 1},  {{2026, 12, 13}, 6},  {{2026, 12, 23}, -1}, {{2026, 12, 27}, -1},
        {{2026, 12, 24}, 0}, {{2026, 12, 26}, 0},  {{2026, 12, 31}, 7},  {{2027, 1, 1}, 7},
        {{2019, 12, 22}, 5}, {{2017, 4, 18}, 9},   {{2018, 4, 18}, -1},  {{2018, 4, 2}, 9},
        {{2020, 6, 20}, 3},  {{2022, 9, 23}, 4},   {{2016, 3, 20}, 2},   {{2023, 3, 20}, -1},
        {{2026, 11, 29}, 8}, {{2026, 10, 31}, 10}, {{2026, 7, 1}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonalPictureIndex(c.day), c.picture) << qPrintable(c.day.toString());
    EXPECT_EQ(EmblemPicture().size(), QSize(98, 109));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(SeasonalPicture(i).size(), QSize(32, 32));
}

class TitelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setKeyStateSource([this] { return m_keys; });
        TitelHandOverSet([this](std::optional<int>) { ++m_handOvers; });
        DebugLogReset();
    }
    void TearDown() override {
        TitelHandOverSet({});
        setKeyStateSource({});
        DebugLogReset();
        ShellTest::TearDown();
    }
    int m_keys = 0;
    int m_handOvers = 0;
};

TEST_F(TitelTest, LoadBuildsTheSplashAndReadsTitelAus) {
    Titel titel;
    titel.Zeit.stop();
    titel.Form_Load();
    EXPECT_EQ(ConfigFolder(), configFolder()); // the first INI access set up the folders
    EXPECT_EQ(titel.bezInfoDo->text(), "Lade Programm Version " + VersionText);
    EXPECT_TRUE(titel.BezAutor->text().startsWith("Copyright © 1994-"));
    EXPECT_TRUE(titel.ShownAtStart());

    IniWrite({}, {}, "TitelAus", "1");
    Titel hidden;
    hidden.Zeit.stop();
    hidden.Form_Load();
    EXPECT_FALSE(hidden.ShownAtStart());
    m_keys = Qt::ControlModifier;
    Titel withCtrl;
    withCtrl.Zeit.stop();
    withCtrl.Form_Load();
    EXPECT_TRUE(withCtrl.ShownAtStart());
}

TEST_F(TitelTest, StartKeysMakeTheStartWait) {
    Titel titel;
    titel.Zeit.stop();
    titel.Form_Load();
    m_keys = Qt::ControlModifier;
    for (int i = 0; i < 3; ++i) {
        titel.Zeit_Timer();
        EXPECT_EQ(titel.TickNumber, 0);
    }
    EXPECT_NE(titel.bezInfoDo->text(), "Lade Programm Version " + VersionText);
    m_keys = Qt::ControlModifier | Qt::AltModifier;
    titel.Zeit_Timer();
    EXPECT_EQ(titel.TickNumber, 0);
    EXPECT_FALSE(titel.bezInfoGross->isHidden());
    EXPECT_TRUE(titel.Emblem0->isHidden());
    EXPECT_EQ(titel.bezInfoGross->text(), "Im welchem Ordner wird was erwartet:\r\n\r\n- Programm:\r\n   " +
                                              ProgramFolder() + "\r\n\r\n- Daten:\r\n   " + DataFolder() +
                                              "\r\n");
    EXPECT_EQ(m_handOvers, 0);
}

TEST_F(TitelTest, DebugSwitchTurnsTheLogOnAndRemovesTheOldOne) {
    Titel titel;
    titel.Zeit.stop();
    titel.Form_Load();
    writeBytes(DebugLogPath(), "alter Lauf\r\n");
    m_keys = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier; // waits, and debug on
    titel.Zeit_Timer();
    EXPECT_TRUE(DebugModeOn());
    EXPECT_FALSE(QFile::exists(DebugLogPath()));
    EXPECT_EQ(titel.bezInfoDo->text(), "Das Debug-Logbuch ist aktiviert:\r\n" + DebugLogPath());
    EXPECT_TRUE(titel.bezInfoDo->font().bold());
}

TEST_F(TitelTest, StillLoadedOnTheSecondTickUnloadsItself) {
    QWidget mainWindow; // shown, so the run goes on without the splash
    mainWindow.show();
    Titel* titel = TitelStart();
    ASSERT_EQ(TitelForm(), titel);
    titel->Zeit.stop();
    titel->TickNumber = 1; // the hand-over tick has been
    QPointer<Titel> watch(titel);
    titel->Zeit_Timer();
    EXPECT_EQ(TitelForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(TitelTest, AMessageDuringTheHandOverKeepsTheSplashUntilTheWindowIsThere) {
    // The main window's start-up shows a message: its own event loop runs
    // while the splash's timer would tick on.
    bool splashKept = false;
    TitelHandOverSet([&](std::optional<int>) {
        QElapsedTimer open;
        open.start();
        while (open.elapsed() < 700)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        splashKept = TitelForm() != nullptr;
    });
    Titel* titel = TitelStart();
    // On a slow machine the timer can tick while the splash is being shown;
    // the tick under test is the next one.
    titel->TickNumber = 0;
    splashKept = false;
    titel->Zeit.stop();
    titel->Zeit.start();
    QPointer<Titel> watch(titel);
    titel->Zeit_Timer(); // the first tick without start keys hands over
    EXPECT_TRUE(splashKept);
    EXPECT_TRUE(!watch.isNull() && watch->Zeit.isActive()); // and ticks on afterwards
    TitelUnload();
}
