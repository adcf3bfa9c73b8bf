#include "banking/BankingCommands.h"

#include "banking/BankCodeConversion.h"
#include "banking/TransferForm.h"
#include "records/WindowMenu.h"

void BankingCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuVertriebKonvertKontenprüf"),
                    [](int) { mnuVertriebKonvertKontenprüf_Click(); });
    menu.setHandler(QStringLiteral("mnuPrnÜberweisung"), [](int) { mnuPrnÜberweisung_Click(); });
}
