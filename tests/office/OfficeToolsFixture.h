#pragma once
// The office's tests run on the stand-in window with a back-office folder of
// their own (VertriebOrdner) below the test folder.
#include "../records/Records2Fixture.h"

#include "env/ini/Ini.h"
#include "office/BestellCode.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

class OfficeToolsTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        backOffice = dir() + QStringLiteral("/Vertrieb");
        QDir().mkpath(backOffice + QStringLiteral("/Post/eMail-Ausgang/AutoCyclus"));
        QDir().mkpath(backOffice + QStringLiteral("/Logbuch"));
        QDir().mkpath(backOffice + QStringLiteral("/Statistik"));
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), backOffice);
    }
    void TearDown() override {
        QCoreApplication::removePostedEvents(main->widget());
        LastKeyAscii = 0;
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), QString());
        BestellCodeUnload();
        Records2Test::TearDown();
    }
    // The records of an address file (its title line dropped), current: none.
    void loadFile(const QString& path) {
        QStringList lines = textfile::readLines(path);
        if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral(".."))) lines.removeFirst();
        main->Liste().setItems(lines);
    }
    // An Escape that waits in the event queue.
    void escapePending() {
        QCoreApplication::postEvent(main->widget(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    // A shell script that writes each of its arguments on a line of `record`.
    QString recordingScript(const QString& name, const QString& record, const QString& extra = {}) {
        const QString path = dir() + u'/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(("#!/bin/sh\n" + extra.toUtf8() + "\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() +
                 ".part'\nmv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n"));
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QString backOffice;
};
