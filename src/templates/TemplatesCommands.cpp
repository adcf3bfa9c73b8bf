/*
 * Ties three menu entry names to their click handlers, which take no argument, so the int handed
 * over is dropped; the names must match the menu's entries.
 */
#include "templates/TemplatesCommands.h"

#include "records/WindowMenu.h"
#include "templates/FieldFill.h"
#include "templates/MaskEditor.h"
#include "templates/SpecialCharacters.h"

void TemplatesCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuErsetzenFillFeld"), [](int) { mnuErsetzenFillFeld_Click(); });
    menu.setHandler(QStringLiteral("mnuMaskenEdit"), [](int) { mnuMaskenEdit_Click(); });
    menu.setHandler(QStringLiteral("mnuSonderzeichenEinfg"), [](int) { mnuSonderzeichenEinfg_Click(); });
}
