#include "common/Programs.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "platform/Keys.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr int kDayMs = 86400000;
constexpr int kShortestWaitMs = 1000;
constexpr int kPollMs = 20;

bool looksLikeUrl(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

// Children left running at a time-out are reaped once they end, so that none
// stays behind as a zombie.
std::vector<pid_t>& leftRunning() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapLeftRunning() {
    auto& pids = leftRunning();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

pid_t spawn(const QStringList& args) {
    std::vector<QByteArray> bytes;
    for (const QString& arg : args)
        bytes.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

} // namespace

void ShellOpen(const QString& pathOrUrl) {
    if (pathOrUrl.isEmpty()) return;
    WaitCursor hourglass;
    if (looksLikeUrl(pathOrUrl))
        shell::openUrl(pathOrUrl);
    else
        shell::openDocument(pathOrUrl);
}

ProgramRunResult ProgramRunWait(const QString& commandLine, int timeoutMs) {
    return ProgramRunWait(shell::splitCommand(commandLine), timeoutMs);
}

ProgramRunResult ProgramRunWait(const QStringList& args, int timeoutMs) {
    ProgramRunResult result;
    int wait = timeoutMs < 1 ? kDayMs : timeoutMs;
    if (wait < kShortestWaitMs) wait = kShortestWaitMs;
    reapLeftRunning();
    if (args.isEmpty()) return result;
    const pid_t pid = spawn(args);
    if (pid <= 0) return result;
    result.started = true;

    QElapsedTimer clock;
    clock.start();
    int status = 0;
    bool ended = false;
    const auto poll = [&] {
        if (::waitpid(pid, &status, WNOHANG) == pid) ended = true;
        return ended || clock.elapsed() >= wait;
    };
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            if (poll()) loop.quit();
        });
        timer.start(kPollMs);
        if (!poll()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        while (!poll())
            QThread::msleep(kPollMs);
    }
    if (!ended) {
        result.timedOut = true;
        leftRunning().push_back(pid);
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

namespace {

qint64 startIn(const QStringList& args, const QString& commandLine, const QString& workingFolder) {
    WaitCursor hourglass;
    QString folder = workingFolder;
    if (folder.isEmpty()) folder = PathPart(args.value(0), -1);
    StepRunner steps(QStringLiteral("Es ist ein Fehler beim Programmstart von~") + commandLine + u'~' +
                     workingFolder + QStringLiteral(" aufgetreten."));
    qint64 pid = 0;
    steps.step(1, [&] {
        if (args.isEmpty()) throw VbError(VbError::kFileNotFound, commandLine);
        const QString local = folder.isEmpty() ? QString() : LocalPath(folder);
        if (!local.isEmpty() && !QFileInfo(local).isDir()) throw VbError(VbError::kPathNotFound, folder);
        if (!QProcess::startDetached(args.first(), args.mid(1), local, &pid)) {
            pid = 0;
            throw VbError(VbError::kFileNotFound, args.first());
        }
    });
    return pid;
}

} // namespace

qint64 ProgramStart(const QString& commandLine, const QString& workingFolder, int windowStyle) {
    Q_UNUSED(windowStyle) // the desktop decides how a new window shows
    return startIn(shell::splitCommand(commandLine), commandLine, workingFolder);
}

qint64 ProgramStart(const QStringList& args, const QString& workingFolder) {
    return startIn(args, args.join(u' '), workingFolder);
}

namespace {

std::function<void(double)>& waitReplacement() {
    static std::function<void(double)> wait;
    return wait;
}

} // namespace

void setWaitSeconds(std::function<void(double seconds)> wait) {
    waitReplacement() = std::move(wait);
}

void WaitSeconds(double seconds) {
    if (seconds < 0) return;
    if (waitReplacement()) {
        waitReplacement()(seconds);
        return;
    }
    const qint64 start = TickCount();
    const qint64 wait = qint64(seconds * 1000);
    do {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QThread::msleep(100);
        QCoreApplication::processEvents();
    } while (TickCount() - start < wait);
}

QStringList CommandWithValues(const QString& commandTemplate, const QList<QPair<QString, QString>>& values) {
    QStringList args = shell::splitCommand(commandTemplate);
    for (QString& arg : args) {
        // One pass over the template's text: a value that holds a
        // placeholder's name is put in as it is, never replaced again.
        QString out;
        qsizetype i = 0;
        while (i < arg.size()) {
            bool replaced = false;
            for (const auto& [placeholder, value] : values) {
                if (placeholder.isEmpty() ||
                    !QStringView(arg).mid(i).startsWith(placeholder, Qt::CaseInsensitive))
                    continue;
                out += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
            if (!replaced) out += arg[i++];
        }
        arg = out;
    }
    return args;
}
