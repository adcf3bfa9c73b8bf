/*
 * Turns a plan and a call number k into environment variables, starts a child role under the
 * preloaded injector and reads the injector's log back to learn which calls failed. A single run
 * pairs start with finish; countdown does the same for rising k, a few children at once, until a
 * run meets no failure. The child's side is Armed: the role starts with counting held, and only an
 * Armed object releases it. Log and environment are the only channels between the two processes.
 */
#include "FaultInjection.h"

#include "ChildRole.h"
#include "TestEnv.h"
#include "TestFiles.h"

#include <QThread>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace faults {

namespace {

const char* const kFolder = "VERZALEN_FAULT_FOLDER";
const char* const kTimes = "VERZALEN_FAULT_TIMES";

using Hold = void (*)(int);

// Looked up by name at run time because the symbol exists only where the injector is preloaded;
// elsewhere the result is null.
Hold holdFunction() {
    return reinterpret_cast<Hold>(dlsym(RTLD_DEFAULT, "verzalen_fault_hold"));
}

// The lines of the calls that failed.
QString failedCalls(const QByteArray& log) {
    QString failed;
    for (const QByteArray& line : log.split('\n'))
        if (line.endsWith(" failed")) failed += QString::fromUtf8(line) + u'\n';
    return failed;
}

// Keeps what is already set: "a" before "b" with ':' gives "a:b", and an empty existing value
// leaves no trailing separator.
QString prepended(const QString& value, const QString& existing, QChar separator) {
    return existing.isEmpty() ? value : value + separator + existing;
}

} // namespace

namespace {

// Sets no hold: startChild adds it for roles, while a program given these variables counts from
// its start.
QList<QPair<QString, QString>> injectorVariables(const QString& folder, const Plan& plan, int k,
                                                 const QString& log) {
    return {
        {QString::fromLatin1(kFolder), folder},
        {QStringLiteral("VERZALEN_FAULT_CALLS"), plan.calls},
        {QStringLiteral("VERZALEN_FAULT_ERRNO"), plan.error},
        {QString::fromLatin1(kTimes), QString::number(plan.times)},
        {QStringLiteral("VERZALEN_FAULT_AT"), QString::number(k)},
        {QStringLiteral("VERZALEN_FAULT_LOG"), log},
        {QStringLiteral("LD_PRELOAD"),
         prepended(QStringLiteral(VERZALEN_FAULT_LIBRARY), qEnvironmentVariable("LD_PRELOAD"), u':')},
        // A sanitizer build wants its runtime first; the injector only passes
        // calls on, so the order does not matter to it.
        {QStringLiteral("ASAN_OPTIONS"),
         prepended(QStringLiteral("verify_asan_link_order=0"), qEnvironmentVariable("ASAN_OPTIONS"), u':')},
    };
}

} // namespace

void startChild(QProcess& process, const QString& role, const QString& folder, const Plan& plan, int k,
                const QString& log, std::initializer_list<QPair<QString, QString>> variables) {
    QList<QPair<QString, QString>> all = injectorVariables(folder, plan, k, log);
    // The role counts from its faults::Armed on.
    all << QPair<QString, QString>{QStringLiteral("VERZALEN_FAULT_HOLD"), QStringLiteral("1")};
    for (const auto& v : variables)
        all << v;
    testenv::startChild(process, role, all);
}

namespace {

std::string described(const QString& role, const Plan& plan) {
    return role.toStdString() + " with " + plan.calls.toStdString() + " failing (" +
           plan.error.toStdString() + ", " +
           (plan.times == 0 ? std::string("from then on") : std::to_string(plan.times) + " time(s)") + ")";
}

} // namespace

namespace {

// A run under way. QProcess can be neither copied nor moved, so the pointer is what lets a vector
// hold these.
struct Started {
    int k = 0;
    QString log;
    std::unique_ptr<QProcess> child;
};

Started start(const QString& role, const Plan& plan, int k) {
    Started run{k, {}, std::make_unique<QProcess>()};
    // For a folder /t/faults the log is /t/faults.calls: same prefix, yet not below it, as the
    // injector wants a slash or the end right after the folder's name.
    const QString folder = testenv::freshDir(QStringLiteral("faults"));
    // The log stays outside the folder, where no call fails.
    run.log = folder + QStringLiteral(".calls");
    startChild(*run.child, role, folder, plan, k, run.log);
    return run;
}

// Waits for the child before reading the log for the result, so the log is complete by then. An
// empty result means that no counted call failed, whether or not the role passed.
QString finish(Started& run, const QString& role, const Plan& plan, bool* passed) {
    const bool ok = testenv::childPassed(*run.child, [&] {
        return described(role, plan) + ", call " + std::to_string(run.k) + ":\n" +
               failedCalls(readBytes(run.log)).toStdString();
    });
    if (passed) *passed = ok;
    return failedCalls(readBytes(run.log));
}

} // namespace

QString run(const QString& role, const Plan& plan, int k, bool* passed) {
    Started started = start(role, plan, k);
    return finish(started, role, plan, passed);
}

// With 6 counted calls, one failure each and batches of 4, runs 1 to 4 and 5 to 8 start; run 7 is
// the first without a failure, so the result is 6.
int countdown(const QString& role, const Plan& plan, int limit) {
    // Runs are independent of each other: a few at a time.
    const int batch = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    for (int first = 1; first <= limit; first += batch) {
        std::vector<Started> runs;
        for (int k = first; k < first + batch && k <= limit; ++k)
            runs.push_back(start(role, plan, k));
        // -1 means undecided, since 0 is a possible result.
        int done = -1;
        for (Started& r : runs) {
            bool passed = false;
            const QString failed = finish(r, role, plan, &passed);
            // Later runs of the batch are still waited for above, but the lowest deciding k sets
            // the result.
            if (done >= 0) continue;
            if (!passed) done = r.k - 1;
            if (passed && failed.isEmpty()) {
                // A plan that matches no call would let the test pass without proving anything.
                if (r.k == 1) ADD_FAILURE() << described(role, plan) << ": no call was counted";
                done = r.k - 1;
            }
        }
        if (done >= 0) return done;
    }
    ADD_FAILURE() << described(role, plan) << ": calls still fail after " << limit << " runs";
    return limit;
}

QStringList programEnvironment(const QStringList& environment, const QString& folder, const Plan& plan, int k,
                               const QString& log) {
    QStringList all = environment;
    for (const auto& variable : injectorVariables(folder, plan, k, log)) {
        // The '=' keeps a longer name with the same beginning from being removed; dropping the old
        // entry first leaves one value per name.
        const QString prefix = variable.first + u'=';
        all.erase(
            std::remove_if(all.begin(), all.end(), [&](const QString& v) { return v.startsWith(prefix); }),
            all.end());
        all << prefix + variable.second;
    }
    return all;
}

QString failedCallsIn(const QString& log) {
    return failedCalls(readBytes(log));
}

QString folder() {
    return qEnvironmentVariable(kFolder);
}

bool persistent() {
    return qEnvironmentVariable(kTimes) == QStringLiteral("0");
}

Armed::Armed() {
    const Hold hold = holdFunction();
    if (!hold) {
        ADD_FAILURE() << "the fault injector is not loaded into this process";
        return;
    }
    hold(0);
    m_on = true;
}

Armed::~Armed() {
    end();
}

// May be called repeatedly: m_on is set only once the injector was found, so the pointer is not
// null here. The count is not reset, so a later Armed goes on from it.
void Armed::end() {
    if (!m_on) return;
    holdFunction()(1);
    m_on = false;
}

} // namespace faults
