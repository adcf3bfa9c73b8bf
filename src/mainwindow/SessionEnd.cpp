/*
 * Carries a request to end the session through to the program's end, one small step per attempt.
 * SessionEndRequest marks it as pending and tries at once; attempt takes a snapshot of the
 * situation, lets SessionEndNextStep choose, and starts a timer that tries again until the end can
 * run or is dropped. The pending flag and the timer are shared state, and finish resets both
 * together.
 */
#include "mainwindow/SessionEnd.h"

#include "env/ProgramEnd.h"
#include "mainwindow/Main.h"
#include "platform/Application.h"
#include "platform/SessionEnd.h"
#include "records/ProgramEndCommands.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace {

// How often a pending end looks again whether it may run.
constexpr int kRetryMs = 100;

bool g_pending = false;

void attempt();

QTimer& retryTimer() {
    static QTimer* timer = [] {
        // The timer belongs to the application object, which therefore must exist before the first
        // attempt.
        auto* t = new QTimer(QCoreApplication::instance());
        t->setInterval(kRetryMs);
        QObject::connect(t, &QTimer::timeout, [] { attempt(); });
        return t;
    }();
    return *timer;
}

SessionEndSituation situation() {
    SessionEndSituation s;
    s.endRunning = ProgramEndRunning();
    s.popupOpen = QApplication::activePopupWidget() != nullptr;
    s.modalOpen = QApplication::activeModalWidget() != nullptr;
    // A retry is itself run from a timer event, so a count of one is not yet taken as nested.
    s.nested = Application::eventsInHandling() > 1;
    s.windowLoaded = Main::exists() && Main::instance().Loaded();
    return s;
}

void closeModal(QWidget* modal) {
    // Closing may delete the dialog; the guarded pointer turns null then, and the lines below do
    // not touch it.
    QPointer<QWidget> form(modal);
    form->close();
    // A message box without an Escape answer refuses its close box.
    if (form && form->isVisible())
        if (auto* dialog = qobject_cast<QDialog*>(form.data())) dialog->reject();
}

void finish() {
    g_pending = false;
    retryTimer().stop();
}

void attempt() {
    if (!g_pending) return finish();
    switch (SessionEndNextStep(situation())) {
    case SessionEndStep::Drop:
        return finish();
    case SessionEndStep::ClosePopup:
        QApplication::activePopupWidget()->close();
        break;
    case SessionEndStep::CloseModal:
        closeModal(QApplication::activeModalWidget());
        break;
    case SessionEndStep::Wait:
        break;
    case SessionEndStep::EndAtOnce:
        finish();
        ProgramEnd();
    case SessionEndStep::CloseWindow: {
        // Cleared before the window is asked, because that call can return. A later request then
        // starts afresh instead of being ignored as already pending.
        finish();
        // Comes back only when the save failed and the user keeps working.
        int cancel = 0;
        Main::instance().Form_QueryUnload(cancel, Main::vbAppWindows);
        return;
    }
    }
    if (!retryTimer().isActive()) retryTimer().start();
}

} // namespace

// The order of the tests matters: a menu opened from within a dialog is closed first, the dialog
// on the next attempt, and only with neither open does a running job or the window count.
SessionEndStep SessionEndNextStep(const SessionEndSituation& s) {
    if (s.endRunning) return SessionEndStep::Drop;
    if (s.popupOpen) return SessionEndStep::ClosePopup;
    if (s.modalOpen) return SessionEndStep::CloseModal;
    if (s.nested) return SessionEndStep::Wait;
    return s.windowLoaded ? SessionEndStep::CloseWindow : SessionEndStep::EndAtOnce;
}

void SessionEndRequest() {
    if (g_pending) return;
    g_pending = true;
    attempt();
}

void SessionEndWatchInstall() {
    SessionEndWatch([] { SessionEndRequest(); });
}
