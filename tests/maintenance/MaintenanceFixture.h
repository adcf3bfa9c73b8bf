#pragma once
// The records fixture for the whole-file jobs: a stand-in window whose list
// starts empty, plus Escape typed while a job runs.
#include "../records/Records2Fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

class MaintenanceTest : public Records2Test {
protected:
    void load(const QStringList& lines) { main->Liste().setItems(lines); }
    // An Escape that waits in the event queue: the job sees it the first time
    // it lets events run.
    void escapePending() {
        QCoreApplication::postEvent(main->widget(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    void TearDown() override {
        QCoreApplication::removePostedEvents(main->widget());
        LastKeyAscii = 0;
        Records2Test::TearDown();
    }
};
