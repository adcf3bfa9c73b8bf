#pragma once
// The system asks the program to end: SIGTERM (logout, shutdown, kill),
// SIGHUP (the terminal it was started from closed), SIGINT (Ctrl+C there),
// or the desktop session manager's request to commit the data before the
// session ends. Left alone, each signal ends the process at once and loses
// what is not saved.
#include <functional>

// From now on each such request runs `requested` on the user-interface
// thread, from the event loop; several signals that arrive together count as
// one request. The signal handler itself only writes a byte into a pipe.
// A signal that the starting process set to be ignored (nohup) stays ignored.
void SessionEndWatch(std::function<void()> requested);
