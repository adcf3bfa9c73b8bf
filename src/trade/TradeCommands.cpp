/*
 * Connects each trade menu entry, by its name, to the function that carries it out.
 */
#include "trade/TradeCommands.h"

#include "records/WindowMenu.h"
#include "trade/StarMoneyTransfer.h"
#include "trade/TradeImport.h"
#include "trade/TradeJobs.h"

void TradeCommandsRegister(WindowMenu& menu) {
    // Handlers receive the index of the menu entry, which these commands do not take, so the
    // wrapper drops it. mnuImpPrg_Click is registered directly because its index selects the kind
    // of import.
    const auto plain = [&menu](const QString& name, void (*command)()) {
        menu.setHandler(name, [command](int) { command(); });
    };
    menu.setHandler(QStringLiteral("mnuImpPrg"), mnuImpPrg_Click);
    plain(QStringLiteral("mnuJobEbayAnkauf"), mnuJobEbayAnkauf_Click);
    plain(QStringLiteral("mnuJobEbayVerkauf"), mnuJobEbayVerkauf_Click);
    plain(QStringLiteral("mnuJobEbayVerkaufAbgeschlossen"), mnuJobEbayVerkaufAbgeschlossen_Click);
    plain(QStringLiteral("mnuJobEbayVerkaufBewerten"), mnuJobEbayVerkaufBewerten_Click);
    plain(QStringLiteral("mnuEbayUnerledigt"), mnuEbayUnerledigt_Click);
    plain(QStringLiteral("mnuHandelSetupIni"), mnuHandelSetupIni_Click);
    plain(QStringLiteral("mnuStarMoneyÜberweisung"), mnuStarMoneyÜberweisung_Click);
}
