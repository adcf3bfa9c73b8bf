#include "mail/NewsletterCommands.h"

#include "fields/FieldMenuCommands.h"
#include "mail/expEMAIL.h"
#include "records/WindowMenu.h"

#include <memory>

void NewsletterCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuEmailSend"), [](int) {
        mnuEmailSend_Click([]() -> std::unique_ptr<QWidget> { return std::make_unique<expEMAIL>(); });
    });
}
