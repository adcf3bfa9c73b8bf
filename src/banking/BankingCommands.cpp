#include "banking/BankingCommands.h"

#include "banking/BankCodeConversion.h"
#include "records/WindowMenu.h"

void BankingCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuVertriebKonvertKontenprüf"),
                    [](int) { mnuVertriebKonvertKontenprüf_Click(); });
}
