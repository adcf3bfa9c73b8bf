#include "records/RecordsCommands.h"

#include "records/AddressClipboard.h"
#include "records/AddressCommands.h"
#include "records/AddressFile.h"
#include "records/AddressListUndo.h"
#include "records/FileMenu.h"
#include "records/ProgramEndCommands.h"
#include "records/SortCommand.h"
#include "records/WindowMenu.h"

void RecordsCommandsRegister(WindowMenu& menu) {
    const auto plain = [&menu](const QString& name, void (*command)()) {
        menu.setHandler(name, [command](int) { command(); });
    };
    plain(QStringLiteral("mnuAdrAnlegen"), mnuAdrAnlegen_Click);
    plain(QStringLiteral("mnuAdrDuplizieren"), mnuAdrDuplizieren_Click);
    plain(QStringLiteral("mnuAdrLöschen"), mnuAdrLöschen_Click);
    plain(QStringLiteral("mnuAdrKopieren"), mnuAdrKopieren_Click);
    plain(QStringLiteral("mnuAdrAusschneiden"), mnuAdrAusschneiden_Click);
    plain(QStringLiteral("mnuAdrEinfügen"), mnuAdrEinfügen_Click);
    plain(QStringLiteral("mnuAdrKopierenNach"), mnuAdrKopierenNach_Click);
    plain(QStringLiteral("PulÖffnen"), PulÖffnen_Click);
    plain(QStringLiteral("PulAnlegen"), PulAnlegen_Click);
    plain(QStringLiteral("mnuDateiHinzufügen"), mnuDateiHinzufügen_Click);
    plain(QStringLiteral("mnuDateiBeschreiben"), mnuDateiBeschreiben_Click);
    menu.setHandler(QStringLiteral("mnuAdrLink"), mnuAdrLink_Click);
    menu.setHandler(QStringLiteral("mnuZuletzt"), mnuZuletzt_Click);
    menu.setHandler(QStringLiteral("mnuSort"), mnuSort_Click);
    plain(QStringLiteral("mnuUndo"), mnuUndo_Click);
    menu.setHandler(QStringLiteral("PulSichern"), [](int) { PulSichern_Click(); });
    menu.setHandler(QStringLiteral("PulEnde"), [](int) { PulEnde_Click(); });
    menu.setHandler(QStringLiteral("PulAbbruch"), [](int) { PulAbbruchAsking_Click(); });
}
