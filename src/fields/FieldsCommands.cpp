#include "fields/FieldsCommands.h"

#include "fields/CatalogSearch.h"
#include "fields/FieldCaptions.h"
#include "fields/FieldMenuCommands.h"
#include "fields/MailToAddresses.h"
#include "fields/TextEditorLarge.h"
#include "records/WindowMenu.h"

void FieldsCommandsRegister(WindowMenu& menu) {
    const auto plain = [&menu](const QString& name, void (*command)()) {
        menu.setHandler(name, [command](int) { command(); });
    };
    plain(QStringLiteral("mnuZoom"), mnuZoom_Click);
    plain(QStringLiteral("mnueMailTo"), mnueMailTo_Click);
    plain(QStringLiteral("mnuPopeMailTo"), mnueMailTo_Click);
    plain(QStringLiteral("mnuPopFeldBeschriftungÄndern"), mnuPopFeldBeschriftungÄndern_Click);
    plain(QStringLiteral("mnuPopFeldToolTippÄndern"), mnuPopFeldToolTippÄndern_Click);
    plain(QStringLiteral("mnuSucheBlzBank"), mnuSucheBlzBank_Click);
    plain(QStringLiteral("mnuSuchePlzOrt"), mnuSuchePlzOrt_Click);
    plain(QStringLiteral("mnuSucheVorwahlPlz"), mnuSucheVorwahlPlz_Click);
    plain(QStringLiteral("mnuSucheLastAdresse"), mnuSucheLastAdresse_Click);
    FieldMenuCommandsRegister(menu);
}
