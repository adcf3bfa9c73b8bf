#pragma once
// The records' stand-in window with a fresh address file, a fixed clock, a
// known address index, and the desktop's opener recording instead of opening.
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "records/RecordLine.h"
#include "records/Records2Fixture.h"
#include "support/FolderRedirect.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

#include <initializer_list>
#include <utility>

class ExchangeTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        // A family INI of the test's own: the dialogs' saved settings stay in it.
        const QString config = dir() + QStringLiteral("/config");
        QDir().mkpath(config);
        m_folders.config(config);
        // 09:00 at UTC+2: the vCard's revision says 07:00Z.
        setClock([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0), Qt::OffsetFromUTC, 7200); });
        IniWrite(QString(), QString(), QStringLiteral("AdressIndex"), QStringLiteral("40"));
        IniWrite(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex"),
                 QStringLiteral("40"));
        opened.clear();
        shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override {
        shell::setOpener({});
        setClock({});
        Records2Test::TearDown();
    }
    // The field boxes of the current address.
    void boxes(std::initializer_list<std::pair<int, QString>> fields) {
        for (int i = 0; i < FieldCount; ++i)
            main->Feld(i).setText(QString());
        for (const auto& [n, v] : fields)
            main->Feld(n).setText(v);
    }
    // Runs the independent reader or writer (python3-vobject).
    static QString vobject(const QString& mode, const QString& file) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(VERZALEN_TESTS_DIR "/exchange/vcard_vobject.py"), mode, file});
        p.waitForFinished(30000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    QStringList opened;

private:
    FolderRedirect m_folders;
};
