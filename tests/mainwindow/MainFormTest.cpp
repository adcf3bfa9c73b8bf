/*
 * Runs the real main window on a copy of a three-record address file and checks what a user would
 * see. Each test writes the copy to its own folder, names it in the command-line words and lets
 * the start-up open it. Main::instance() and the command-line words are shared by the whole
 * process, so each test clears the words at its end.
 */
#include "mainwindow/MainForm.h"
#include "mainwindow/CommandLineWords.h"
#include "mainwindow/Main.h"
#include "platform/Coolbar.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/RecordList.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

TEST(MainForm, ScreenshotAtDesignAndLargeSize) {
    // The real start-up on a copy of the fixture file.
    const QString dir = testenv::freshDir(QStringLiteral("shot"));
    const QString file = dir + QStringLiteral("/Kunden.dat");
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("main/Kunden.dat")), file));
    // QFile::copy takes over the source's permissions, so a write-protected fixture would
    // otherwise give a write-protected copy.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    CommandLineSet({QStringLiteral("Datei=") + file});
    Main& main = Main::instance();
    main.Show();
    // Stopped before events are processed, so its timeout cannot fire during the test.
    main.Form().TimerAutoMakros.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Liste().ListCount(), 3);
    EXPECT_TRUE(main.Form().firstPaintDone);
    EXPECT_FALSE(main.Feld(1).Text().isEmpty());
    // Pictures are saved only when this variable names a folder; the checks run either way.
    const QString out = qEnvironmentVariable("MAIN_SCREENSHOT_DIR");
    if (!out.isEmpty()) main.grab().save(out + QStringLiteral("/main-design.png"));
    // Nothing sticks out of its frame at the design size.
    for (int i : {1, 3, 5, 21})
        EXPECT_LE(main.Feld(i).geometry().right(), main.Rahmen(3).contentsRect().right()) << i;
    // geometry() is in parent coordinates, so this comparison relies on the boxes being direct
    // children of the frame.
    for (int i : {8, 13, 35, 22})
        EXPECT_LE(main.Feld(i).geometry().right(), main.Rahmen(1).contentsRect().right()) << i;
    main.resize(1400, 900);
    QCoreApplication::processEvents();
    if (!out.isEmpty()) main.grab().save(out + QStringLiteral("/main-large.png"));
    EXPECT_EQ(main.Form().coolbar->Keys().size(), 19);
    for (int i : {8, 13, 35, 22})
        EXPECT_LE(main.Feld(i).geometry().right(), main.Rahmen(1).contentsRect().right()) << i;
    CommandLineSet({});
}

TEST(MainForm, SearchWordSelectsTheExpectedRecord) {
    const QString dir = testenv::freshDir(QStringLiteral("suche"));
    const QString file = dir + QStringLiteral("/Kunden.dat");
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("main/Kunden.dat")), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    CommandLineSet({QStringLiteral("Datei=") + file, QStringLiteral("Suche=am_ölberg")});
    Main& main = Main::instance();
    main.Form_Load();
    main.Form().TimerAutoMakros.stop();
    EXPECT_EQ(main.Form().txtSuche->Text(), QStringLiteral("am ölberg"));
    ASSERT_TRUE(main.Form().zeitSuche.isActive());
    // Called directly instead of waiting for the timer, which the line above has shown to be
    // running.
    main.zeitSuche_Timer();
    EXPECT_EQ(main.Liste().ListIndex(), 1);
    EXPECT_EQ(main.Feld(1).Text(), QStringLiteral("Schäfer"));
    EXPECT_EQ(main.Feld(11).Text(), QStringLiteral("Größe \r\nzweite Zeile"));
    CommandLineSet({});
}
