#include "office/OfficeCommands.h"

#include "office/OrderEntry.h"
#include "records/WindowMenu.h"

void OfficeCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuVAuftragErstellen"), [](int) { mnuVAuftragErstellen_Click(); });
    menu.setHandler(QStringLiteral("mnuVAuftragFormDrucken"), [](int) { mnuVAuftragFormDrucken_Click(); });
}
