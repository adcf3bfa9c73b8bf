#pragma once
// Every folder of the run beneath the test's own folder, the clock at a
// moment of the test's choosing and the INI files written as bytes.
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniPaths.h"
#include "platform/Clock.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "templates/Variables.h"

#include <QDateTime>
#include <QDir>

class VariablesTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        inifile::cacheDrop();
        IniResolveForget();
    }
    QString familyIni() const { return ConfigFolder() + QStringLiteral("/Korvin.ini"); }
    void writeFamilyIni(const QByteArray& bytes) { writeBytes(familyIni(), bytes); }
    static void at(const QDateTime& moment) {
        setClock([moment] { return moment; });
    }
    static QDateTime moment(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    }
    static QString expand(const char* text) { return VariablesExpand(QString::fromUtf8(text)); }

private:
    FolderRedirect m_folders;
};
