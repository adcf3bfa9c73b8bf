/*
 * Opens the dialogs behind two main menu entries and carries out what has to follow in the main
 * window once they are closed.
 */
#include "settings/SettingsCommands.h"

#include "env/IdleTime.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "records/AddressWindow.h"
#include "records/ProgramEndCommands.h"
#include "records/ReadOnlyUse.h"
#include "records/WindowMenu.h"
#include "settings/Setup.h"
#include "settings/UpdateInstall.h"
#include "settings/VersionsPruefung.h"

#include <memory>

void mnuSetup_Click() {
    AddressWindow& main = addressWindow();
    {
        // The block destroys the dialog before the window stores and applies its display settings.
        Setup setup(main.widget());
        showModal(&setup);
    }
    DoEvents();
    main.DisplaySettingsSave();
    DoEvents();
    main.DisplaySettingsApply();
    IdleReset();
    ReadOnlySet();
    main.status(QStringLiteral("Bereit"));
}

void mnuHlpWeb_Click() {
    DoEvents();
    auto dialog = std::make_unique<VersionsPruefung>(addressWindow().widget());
    showModal(dialog.get());
    // Destroyed here rather than at the end of the function, so that the dialog is gone before the
    // program end may start below.
    dialog.reset();
    // The dialog gave back the normal pointer when it closed.
    if (UpdateEndRequested) PulEnde_Click();
}

void SettingsCommandsRegister(WindowMenu& menu) {
    menu.setHandler(QStringLiteral("mnuSetup"), [](int) { mnuSetup_Click(); });
    menu.setHandler(QStringLiteral("mnuHlpWeb"), [](int) { mnuHlpWeb_Click(); });
}
