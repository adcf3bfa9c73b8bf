/*
 * Binds seven export entries of the menu to the functions that carry them out, dropping the int
 * the menu passes because these commands take no argument.
 */
#include "exchange/ExportCommands.h"

#include "exchange/BirthdayExport.h"
#include "exchange/MergeExport.h"
#include "exchange/PegasusExport.h"
#include "exchange/QuickExport.h"
#include "exchange/expZA.h"
#include "exchange/general_export/expAllgemein.h"
#include "records/WindowMenu.h"

void ExportCommandsRegister(WindowMenu& menu) {
    // The name is a plain string the compiler cannot check, so an entry renamed in the menu has to
    // be renamed here too.
    menu.setHandler(QStringLiteral("PulZAdresse"), [](int) { PulZAdresse_Click(); });
    menu.setHandler(QStringLiteral("mnuExpGeb2Dornik"), [](int) { mnuExpGeb2Dornik_Click(); });
    menu.setHandler(QStringLiteral("mnuExportPegasusMail"), [](int) { mnuExportPegasusMail_Click(); });
    menu.setHandler(QStringLiteral("mnuExportQuick1"), [](int) { mnuExportQuick1_Click(); });
    menu.setHandler(QStringLiteral("mnuExportZA"), [](int) { mnuExportZA_Click(); });
    menu.setHandler(QStringLiteral("mnuExpSeriendruck"), [](int) { mnuExpSeriendruck_Click(); });
    menu.setHandler(QStringLiteral("mnuExportAllgemein"), [](int) { mnuExportAllgemein_Click(); });
}
