// Restoring and storing the remembered list position of the open file.
#include "Ini.h"
#include "ListPosition.h"
#include "Main.h"
#include "MainHooks.h"
#include "records/RecordList.h"

#include <QSignalBlocker>

void ListPositionRestore() {
    RecordList& list = Main::instance().Liste();
    const QString key = ListPositionKey(mainHooks().userName(), DataFilePath);
    const int p =
        ListPositionClamp(IniRead(QString(), QString(), key, QStringLiteral("0")), list.ListCount());
    {
        // Every other mark goes; the one Click comes with the new current item.
        QSignalBlocker quiet(&list);
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i) && i != p) list.setSelected(i, false);
        if (p >= 0) list.setSelected(p, true);
    }
    list.setListIndex(p);
}

void ListPositionSave() {
    // Without an open file there is no place to remember (the open dialog of
    // the start-up runs before any file is open).
    if (ReadOnlyMode == -1 || DataFilePath.isEmpty()) return;
    IniWrite(QString(), QString(), ListPositionKey(mainHooks().userName(), DataFilePath),
             QString::number(Main::instance().Liste().ListIndex()));
}
