#pragma once
// Handing work to other programs: documents and links to the desktop, command
// lines started with or without waiting, the configurable file manager and
// text editor, and a wait that keeps the window alive.
//
// A command line is split into arguments as a shell would (quotes, no
// expansion) and started directly, never through a shell; a path put into a
// stored command template is always one argument.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Links (http, https, mailto) and documents go to the desktop through the
// platform shell; programs are refused there. An empty text does nothing.
void ShellOpen(const QString& pathOrUrl);

struct ProgramRunResult {
    bool started = false;
    bool timedOut = false; // the program still runs; it is left alone
    int exitCode = -1;     // -1 when it did not start, was killed or is still running
};
// Starts the command line and waits for its end with the event loop running
// (windows repaint; user input waits), at most timeoutMs (below 1: 24 hours,
// at least 1000 ms). A program still running at the time-out goes on running.
ProgramRunResult ProgramRunWait(const QString& commandLine, int timeoutMs);
// The same for arguments already split.
ProgramRunResult ProgramRunWait(const QStringList& args, int timeoutMs);

// Starts the command line in the working folder (empty: the folder of the
// command's first word) without waiting; the process id, 0 when it could not
// be started (then the error dialog has been shown).
qint64 ProgramStart(const QString& commandLine, const QString& workingFolder, int windowStyle);
qint64 ProgramStart(const QStringList& args, const QString& workingFolder);

// Waits while pending events run, in passes of 100 ms; negative: at once.
void WaitSeconds(double seconds);
// Tests whose run starts no program that the waits are for let pending
// events run once instead; an empty function restores the real wait.
void setWaitSeconds(std::function<void(double seconds)> wait);

// The command template with every placeholder (ignoring case) replaced inside
// its argument, split into arguments first. The values are put in in one
// pass: a value that holds a placeholder's name keeps it as text.
QStringList CommandWithValues(const QString& commandTemplate, const QList<QPair<QString, QString>>& values);
