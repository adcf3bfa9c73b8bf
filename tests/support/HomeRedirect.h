#pragma once
// A fresh configuration and data home for the folder set-up.
#include "env/Folders.h"
#include "env/IniFile.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

// Points the XDG homes at folders of this test and forgets the run's folders,
// so that the next INI access sets them up afresh.
class ShellTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        setenv("XDG_CONFIG_HOME", QFile::encodeName(dir() + "/config").constData(), 1);
        setenv("XDG_DATA_HOME", QFile::encodeName(dir() + "/data").constData(), 1);
        FoldersReset();
        FoldersCommandLineSet({});
    }
    void TearDown() override {
        setenv("XDG_CONFIG_HOME", m_oldConfig.constData(), 1);
        setenv("XDG_DATA_HOME", m_oldData.constData(), 1);
        FoldersReset();
        VerzalenTest::TearDown();
    }
    QString configFolder() const { return dir() + "/config/Zadaziz-Ezovaduda"; }
    QString familyIni() const { return configFolder() + "/Korvin.ini"; }

private:
    QByteArray m_oldConfig, m_oldData;
};
