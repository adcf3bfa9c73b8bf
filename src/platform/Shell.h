#pragma once
// Opening addresses and documents, and starting programs, without a shell.
#include <QString>
#include <QStringList>

namespace shell {

// http, https, mailto and tel links and local documents that are no programs;
// anything else gets a German message and false.
bool openUrl(const QString& url);
bool openDocument(const QString& path);
// Why openUrl/openDocument would refuse, "" when it would open.
QString refusalReason(const QString& urlOrPath);

struct RunResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QString output;
};
// Waits with the event loop running; timeoutMs < 0 waits for ever.
RunResult run(const QString& program, const QStringList& args, int timeoutMs = 30000,
              const QString& workingDir = {});
bool startDetached(const QString& program, const QStringList& args, const QString& workingDir = {});

// Splits a stored command template ("editor --line 3 \"%1\"") into arguments
// as a shell would (quotes, backslash escapes) and then puts each value in as
// one argument: placeholders never split or join arguments.
QStringList splitCommand(const QString& commandTemplate);
QStringList substitute(const QStringList& args, const QString& placeholder, const QString& value);

} // namespace shell

void DoEvents();
