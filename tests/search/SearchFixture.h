#pragma once
// The search windows on the stand-in main window, with the run's folders
// below the test's folder and a record list filled per test.
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <memory>

class SearchTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        inifile::cacheDrop();
        m_window = std::make_unique<AddressWindowStandIn>();
        main = m_window.get();
        addressWindowSet(main);
        SelectionRunning = 0;
        PhotoLoadingOff = 0;
        ReadOnlyMode = 0;
        main->Liste().Clear();
    }
    void TearDown() override {
        setModalHandler({});
        setClock({});
        addressWindowSet(nullptr);
        m_window.reset();
        VerzalenTest::TearDown();
    }
    void fill(const QStringList& lines) { main->Liste().setItems(lines); }
    QList<int> marked() const {
        QList<int> m;
        for (int i = 0; i < main->Liste().ListCount(); ++i)
            if (main->Liste().Selected(i)) m << i;
        return m;
    }
    QString status() const { return main->StatusBar().panel(QStringLiteral("Status")).text(); }

    AddressWindowStandIn* main = nullptr;

private:
    FolderRedirect m_folders;
    std::unique_ptr<AddressWindowStandIn> m_window;
};
