#include "telephony/TelephonyCommands.h"

#include "records/WindowMenu.h"
#include "telephony/dialling/Telewahl.h"
#include "telephony/phone_exports/PhoneExportFormats.h"

void TelephonyCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("PulTeleWählen"), [](int) { PulTeleWählen_Click(); });
    for (const auto& format : phoneExportFormats()) {
        PhoneExportFormat* f = format.get();
        menu.setHandler(f->menuEntry(), [f](int) { f->run(); });
    }
}
