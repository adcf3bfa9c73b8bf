/*
 * Binds the vCard, address list and clipboard commands to their menu names.
 */
#include "exchange/ImportCommands.h"

#include "exchange/ClipboardImportForm.h"
#include "exchange/ListImportForm.h"
#include "exchange/VcardReader.h"
#include "exchange/VcardWriter.h"
#include "records/WindowMenu.h"

void ImportCommandsRegister(WindowMenu& menu) {
    // The stored handler keeps its own copy of the function pointer; the reference to the menu is
    // used only during this call.
    const auto plain = [&menu](const QString& name, void (*command)()) {
        menu.setHandler(name, [command](int) { command(); });
    };
    plain(QStringLiteral("mnuExpVcard"), mnuExpVcard_Click);
    plain(QStringLiteral("mnuImpVcard"), mnuImpVcard_Click);
    plain(QStringLiteral("mnuAdrImpListe"), mnuAdrImpListe_Click);
    plain(QStringLiteral("mnuImpZwischenablage"), mnuImpZwischenablage_Click);
}
