#include "AddressListUndo.h"

#include "RecordList.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"

#include <algorithm>
#include <cmath>

namespace {

const QChar kUnitSeparator = QChar(31);

// The items as the snapshot gives them back: the ring keeps them as if
// joined by the unit separator and cut there again, so an empty item is
// gone and one that holds the separator comes back as its pieces.
QStringList restored(const QStringList& snapshot) {
    const bool asTheyAre = std::none_of(snapshot.begin(), snapshot.end(), [](const QString& item) {
        return item.isEmpty() || item.contains(kUnitSeparator);
    });
    if (asTheyAre) return snapshot;
    QStringList items;
    for (const QString& item : snapshot)
        items += item.split(kUnitSeparator, Qt::SkipEmptyParts);
    return items;
}

bool undoEntryActive() {
    const WindowMenu* menu = addressWindow().menu();
    return menu && menu->exists(QStringLiteral("mnuUndo")) && menu->visible(QStringLiteral("mnuUndo")) &&
           menu->enabled(QStringLiteral("mnuUndo"));
}

} // namespace

UndoRing& undoRing() {
    static UndoRing ring;
    return ring;
}

void AddressListUndo(int mode) {
    if (!undoEntryActive()) return;
    AddressWindow& main = addressWindow();
    StatusPanel& status = main.StatusBar().panel(QStringLiteral("Status"));
    const QString remembered = status.text();
    status.setText(QStringLiteral("Rückgängig: ") + QString::number(mode));
    main.StatusBar().refresh();

    UndoRing& ring = undoRing();
    RecordList& liste = main.Liste();
    switch (mode) {
    case -1:
        ring.UndoSlots.fill(QStringList());
        ring.UndoPosition = -1;
        break;
    case 0: {
        ring.UndoPosition = ring.UndoPosition + 1 > 9 ? 0 : ring.UndoPosition + 1;
        ring.UndoSlots[ring.UndoPosition] = liste.items();
        ring.UndoListIndexes[ring.UndoPosition] = float(liste.ListIndex());
        break;
    }
    case 1:
        if (ring.UndoPosition >= 0 && ring.UndoPosition <= 9 &&
            !ring.UndoSlots[ring.UndoPosition].isEmpty()) {
            liste.setItems(restored(ring.UndoSlots[ring.UndoPosition]));
            const int index = int(std::lround(ring.UndoListIndexes[ring.UndoPosition]));
            liste.setListIndex(qBound(-1, index, liste.ListCount() - 1));
            ring.UndoSlots[ring.UndoPosition].clear();
            ring.UndoPosition = ring.UndoPosition - 1 < 0 ? 9 : ring.UndoPosition - 1;
        } else {
            MsgBox(QStringLiteral("Kein Undo mehr möglich."), vbExclamation | vbOKOnly,
                   QStringLiteral("Änderungen rückgängig"));
            AddressListUndo(0);
        }
        break;
    default:
        break;
    }

    status.setText(remembered);
    main.StatusBar().refresh();
}

void mnuUndo_Click() {
    AddressListUndo(1);
}
