#pragma once
// The printing windows on a data folder of their own, a recording printer as
// the one installed printer, the print dialog answered by the test, and the
// error dialog's contexts kept.
#include "../records/DataFolderFixture.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "printing/Umschlag.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/PrinterPresets.h"
#include "services/PrinterSet.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

// A printer whose n-th document cannot be begun, or ended (once: a repeat
// goes through).
class FailingBackend : public RecordingBackend {
public:
    enum class At { Begin, End };
    explicit FailingBackend(int failingDocument, At at = At::Begin) : m_failAt(failingDocument), m_at(at) {}
    void begin(const PageSetup& setup) override {
        if (m_at == At::Begin && ++m_count == m_failAt) throw VbError(482, QStringLiteral("Druckerfehler"));
        RecordingBackend::begin(setup);
    }
    void end() override {
        if (m_at == At::End && ++m_count == m_failAt) throw VbError(482, QStringLiteral("Druckerfehler"));
        RecordingBackend::end();
    }

private:
    int m_failAt;
    At m_at;
    int m_count = 0;
};

class PrintingTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Settings of one test never reach the next.
        testFolders.config(dir());
        ReadOnlyMode = 0;
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        setInstalledPrinters(QList<PrinterInfo>{
            {QStringLiteral("Testdrucker"), QStringLiteral("usb://test"), QStringLiteral("Test 1"), true}});
        printer().reset();
        printer().setBackend(rec);
        setModalHandler([this](QWidget* form) {
            if (auto* dialog = qobject_cast<PrinterSet*>(form)) {
                ++dialogsShown;
                dialog->TimerInit_Timer();
                if (onPrintDialog) onPrintDialog(*dialog);
                if (cancelPrint)
                    dialog->befAbbrechen_Click();
                else
                    dialog->befOk_Click();
                return 0;
            }
            if (onWindow) onWindow(form);
            return 0;
        });
        setErrorHandler([this](const VbError& e, const QString& context) {
            errors << context + QStringLiteral(" | ") + QString::number(e.number());
            return errorAnswer;
        });
    }
    void TearDown() override {
        UmschlagUnload();
        PrinterSetUnload();
        setModalHandler({});
        setErrorHandler({});
        setClock({});
        printer().reset();
        setInstalledPrinters(std::nullopt);
        addressWindow().Liste().Clear();
        ReadOnlyMode = 0;
        DataFolderTest::TearDown();
    }

    // Records as the open file's list, the first current.
    void records(const QStringList& lines) {
        RecordList& list = addressWindow().Liste();
        list.Clear();
        for (const QString& l : lines)
            list.AddItem(l);
        list.setListIndex(lines.isEmpty() ? -1 : 0);
    }
    QString logPath() const { return dir() + QStringLiteral("/Log_Umschlag.txt"); }
    // The margins the print dialog is left with, in mm.
    void margins(int xMm, int yMm) {
        onPrintDialog = [xMm, yMm](PrinterSet& d) {
            d.ComboRandX->setCurrentIndex(xMm);
            d.ComboRandY->setCurrentIndex(yMm);
        };
    }

    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    std::function<void(PrinterSet&)> onPrintDialog;
    std::function<void(QWidget*)> onWindow;
    bool cancelPrint = false;
    int dialogsShown = 0;
    QStringList errors;
    int errorAnswer = 2;
};
