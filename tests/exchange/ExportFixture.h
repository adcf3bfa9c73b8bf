#pragma once
// The exports on a data folder and configuration folder of their own: the
// field captions as the window shows them by default, records in the open
// file's list, a fixed clock, and every dialog scripted.
#include "../records/DataFolderFixture.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "templates/AddressPlaceholders.h"

#include <QDateTime>
#include <QLabel>
#include <QStringList>

// A record line of first name (field 2), surname (field 1) and more fields.
inline QString person(const QString& first, const QString& last,
                      std::initializer_list<std::pair<int, QString>> more = {}) {
    QStringList f(36);
    f[2] = first;
    f[1] = last;
    for (const auto& [n, v] : more)
        f[n] = v;
    return recordlines::fromFields(f);
}

class ExportTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        testFolders.config(dir());
        ReadOnlyMode = 0;
        inifile::cacheDrop();
        const QStringList captions = PlaceholderCaptions();
        for (int i = 0; i < 36; ++i)
            addressWindow().Bezeichnung1(i).setText(captions.value(i));
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9)); });
        Randomize(7);
    }
    void TearDown() override {
        addressWindow().Liste().Clear();
        setClock({});
        DataFolderTest::TearDown();
    }

    // Records as the open file's list, the first current; `marked` rows selected.
    void records(const QStringList& lines, const QList<int>& marked = {}) {
        RecordList& list = addressWindow().Liste();
        list.Clear();
        for (const QString& l : lines)
            list.AddItem(l);
        list.setListIndex(lines.isEmpty() ? -1 : 0);
        for (int i : marked)
            list.setSelected(i, true);
    }
    ScriptedDialogs& dialogsScript() { return scriptedDialogs(); }
};
