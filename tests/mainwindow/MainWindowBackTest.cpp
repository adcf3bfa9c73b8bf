// A later start that knocks brings the main window back from minimised or hidden.
#include "env/ProgramEnd.h"
#include "env/multiuser/SingleInstance.h"
#include "mainwindow/Main.h"
#include "support/FolderRedirect.h"
#include "support/SingleInstanceFixture.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

// Plays the later start by writing "activate" to the instance socket of the running window.
TEST_F(SingleInstanceTest, KnockBringsTheMainWindowBack) {
    ASSERT_TRUE(instanceServerStart());
    Main& main = Main::instance();
    main.showMinimized();
    main.hide();
    QLocalSocket knock;
    knock.connectToServer(instanceSocketPath(DataFolder()));
    ASSERT_TRUE(knock.waitForConnected(2000));
    knock.write("activate\n");
    QElapsedTimer t;
    t.start();
    // The window can react only while this thread handles events, so the wait pumps them in slices
    // of up to 20 ms and gives up after 5 seconds.
    while (!(main.isVisible() && !main.isMinimized()) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.isMinimized());
    // Main is one shared instance, so it is left hidden for whatever runs next.
    main.hide();
}
