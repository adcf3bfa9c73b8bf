/*
 * Ties four menu entries to their click functions; an entry is addressed by its name, so a renamed
 * entry needs the same name here, and the handlers ignore their argument.
 */
#include "search/SearchCommands.h"

#include "records/WindowMenu.h"
#include "search/Ersetzen.h"
#include "search/ListenAnsicht.h"
#include "search/Selektion.h"
#include "search/SucheOverAll.h"

void SearchCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuSel"), [](int) { MainSel_Click(); });
    menu.setHandler(QStringLiteral("mnuListenAnsicht"), [](int) { mnuListenAnsicht_Click(); });
    menu.setHandler(QStringLiteral("mnuErsetzen"), [](int) { mnuErsetzen_Click(); });
    menu.setHandler(QStringLiteral("mnuSucheOverAll"), [](int) { mnuSucheOverAll_Click(); });
}
