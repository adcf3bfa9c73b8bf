#pragma once
// Debug.txt in the data folder while debug mode is on; "clr" starts a fresh log.
// One line per call: date, time, tick, the text, the time since the previous
// line. Nothing is written in a read-only run. Passwords never reach the file:
// the value of anything like "Passwort=", "Password=" or "pwd=" becomes "***".
#include <QString>

#include <functional>

void DebugLog(const QString& text);
// Makes each step that the step runner's quiet variant skips one line of the
// log: the procedure's context, the step, the error number and its text.
// installErrorShow() calls it.
void installQuietSkipLog();
bool DebugModeOn();
// A message (with "~" for its line breaks) that nobody is there to answer:
// one line in the debug log and on the error output, where whoever started
// the run reads it afterwards; without `logged` on the error output only.
// It counts as a failure of the run (RunFailureNote, RunState.h).
void UnattendedMessage(const QString& text, bool logged = true);
void DebugModeSet(bool on);

// 0 not yet decided (the first DebugLog reads DebugMode of [Allgemein]),
// 1 or more on, -1 off.
int DebugLogMode();
// The text as it goes into the log: passwords masked.
QString DebugLogMask(const QString& text);
// Tests: the mode back to undecided, the previous tick forgotten, and the
// system's millisecond tick count taken from `ticks` (empty: the system's).
void DebugLogReset(std::function<qint64()> ticks = {});
