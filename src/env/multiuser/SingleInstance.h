#pragma once
// One running copy per user and data folder: the first copy listens on a
// local socket named after the data folder in the user's own temp folder; a
// second start reaches it there, brings its window to the front and ends.
#include <QString>

#include <functional>

// Returns when this is the only copy or `NoInstanceWatch` in [Allgemein] of
// NetWatch.ini is 1 (written as "0" when missing); otherwise the running copy
// is asked to come to the front and this run ends through ProgramEnd.
void InstanceWatch();

// The socket of this user and data folder.
QString instanceSocketPath(const QString& dataFolder);
// Listens for later starts (true when listening). A socket left by a copy
// that is gone is replaced; a live one is not.
bool instanceServerStart();
void instanceServerStop();
bool instanceServerRunning();
// Asks a running copy to come to the front; false when none answers.
bool instanceActivateRunning(const QString& dataFolder, int timeoutMs = 2000);

// What the running copy does when a later start knocks (default: the main
// window is shown normal, raised and activated).
void setInstanceActivator(std::function<void()> activator);
// The default: bringing the main window back, which the window installs when
// it is made.
void setInstanceWindowActivator(std::function<void()> activator);
