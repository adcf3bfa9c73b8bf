/*
 * Fills the pick dialog's list, shows the dialog modally and returns the current row's text.
 */
#include "services/CatalogChoice.h"

#include "platform/Modal.h"
#include "services/Auswahl.h"

std::optional<QString> CatalogChoiceDialog(const QStringList& entries) {
    Auswahl& dialog = auswahl();
    ListControl& liste = dialog.Liste();
    liste.Clear();
    for (const QString& entry : entries)
        liste.AddItem(entry);
    // The dialog fits itself to the entries once it shows.
    dialog.TimerSize.start();
    showModal(&dialog);
    // Read before Clear() empties the list; a negative index means nothing was picked.
    const int chosen = liste.ListIndex();
    std::optional<QString> picked;
    if (chosen >= 0) picked = liste.List(chosen);
    liste.Clear();
    return picked;
}
