#pragma once
// The newsletter dialog on the stand-in main window: the run's folders below
// the test's folder, a record list per test, sounds recorded.
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "mail/RecipientListBox.h"
#include "mail/expEMAIL.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/Sounds.h"
#include "platform/TextBox.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>

#include <memory>

class NewsletterTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        QDir().mkpath(DataFolder());
        inifile::cacheDrop();
        m_window = std::make_unique<AddressWindowStandIn>();
        addressWindowSet(m_window.get());
        ReadOnlyMode = 0;
        auto recording = std::make_unique<RecordingSounds>();
        played = recording.get();
        setSounds(std::move(recording));
        NewsletterPauseSeconds = 0;
    }
    void TearDown() override {
        setSounds({});
        setModalHandler({});
        addressWindowSet(nullptr);
        m_window.reset();
        NewsletterPauseSeconds = 1;
        VerzalenTest::TearDown();
    }
    RecordList& mainList() { return m_window->Liste(); }
    // `count` records "Name<i>" with the address "name<i>@example.org".
    void recordsFill(int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << recordlines::make({{1, QString("Name%1").arg(i)},
                                        {2, QString("Vorname%1").arg(i)},
                                        {14, QString("name%1@example.org").arg(i)}});
        mainList().setItems(lines);
    }
    // The dialog after its start-up tick.
    std::unique_ptr<expEMAIL> opened() {
        auto form = std::make_unique<expEMAIL>();
        form->ZeitInit_Timer();
        return form;
    }
    static QList<int> checkedRows(const expEMAIL& form) {
        QList<int> rows;
        for (int i = 0; i < form.Liste->ListCount(); ++i)
            if (form.Liste->Selected(i)) rows << i;
        return rows;
    }
    static void writeWin1252(const QString& path, const QString& text) {
        writeBytes(path, cp1252::encode(text));
    }

    RecordingSounds* played = nullptr;

private:
    FolderRedirect m_folders;
    std::unique_ptr<AddressWindowStandIn> m_window;
};
