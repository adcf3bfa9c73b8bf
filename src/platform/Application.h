#pragma once
// The program's application object. Besides what QApplication does, it
// counts how many events are being handled at this moment, one inside the
// other: work that may run only between two user actions (not inside a
// dialog's loop, not inside a job that lets pending events run) can tell.
#include <QApplication>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // 1 inside a handler that the main loop called, more inside a dialog's
    // loop or a job that lets events run; 0 outside any event, and always 0
    // when the application object is a plain QApplication.
    static int eventsInHandling();
};
