#pragma once
// The end of the desktop session (logout, shutdown, kill, a closed
// terminal) closes the main window as the system: the program saves and
// ends as when the user closes the window, read-only use ends without
// saving, and the reservation of the address file is released.
//
// The end runs only between two user actions. A request that arrives while
// a dialog is open closes the dialog as its close box does (a question is
// answered as Escape answers it), so that the command that opened it
// finishes; one that arrives while a job lets events run waits for the job.
// The end never runs beneath either: it would save a list that the job or
// the command holds half done.

// What is to be done next about a pending request.
enum class SessionEndStep {
    Drop,        // an end already runs (its question may be open): no second one
    ClosePopup,  // a menu is open
    CloseModal,  // a dialog is open
    Wait,        // a job is running
    EndAtOnce,   // the main window has not started yet: nothing to save
    CloseWindow, // the window's close, as the session's end
};

struct SessionEndSituation {
    bool endRunning = false;
    bool popupOpen = false;
    bool modalOpen = false;
    bool nested = false; // inside the handling of another event
    bool windowLoaded = false;
};

SessionEndStep SessionEndNextStep(const SessionEndSituation& s);

// Watches for the end from now on; run once at start by the executable.
void SessionEndWatchInstall();
// One request, as the watch delivers it. Requests while one is pending or
// while an end runs start nothing more.
void SessionEndRequest();
