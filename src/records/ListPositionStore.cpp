// Restoring and storing the remembered list position of the open file.
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/ListPosition.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

void ListPositionRestore() {
    RecordList& list = addressWindow().Liste();
    const QString key = ListPositionKey(UserNameGet(), DataFilePath);
    const int p =
        ListPositionClamp(IniRead(QString(), QString(), key, QStringLiteral("0")), list.ListCount());
    AddressSelect(p, false);
}

void ListPositionSave() {
    // Without an open file there is no place to remember (the open dialog of
    // the start-up runs before any file is open).
    if (ReadOnlyMode == -1 || DataFilePath.isEmpty()) return;
    IniWrite(QString(), QString(), ListPositionKey(UserNameGet(), DataFilePath),
             QString::number(addressWindow().Liste().ListIndex()));
}
