/*
 * Connects two menu entries to their click routines. Each routine gets a factory instead of a
 * window, so the widget is made only when the factory is called.
 */
#include "documents/DocumentsCommands.h"

#include "documents/Auswahl_Dokumente.h"
#include "documents/expDokument.h"
#include "fields/FieldMenuCommands.h"
#include "records/WindowMenu.h"

#include <memory>

void DocumentsCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuDocErstellen"), [](int) {
        mnuDocErstellen_Click([]() -> std::unique_ptr<QWidget> { return std::make_unique<expDokument>(); });
    });
    menu.setHandler(QStringLiteral("mnuDocSuchen"), [](int) {
        mnuDocSuchen_Click(
            []() -> std::unique_ptr<QWidget> { return std::make_unique<Auswahl_Dokumente>(); });
    });
}
