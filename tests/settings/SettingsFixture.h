#pragma once
// The settings tests run on the stand-in window with a fresh family INI, a
// fresh program INI in the data folder and the password file store.
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "mail/MailPasswords.h"
#include "platform/Modal.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordsState.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QFile>

#include <memory>

class SettingsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        m_savedData = folders().DataFolder;
        folders().DataFolder = dir();
        m_window = std::make_unique<AddressWindowStandIn>();
        main = m_window.get();
        addressWindowSet(main);
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Adressen.dat");
        ReadOnlyMode = 0;
        QFile::remove(familyIni());
        QFile::remove(MailPasswordFilePath());
        inifile::cacheDrop();
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Anna Tester"));
    }
    void TearDown() override {
        setModalHandler({});
        addressWindowSet(nullptr);
        m_window.reset();
        folders().DataFolder = m_savedData;
        QFile::remove(familyIni());
        QFile::remove(MailPasswordFilePath());
        inifile::cacheDrop();
        VerzalenTest::TearDown();
    }
    static QString familyIni() { return ConfigFolder() + QStringLiteral("/Korvin.ini"); }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString readP(const QString& key) { return IniRead({}, {}, key, QStringLiteral("<fehlt>")); }

    AddressWindowStandIn* main = nullptr;

private:
    std::unique_ptr<AddressWindowStandIn> m_window;
    QString m_savedData;
};
