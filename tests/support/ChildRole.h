#pragma once
// Parts of a test that must run in a process of their own. The test binary,
// started again with VERZALEN_TEST_CHILD=<role> in its environment, runs
// that role instead of its tests and ends with the role's result; the roles
// are no tests, so neither the test list nor ctest shows them.
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace testenv {

using ChildRole = int (*)();

inline constexpr const char* kChildRoleVariable = "VERZALEN_TEST_CHILD";

// Registers a role under its name (see TEST_CHILD_ROLE); true, so that the
// result can initialise a static.
bool registerChildRole(const char* name, ChildRole role);
// Runs the named role in this process: its result, 1 when it reported a
// failure through the gtest macros, 2 for a role nobody registered.
int runChildRole(const QString& name);

// Starts this test binary as the given role, with the child environment of
// the tests and the given variables; output and errors come merged.
void startChild(QProcess& process, const QString& role,
                std::initializer_list<QPair<QString, QString>> variables = {});
void startChild(QProcess& process, const QString& role, const QList<QPair<QString, QString>>& variables);

// Waits for a started child: one that does not end with 0 in time fails the
// test, named by `what`, with its output. True when it passed.
bool childPassed(QProcess& child, const std::function<std::string()>& what);
// Runs the role in a child and waits for it, as childPassed.
void expectChildPasses(const QString& role, std::initializer_list<QPair<QString, QString>> variables = {});

// Runs a fixture in a child role as a test runs: SetUp, the fixture's
// TestBody (declared public) and TearDown; failures go into the role's result.
template <class Fixture> int runFixture() {
    struct Run : Fixture {
        void run() {
            this->SetUp();
            if (!::testing::Test::HasFatalFailure()) this->TestBody();
            this->TearDown();
        }
    };
    Run().run();
    return 0;
}

} // namespace testenv

// Defines a role: TEST_CHILD_ROLE(Name) { ...; return 0; }
#define TEST_CHILD_ROLE(name)                                                                                \
    static int name##ChildRole();                                                                            \
    [[maybe_unused]] static const bool name##ChildRoleRegistered =                                           \
        ::testenv::registerChildRole(#name, &name##ChildRole);                                               \
    static int name##ChildRole()
