#pragma once
#include "env/RunState.h"

#include <QString>

#include <functional>
// The two ways out of the program: "Speichern und Be&enden" (F12) carries out
// the end-of-work jobs of the open file and then ends; "Bee&nden" ends
// without saving. Both are Main's PulEnde_Click and PulAbbruch_Click.

// The save-and-end command. When the address file cannot be saved, an
// attended end asks whether to end without saving (default No); an
// unattended one (the idle time-out) does not end. Returns only when the
// program goes on.
void ProgramEndSaving(bool unattended);
// The menu commands "Speichern und Beenden" and "Beenden" (without saving).
void PulEnde_Click();
// What the end runs for the transfer files, and how it expands the name of
// the end-of-day copy (setting "DateiDS"); installed at start.
void ProgramEndTransferFilesSet(std::function<void()> write);
void ProgramEndBackupNameSet(std::function<QString(const QString& setting)> expand);
void PulAbbruch_Click();
// The menu's "Beenden": with unsaved changes it asks first ("Änderungen
// verwerfen?"); No goes back to the window. Without any it ends at once.
void PulAbbruchAsking_Click();
// True while one of the two commands runs (a question of the save-and-end
// may be open) or the program closes its windows: a second end must not
// start then. Either command called meanwhile returns at once.
bool ProgramEndRunning();

// While one lives, the save-and-end command runs unattended (the idle
// time-out: nobody is there to answer a question).
class UnattendedEnd {
public:
    UnattendedEnd();
    ~UnattendedEnd();
    UnattendedEnd(const UnattendedEnd&) = delete;
    UnattendedEnd& operator=(const UnattendedEnd&) = delete;
    static bool active();

private:
    // A setting that cannot be stored meanwhile is logged, not asked about.
    EndingAlone m_alone;
};
