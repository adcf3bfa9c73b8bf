#pragma once
// The transfer form on a data folder of its own, with the recording printer
// and the print dialog answered by the test (the printing windows' fixture),
// a fixed clock and the form unloaded after each test.
#include "../printing/PrintingFixture.h"
#include "banking/TransferForm.h"
#include "env/ini/IniFile.h"
#include "platform/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

class TransferTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 5, 30)); });
        InvoiceTransferPending = 0;
    }
    void TearDown() override {
        FormPrnUeberweisungUnload();
        InvoiceTransferPending = 0;
        PrintingTest::TearDown();
    }
    // The form as its callers load it, its start-up tick run.
    FormPrnUeberweisung& form() {
        FormPrnUeberweisung& f = formPrnUeberweisung();
        f.TimerInit_Timer();
        return f;
    }
    void iniUser(const char* key, const QString& value) {
        IniWrite(QString(), QString(), QStringLiteral("User_Tester_") + QString::fromUtf8(key), value);
    }
};
