#include "fields/FieldActions.h"

#include "fields/FieldChoiceLists.h"
#include "fields/MailToAddresses.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/WindowMenu.h"
#include "services/DocumentPresets.h"
#include "services/EMailCheck.h"

namespace {

// The commands of other folders run as their menu entries do, so each works
// as soon as its folder connects it.
void entryRun(const QString& name) {
    if (WindowMenu* menu = addressWindow().menu()) menu->trigger(name);
}

} // namespace

void FeldClick_Ausführen(int index) {
    StepRunner run(QStringLiteral("Es ist ein Fehler in der Routine Feld.Klick.Ausführen aufgetreten."));
    run.step(1, [&] {
        switch (index) {
        case FieldPhone:
        case FieldMobile:
        case FieldDataPhone:
        case FieldPhone2:
        case FieldMobile2:
            entryRun(QStringLiteral("PulTeleWählen"));
            return;
        case FieldFax:
            DocTemplateHint = QStringLiteral("fax");
            entryRun(QStringLiteral("mnuDocErstellen"));
            return;
        case FieldEmail:
            mnueMailTo_Click();
            return;
        case FieldWeb:
            entryRun(QStringLiteral("mnuWebStart"));
            return;
        case FieldLink1:
        case FieldLink2:
        case FieldLink3:
            if (EMailCheck(addressWindow().Feld(index).Text())) mnueMailTo_Click();
            return;
        default:
            FeldClick_Listenauswahl(index);
        }
    });
}
