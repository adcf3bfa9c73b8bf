// Restoring and storing the remembered list position of the open file.
#include "env/Ini.h"
#include "mainwindow/ListPosition.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainHooks.h"
#include "records/AddressNavigation.h"
#include "records/RecordList.h"

void ListPositionRestore() {
    RecordList& list = Main::instance().Liste();
    const QString key = ListPositionKey(mainHooks().userName(), DataFilePath);
    const int p =
        ListPositionClamp(IniRead(QString(), QString(), key, QStringLiteral("0")), list.ListCount());
    AddressSelect(p, false);
}

void ListPositionSave() {
    // Without an open file there is no place to remember (the open dialog of
    // the start-up runs before any file is open).
    if (ReadOnlyMode == -1 || DataFilePath.isEmpty()) return;
    IniWrite(QString(), QString(), ListPositionKey(mainHooks().userName(), DataFilePath),
             QString::number(Main::instance().Liste().ListIndex()));
}
