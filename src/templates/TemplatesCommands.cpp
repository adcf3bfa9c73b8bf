#include "templates/TemplatesCommands.h"

#include "records/WindowMenu.h"
#include "templates/FieldFill.h"

void TemplatesCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuErsetzenFillFeld"), [](int) { mnuErsetzenFillFeld_Click(); });
}
