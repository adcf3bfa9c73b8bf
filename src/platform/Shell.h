#pragma once
// Opening addresses and documents, and starting programs, without a shell.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace shell {

// http, https, ftp, mailto and tel links and local documents that are no programs;
// anything else gets a German message and false.
// openUrl takes links only. openDocument takes a path of an existing file or
// folder (folders open in the file manager); a stored Windows path is mapped
// first and found ignoring case. Programs are refused: a file with an execute
// bit, one that starts as a program does ("#!", ELF) or one named like a
// program (.exe, .sh, .desktop, ...).
bool openUrl(const QString& url);
bool openDocument(const QString& path);
// The desktop's print verb: PDF, PostScript, text and image files go to the
// spooler `lp`; office and RTF documents to LibreOffice ("soffice --headless
// -p") when it is installed, else they open for the user to print them; other
// kinds, a missing file or a missing spooler get a German message and false.
bool printDocument(const QString& path);
// Why openUrl/openDocument would refuse, "" when it would open.
QString refusalReason(const QString& urlOrPath);

// Whether `program` (a name looked up in PATH, or a path) can be started.
bool programInstalled(const QString& program);
// `failure` ("Die Datei konnte nicht geöffnet werden: ...") with the missing
// opener named, and its package when it is the desktop's own `xdg-open`.
QString openerMissingText(const QString& failure, const QString& program);
// The desktop's opener for links, documents and folders.
inline const QString kDesktopOpener = QStringLiteral("xdg-open");

// What hands a checked link or file to the desktop; QDesktopServices::openUrl
// unless a test records instead. An empty function restores the desktop.
using Opener = std::function<bool(const QUrl&)>;
void setOpener(Opener opener);

struct RunResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1; // -1 when the program did not start, crashed or was stopped
    QString output;    // standard output and error, merged, as UTF-8
};
// Waits with the event loop running; timeoutMs < 0 waits for ever. A program
// still running at the time-out is killed. User input waits until the program
// has ended, so that a click cannot start the same job again meanwhile.
RunResult run(const QString& program, const QStringList& args, int timeoutMs = 30000,
              const QString& workingDir = {});
bool startDetached(const QString& program, const QStringList& args, const QString& workingDir = {});

// Splits a stored command template ("editor --line 3 \"%1\"") into arguments
// as a shell would (quotes, backslash escapes) and then puts each value in as
// one argument: placeholders never split or join arguments.
// Only quoting is understood: blanks separate arguments, '...' keeps all
// literally, "..." keeps all but \" \\ \$ \` literally, \ outside quotes
// escapes the next character. Nothing is expanded ($, `, ~, *, ;, | stay
// text). An unclosed quote runs to the end.
QStringList splitCommand(const QString& commandTemplate);
// Replaces `placeholder` inside each argument; the number of arguments stays.
QStringList substitute(const QStringList& args, const QString& placeholder, const QString& value);

} // namespace shell

void DoEvents();
