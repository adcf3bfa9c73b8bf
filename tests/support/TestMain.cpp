// Shared main of every test binary: an offscreen QApplication, XDG and temp
// folders of its own, the scripted dialogs. Started as a child role, it runs
// that role instead of the tests.
#include "ChildRole.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "platform/Application.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
ScriptedDialogs* g_dialogs = nullptr;
}

ScriptedDialogs& scriptedDialogs() {
    return *g_dialogs;
}

namespace testenv {
QTemporaryDir& root() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/verzalen-test-XXXXXX"));
    return dir;
}
} // namespace testenv

int main(int argc, char** argv) {
    // Before anything reads the environment.
    const QString base = testenv::root().path();
    for (const char* sub : {"config", "data", "tmp", "cache"})
        QDir().mkpath(base + u'/' + QLatin1String(sub));
    setenv("XDG_CONFIG_HOME", qPrintable(base + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(base + QStringLiteral("/data")), 1);
    setenv("XDG_CACHE_HOME", qPrintable(base + QStringLiteral("/cache")), 1);
    setenv("TMPDIR", qPrintable(base + QStringLiteral("/tmp")), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The program's own application object, which counts nested events.
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verzalen"));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    g_dialogs = dialogs.get();
    setDialogs(std::move(dialogs));

    ::testing::InitGoogleTest(&argc, argv);
    const QString role = qEnvironmentVariable(testenv::kChildRoleVariable);
    if (!role.isEmpty()) {
        // What the role starts in turn is no child role.
        qunsetenv(testenv::kChildRoleVariable);
        return testenv::runChildRole(role);
    }
    return RUN_ALL_TESTS();
}
