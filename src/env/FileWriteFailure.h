#pragma once
// A write of a file that did not take, told in German, naming the file: in a
// box where someone answers, and where nobody does (RunAttendanceNow,
// RunState.h: a macro with AutoEnde=1, the idle end, makro=sammellast2dta)
// on the error output and in the debug log, so that whoever started the run
// reads it afterwards. Each failure counts as one of the run
// (RunFailureNote): a run that ends by itself with one ends with exit status 1.
#include <QString>

enum class FailureBox {
    // The command the user started answers with it now, every time.
    AtOnce,
    // Once the program is back in its event loop, once per file and run: a
    // write comes from anywhere (the start, a paint, the program end), and a
    // box's own loop must not run the rest of that on. The program end lets
    // pending events run, so the box comes there too.
    Later,
};

// `text` names the file (with "~" for its line breaks, as MsgTextFormat
// takes it); `title` is the box's. Where nobody answers, each file is told
// once per run, whatever `box` says.
void FileWriteFailed(const QString& path, const QString& text, const QString& title, FailureBox box);
// Whether the file's failure has been told in this run.
bool FileWriteFailureTold(const QString& path);
// Tests: a new run: every file is told again, no failure counts, and a box
// not yet shown never comes.
void FileWriteFailuresReset();
