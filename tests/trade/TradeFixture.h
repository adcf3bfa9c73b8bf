#pragma once
// The trade commands on the records' stand-in window: a data folder holding
// the rules of tests/fixtures/trade, the clock at Wednesday 10.06.2026 09:00,
// the desktop's opener recording, the waits counted instead of waited, and
// the forms shown modally recorded.
#include "../exchange/ExchangeFixture.h"
#include "env/Folders.h"
#include "platform/Modal.h"
#include "support/TestFiles.h"
#include "templates/AddressTemplates.h"
#include "trade/TradeJobs.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

class TradeTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        urls.clear();
        shell::setOpener([this](const QUrl& url) {
            urls << url.toString(QUrl::FullyEncoded);
            return true;
        });
        waits.clear();
        TradeWaitSet([this](double s) { waits << s; });
        shown.clear();
        setModalHandler([this](QWidget* form) {
            shown << QString::fromLatin1(form->metaObject()->className()) + u' ' + AutoSheetMasks;
            return 0;
        });
        rulesInstall();
        QApplication::clipboard()->clear();
        scriptedDialogs().clear();
    }
    void TearDown() override {
        setModalHandler({});
        TradeWaitSet({});
        QApplication::clipboard()->clear();
        ExchangeTest::TearDown();
    }
    static QString fixture(const QString& name) { return QStringLiteral(VERZALEN_FIXTURES "/trade/") + name; }
    void rulesInstall() {
        QFile::remove(DataFolder() + QStringLiteral("/Import_Handel.ini"));
        QFile::copy(fixture(QStringLiteral("Import_Handel.ini")),
                    DataFolder() + QStringLiteral("/Import_Handel.ini"));
        QFile::setPermissions(DataFolder() + QStringLiteral("/Import_Handel.ini"),
                              QFile::ReadOwner | QFile::WriteOwner);
    }
    static void clipboard(const QString& text) { QApplication::clipboard()->setText(text); }
    // The record line of the current address.
    QString current() const {
        const RecordList& l = main->Liste();
        return l.ListIndex() >= 0 ? l.List(l.ListIndex()) : QString();
    }

    QStringList urls;
    QList<double> waits;
    QStringList shown;
};
