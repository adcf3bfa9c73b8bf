#include "MainRecordCommands.h"

#include "Main.h"
#include "MainMenu.h"
#include "records/AddressClipboard.h"
#include "records/AddressCommands.h"
#include "records/AddressListUndo.h"
#include "records/FieldFill.h"
#include "records/FileMenu.h"
#include "records/SortCommand.h"

void MainRecordCommandsConnect(MainMenu& menu) {
    const auto plain = [&menu](const char* name, void (*command)()) {
        menu.setHandler(QString::fromUtf8(name), [command](int) { command(); });
    };
    const auto indexed = [&menu](const char* name, void (*command)(int)) {
        menu.setHandler(QString::fromUtf8(name), [command](int index) { command(index); });
    };
    plain("PulÖffnen", PulÖffnen_Click);
    plain("PulAnlegen", PulAnlegen_Click);
    plain("mnuDateiHinzufügen", mnuDateiHinzufügen_Click);
    plain("mnuDateiBeschreiben", mnuDateiBeschreiben_Click);
    indexed("mnuZuletzt", mnuZuletzt_Click);
    indexed("mnuSort", mnuSort_Click);
    menu.setHandler(QStringLiteral("PulSichern"), [](int) { Main::instance().PulSichern_Click(); });
    menu.setHandler(QStringLiteral("PulEnde"), [](int) { Main::instance().PulEnde_Click(); });
    menu.setHandler(QStringLiteral("PulAbbruch"), [](int) { Main::instance().PulAbbruch_Click(); });
    plain("mnuAdrAnlegen", mnuAdrAnlegen_Click);
    plain("mnuAdrDuplizieren", mnuAdrDuplizieren_Click);
    plain("mnuAdrLöschen", mnuAdrLöschen_Click);
    plain("mnuUndo", mnuUndo_Click);
    plain("mnuAdrKopieren", mnuAdrKopieren_Click);
    plain("mnuAdrAusschneiden", mnuAdrAusschneiden_Click);
    plain("mnuAdrEinfügen", mnuAdrEinfügen_Click);
    plain("mnuAdrKopierenNach", mnuAdrKopierenNach_Click);
    plain("mnuErsetzenFillFeld", mnuErsetzenFillFeld_Click);
}
