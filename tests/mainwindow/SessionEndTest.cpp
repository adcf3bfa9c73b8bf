// The end of the session reaches the main window's close only between two
// user actions: a dialog that is open is closed as its close box does and the
// command that opened it finishes first; a job that lets events run is not
// cut short.
#include "mainwindow/SessionEnd.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainHooks.h"
#include "platform/QtDialogs.h"
#include "platform/VbRuntime.h"
#include "records/RecordsState.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class SessionEnd : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        MainHooksReset();
        mainHooks().programEnd = [this](bool save) {
            steps << (save ? QStringLiteral("save+end") : QStringLiteral("end"));
            loop.quit();
        };
        Main::instance().Show();
        ReadOnlyMode = 0;
    }
    void TearDown() override {
        Main::instance().hide();
        MainHooksReset();
        VerzalenTest::TearDown();
    }
    // Runs `command` as the main loop runs a handler, until the end came.
    void runFromTheMainLoop(const std::function<void()>& command) {
        QTimer::singleShot(0, command);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QStringList steps;
    QEventLoop loop;
};

} // namespace

TEST_F(SessionEnd, AQuestionOpenAtTheRequestIsAnsweredAsEscapeAndTheEndComesAfterItsCommand) {
    runFromTheMainLoop([this] {
        // The request arrives while the question waits for an answer.
        QTimer::singleShot(0, [] { SessionEndRequest(); });
        QtDialogs real;
        const int answer = real.msgBox(QStringLiteral("Adresse löschen?"), vbYesNo + vbQuestion, {});
        steps << (answer == vbNo ? QStringLiteral("answered No") : QStringLiteral("answered %1").arg(answer));
    });
    EXPECT_EQ(steps, (QStringList{"answered No", "save+end"}));
}

TEST_F(SessionEnd, AJobThatLetsEventsRunFinishesBeforeTheEnd) {
    runFromTheMainLoop([this] {
        QTimer::singleShot(0, [] { SessionEndRequest(); });
        // Longer than the end waits between two looks.
        QElapsedTimer job;
        job.start();
        while (job.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        steps << QStringLiteral("job done");
    });
    EXPECT_EQ(steps, (QStringList{"job done", "save+end"}));
}

TEST_F(SessionEnd, ARequestBetweenTwoActionsEndsAtOnceAndReadOnlyUseEndsWithoutSaving) {
    ReadOnlyMode = -1;
    runFromTheMainLoop([this] {
        SessionEndRequest();
        steps << QStringLiteral("returned");
    });
    EXPECT_EQ(steps, (QStringList{"end", "returned"}));
}
