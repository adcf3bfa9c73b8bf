#include "ChildRole.h"

#include "TestEnv.h"

#include <QCoreApplication>
#include <QHash>

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>

namespace testenv {

namespace {

// Filled by static initialisers of the test files: built on first use.
QHash<QString, ChildRole>& roles() {
    static QHash<QString, ChildRole> table;
    return table;
}

} // namespace

bool registerChildRole(const char* name, ChildRole role) {
    roles().insert(QString::fromUtf8(name), role);
    return true;
}

int runChildRole(const QString& name) {
    const ChildRole role = roles().value(name);
    if (!role) {
        std::fprintf(stderr, "no child role %s in this test binary\n", qPrintable(name));
        return 2;
    }
    int result = 0;
    try {
        result = role();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child role %s threw: %s\n", qPrintable(name), e.what());
        return 3;
    } catch (...) {
        std::fprintf(stderr, "child role %s threw\n", qPrintable(name));
        return 3;
    }
    std::fflush(stdout);
    if (result == 0 && ::testing::UnitTest::GetInstance()->Failed()) return 1;
    return result;
}

void startChild(QProcess& process, const QString& role,
                std::initializer_list<QPair<QString, QString>> variables) {
    startChild(process, role, QList<QPair<QString, QString>>(variables));
}

void startChild(QProcess& process, const QString& role, const QList<QPair<QString, QString>>& variables) {
    QProcessEnvironment env = childProcessEnvironment();
    env.insert(QString::fromLatin1(kChildRoleVariable), role);
    for (const auto& [name, value] : variables)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {});
}

bool childPassed(QProcess& child, const std::function<std::string()>& what) {
    const bool finished = child.waitForFinished(60000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed)
        ADD_FAILURE() << what() << (finished ? "" : " (did not end in time)") << ", exit code "
                      << child.exitCode() << ":\n"
                      << child.readAll().toStdString();
    return passed;
}

void expectChildPasses(const QString& role, std::initializer_list<QPair<QString, QString>> variables) {
    QProcess child;
    startChild(child, role, variables);
    childPassed(child, [&] { return "child role " + role.toStdString(); });
}

} // namespace testenv
