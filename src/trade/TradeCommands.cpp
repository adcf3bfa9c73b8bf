#include "trade/TradeCommands.h"

#include "records/WindowMenu.h"
#include "search/Selektion.h"

void mnuEbayUnerledigt_Click() {
    SelektionJobStart(QStringLiteral("101"));
}

void TradeCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuEbayUnerledigt"), [](int) { mnuEbayUnerledigt_Click(); });
}
