#pragma once
// Each test binary runs with its own XDG folders and temp folder; each test
// can ask for a fresh folder of its own. Tests never touch the real home.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testenv {

// A new empty folder, removed with the binary's temp root.
QString freshDir(const QString& hint = QStringLiteral("t"));
QString fixturesDir();
QString fixture(const QString& relativePath);
// The executable under test.
QString programPath();
// Environment for a child process of the program: offscreen, the binary's
// XDG folders (or the given ones).
QProcessEnvironment childProcessEnvironment(const QString& configHome = {}, const QString& dataHome = {});
QStringList childEnvironment(const QString& configHome = {}, const QString& dataHome = {});

} // namespace testenv

// Base fixture: fresh dialogs script, fresh folder, clocks restored.
class VerzalenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString dir() const { return m_dir; }

private:
    QString m_dir;
};
