#include "fields/FieldsCommands.h"

#include "fields/TextEditorLarge.h"
#include "records/WindowMenu.h"

void FieldsCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuZoom"), [](int) { mnuZoom_Click(); });
}
