#pragma once
// A back office in a temp folder: the folder with "Post", "Statistik" and
// "Logbuch", the family INI pointing at it and a user name, the order form
// unloaded after each test.
#include "env/Ini.h"
#include "env/IniFile.h"
#include "office/BestellCode.h"
#include "platform/Clock.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>

class OfficeTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_office = dir() + QStringLiteral("/Vertrieb Büro");
        for (const char* sub : {"Post", "Statistik", "Logbuch"})
            QDir().mkpath(m_office + u'/' + QString::fromUtf8(sub));
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), m_office);
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        OrderAutomationLevel = 0;
    }
    void TearDown() override {
        BestellCodeUnload();
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), QString());
        inifile::cacheDrop();
        VerzalenTest::TearDown();
    }
    QString office() const { return m_office; }
    QString officeIni() const { return m_office + QStringLiteral("/Vertrieb.ini"); }
    static void fixDay(const QDateTime& at) {
        setClock([at] { return at; });
    }

private:
    QString m_office;
};
