/*
 * Ties menu entries to the maintenance jobs they start. MaintenanceCommandsRegister hands the
 * window menu a handler under each menu name; for the numbered entries of mnuQuali that handler is
 * mnuQuali_Click, which picks the job by the entry's index.
 */
#include "maintenance/QualityCommands.h"

#include "maintenance/AddressMerge.h"
#include "maintenance/AddressStatistics.h"
#include "maintenance/AddressesRework.h"
#include "maintenance/AddressesTidy.h"
#include "maintenance/CatalogTakeOver.h"
#include "maintenance/DataBackup.h"
#include "maintenance/DatabaseCompression.h"
#include "maintenance/DatenOrdner.h"
#include "maintenance/DuplicatePhones.h"
#include "maintenance/DuplicateSearch.h"
#include "maintenance/IbanConversion.h"
#include "maintenance/Synchronisation.h"
#include "records/WindowMenu.h"
#include "search/Selektion.h"

#include <utility>

void mnuQuali_Click(int index) {
    switch (index) {
    case 0:
        AddressesReindex();
        break;
    case 1:
        SelektionJobStart(QStringLiteral("201"));
        break;
    case 2:
        SelektionJobStart(QStringLiteral("202"));
        break;
    case 3:
        IbanConversionRun();
        break;
    case 4:
        AddressesTrim();
        break;
    case 5:
        Quali_DoppeltesFon();
        break;
    // An index without a case starts nothing, so an entry added to the menu needs its case here as
    // well.
    default:
        break;
    }
}

void MaintenanceCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuQuali"), mnuQuali_Click);
    menu.setHandler(QStringLiteral("mnuChkDoppeltes"), mnuChkDoppeltes_Click);
    menu.setHandler(QStringLiteral("mnuSynchronisation"), [](int) { mnuSynchronisation_Click(); });
    // These handlers take no index, while the menu passes one; the loop below wraps them. A
    // further command without an index needs only a row here.
    const std::pair<const char16_t*, void (*)()> plain[] = {
        {u"mnuUebernahmePlzOrt", mnuUebernahmePlzOrt_Click},
        {u"mnuUebernahmePlzVorwahl", mnuUebernahmePlzVorwahl_Click},
        {u"mnuUebernahmeVornAnrede", mnuUebernahmeVornAnrede_Click},
        {u"mnuUebernahmeEmail", mnuUebernahmeEmail_Click},
        {u"mnuVÜbernahmenAuto", mnuVÜbernahmenAuto_Click},
        {u"mnuStatistikPLZ", mnuStatistikPLZ_Click},
        {u"mnuStatistikGeschlecht", mnuStatistikGeschlecht_Click},
        {u"mnuVkompress", mnuVkompress_Click},
        {u"mnuZusammenfuehren", mnuZusammenfuehren_Click},
        {u"mnuVAufarbeitungBlanko", mnuVAufarbeitungBlanko_Click},
        {u"mnuVFillUp", mnuVFillUp_Click},
        {u"mnuDatenOrdner", mnuDatenOrdner_Click},
        {u"mnuDatensicherung", mnuDatensicherung_Click},
    };
    // `h` copies the function pointer: the table is a local and is gone by the time an entry is
    // clicked.
    for (const auto& [name, handler] : plain)
        menu.setHandler(QString::fromUtf16(name), [h = handler](int) { h(); });
}
