#include "journal/JournalCommands.h"

#include "journal/Aufgaben.h"
#include "platform/Modal.h"
#include "records/AddressWindow.h"
#include "records/WindowMenu.h"

#include <memory>

namespace {

// Every opening starts from the task file: the window is made anew and gone
// once it has hidden itself.
void mnuAufgaben_Click() {
    auto window = std::make_unique<Aufgaben>(addressWindow().widget());
    showModal(window.get());
}

} // namespace

void JournalCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuAufgaben"), [](int) { mnuAufgaben_Click(); });
}
