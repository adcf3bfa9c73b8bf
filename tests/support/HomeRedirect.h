#pragma once
// A fresh configuration and data home for the folder set-up: the XDG homes
// point at folders of this test and the run's folders are forgotten, so that
// the next INI access sets them up afresh.
#include "env/CommandLine.h"
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

class ShellTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.homesUnder(dir());
    }
    QString configFolder() const { return dir() + "/config/Zadaziz-Ezovaduda"; }
    QString familyIni() const { return configFolder() + "/Korvin.ini"; }

private:
    FolderRedirect m_folders;
};
