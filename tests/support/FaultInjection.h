#pragma once
// File calls that fail on purpose, for tests that must prove a writer keeps
// the old file or the new one whatever fails, also as root. The injector
// (FaultInject.cpp, a library preloaded into a child process) makes the k-th
// write, fsync, rename, close or open for writing below a folder fail; a
// countdown runs a child role once for every k until no call fails any more.
// tests/support/README.md shows a whole test.
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace faults {

struct Plan {
    // Which calls count: write, fsync, rename, close, open (for writing),
    // read (an open for reading), or all (the first five).
    QString calls = QStringLiteral("all");
    // ENOSPC, EIO, EACCES, EROFS, EDQUOT or EFBIG.
    QString error = QStringLiteral("EIO");
    // How many counted calls fail from the k-th on; 0: every one from there.
    int times = 1;
};

// Starts this test binary as the child role with the injector preloaded: the
// k-th counted call below `folder` fails. The role counts only between
// faults::Armed's start and end; its output and errors come merged.
void startChild(QProcess& process, const QString& role, const QString& folder, const Plan& plan, int k,
                const QString& log, std::initializer_list<QPair<QString, QString>> variables = {});

// Runs the role once in a fresh folder (faults::folder() in the child) with
// the k-th counted call failing. A role that ends with another code than 0
// fails the test, with the calls that failed and the role's output. Returns
// the calls that failed, one a line ("<n> <call> <path> failed"): "" when the
// role made fewer than k counted calls.
QString run(const QString& role, const Plan& plan, int k = 1, bool* passed = nullptr);

// Runs the role for k = 1, 2, … until a run in which no counted call failed
// or one that failed its checks. Returns the number of runs in which a call
// failed; a plan under which not even the first call fails fails the test.
int countdown(const QString& role, const Plan& plan, int limit = 300);

// The environment of a program (the real executable) with the injector
// preloaded: from its start on, the k-th counted call below `folder` fails;
// `log` (outside the folder) gets one line per counted call.
QStringList programEnvironment(const QStringList& environment, const QString& folder, const Plan& plan, int k,
                               const QString& log);
// The lines of such a log whose call failed ("<n> <call> <path> failed").
QString failedCallsIn(const QString& log);

// In the child: the folder the faults are made in, and whether they go on
// once they began (Plan::times 0).
QString folder();
bool persistent();

// In the child: counts (and fails) calls while it lives. Outside a child
// started with the injector it fails the test.
class Armed {
public:
    Armed();
    ~Armed();
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    // Stops counting before the end of the scope.
    void end();

private:
    bool m_on = false;
};

} // namespace faults
