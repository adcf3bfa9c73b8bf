#include "maintenance/QualityCommands.h"

#include "maintenance/AddressesRework.h"
#include "maintenance/DuplicatePhones.h"
#include "maintenance/DuplicateSearch.h"
#include "maintenance/IbanConversion.h"
#include "maintenance/Synchronisation.h"
#include "records/WindowMenu.h"
#include "search/Selektion.h"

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
    default:
        break;
    }
}

void MaintenanceCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuQuali"), mnuQuali_Click);
    menu.setHandler(QStringLiteral("mnuChkDoppeltes"), mnuChkDoppeltes_Click);
    menu.setHandler(QStringLiteral("mnuSynchronisation"), [](int) { mnuSynchronisation_Click(); });
}
