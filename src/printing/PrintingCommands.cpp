#include "printing/PrintingCommands.h"

#include "printing/Listendruck.h"
#include "printing/Umschlag.h"
#include "records/WindowMenu.h"

void PrintingCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("PulListe"), [](int) { PulListe_Click(); });
    menu.setHandler(QStringLiteral("mnuPrnPersBogen"), [](int) { mnuPrnPersBogen_Click(); });
    menu.setHandler(QStringLiteral("mnuPrnVisitenkarte"), [](int) { mnuPrnVisitenkarte_Click(); });
    menu.setHandler(QStringLiteral("PulBriefumschlag"), [](int) { PulBriefumschlag_Click(); });
    menu.setHandler(QStringLiteral("PulDruckEinrichten"), [](int) { PulDruckEinrichten_Click(); });
    menu.setHandler(QStringLiteral("mnuPrnUmschlagsfenster"), [](int) { mnuPrnUmschlagsfenster_Click(); });
}
