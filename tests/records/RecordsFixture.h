#pragma once
// A stand-in window with a fresh address file and program INI per test; the list
// click shows the record as the window's handler does; sounds and errors are
// recorded.
#include "env/Folders.h"
#include "platform/Codec.h"
#include "platform/Sounds.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "records/AddressFile.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QMetaObject>

#include <memory>
#include <vector>

struct ReportedError {
    int number;
    QString detail;
    QString context;
};

class RecordsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        // The records run on the stand-in: no main window is made here.
        m_window = std::make_unique<AddressWindowStandIn>();
        main = m_window.get();
        addressWindowSet(main);
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Adressen.dat");
        DataFileTitle.clear();
        ReadOnlyMode = 0;
        DataModified = 0;
        DataFileCutAtLimit = false;
        SelectionRunning = 0;
        main->Liste().Clear();
        main->ListeLast().Clear();
        main->LastShownIndex = 0;
        m_click = QObject::connect(&main->Liste(), &RecordList::Click, [] {
            if (!SelectionRunning) Satz_Zerlegen();
        });
        auto recording = std::make_unique<RecordingSounds>();
        played = recording.get();
        setSounds(std::move(recording));
        errors.clear();
        errorAnswer = 2;
        setErrorHandler([this](const VbError& e, const QString& context) {
            errors.push_back({e.number(), e.detail(), context});
            return errorAnswer;
        });
    }
    void TearDown() override {
        QObject::disconnect(m_click);
        addressWindowSet(nullptr);
        m_window.reset();
        setErrorHandler({});
        setSounds(std::make_unique<RecordingSounds>());
        VerzalenTest::TearDown();
    }

    // A file of lines, Windows-1252, CR LF.
    static void writeFile(const QString& path, const QStringList& lines) {
        QString text;
        for (const QString& l : lines)
            text += l + QStringLiteral("\r\n");
        writeBytes(path, cp1252::encode(text));
    }
    QString status() const { return main->StatusBar().panel(QStringLiteral("Status")).text(); }
    QString panel(const char* key) const { return main->StatusBar().panel(QString::fromLatin1(key)).text(); }

    AddressWindowStandIn* main = nullptr;
    RecordingSounds* played = nullptr;
    std::vector<ReportedError> errors;
    int errorAnswer = 2;

private:
    std::unique_ptr<AddressWindowStandIn> m_window;
    QMetaObject::Connection m_click;
};
