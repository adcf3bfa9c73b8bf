#pragma once
// A setting that could not be stored is told once per run: the first INI file
// whose write failed is named in one message, in German; every failure goes
// to the debug log and counts as a failure of the run. The message is told
// as every write that did not take (FileWriteFailure.h): the box comes once
// the program is back in its event loop; where nobody answers a box
// (RunAttendanceNow, RunState.h) it goes to the debug log and the error
// output instead. A write into a missing folder is no failure here: the INI
// layer's callers rely on such a write failing quietly.
#include <QString>

// Called by the INI layer when a write of `path` did not take effect. By
// value: the layer's resolved names change with the next read, which the
// telling itself makes.
void IniWriteFailed(QString path, QString section, QString key);
// Whether the run's message has been given.
bool IniWriteFailureTold();
// Tests: the next failure is told again; a box not yet shown never comes.
void IniWriteFailureReset();

// While one lives, failing writes are not told: for a caller that reads its
// write back and decides itself what a failure means (the write test of the
// read-only check).
class IniWriteChecked {
public:
    IniWriteChecked();
    ~IniWriteChecked();
    IniWriteChecked(const IniWriteChecked&) = delete;
    IniWriteChecked& operator=(const IniWriteChecked&) = delete;
};
