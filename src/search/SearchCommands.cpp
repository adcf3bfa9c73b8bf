#include "search/SearchCommands.h"

#include "records/WindowMenu.h"
#include "search/ListenAnsicht.h"
#include "search/Selektion.h"

void SearchCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuSel"), [](int) { MainSel_Click(); });
    menu.setHandler(QStringLiteral("mnuListenAnsicht"), [](int) { mnuListenAnsicht_Click(); });
}
