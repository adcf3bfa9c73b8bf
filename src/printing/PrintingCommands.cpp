#include "printing/PrintingCommands.h"

#include "printing/Umschlag.h"
#include "records/WindowMenu.h"

void PrintingCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("PulBriefumschlag"), [](int) { PulBriefumschlag_Click(); });
    menu.setHandler(QStringLiteral("mnuPrnUmschlagsfenster"), [](int) { mnuPrnUmschlagsfenster_Click(); });
}
