#include "office/OfficeToolCommands.h"

#include "office/AccountChecks.h"
#include "office/InvoiceMail.h"
#include "office/OrderImport.h"
#include "office/OrderJobs.h"
#include "office/OrderStatistics.h"
#include "office/PaymentReminders.h"
#include "office/ResellerImport.h"
#include "records/WindowMenu.h"

void OfficeToolCommandsRegister(WindowMenu& menu) {
    const auto plain = [&menu](const char* name, void (*handler)()) {
        menu.setHandler(QString::fromLatin1(name), [handler](int) { handler(); });
    };
    plain("mnuImpVperZA", mnuImpVperZA_Click);
    plain("mnuVertriebJobPdfAlsEmail", mnuVertriebJobPdfAlsEmail_Click);
    plain("mnuVertriebAuftragsStatistik", mnuVertriebAuftragsStatistik_Click);
    menu.setHandler(QStringLiteral("mnuChkKontoV"), [](int index) { mnuChkKontoV_Click(index); });
    plain("mnuVertriebZahlungsMemoAutoEmail", mnuVertriebZahlungsMemoAutoEmail_Click);
    plain("mnuVertriebZahlungsMemoAutoEmailEdit", mnuVertriebZahlungsMemoAutoEmailEdit_Click);
    plain("mnuVertriebZahlungsMemoAutoEmailDel", mnuVertriebZahlungsMemoAutoEmailDel_Click);
    plain("mnuAutoCyclusEmailsOrdner", mnuAutoCyclusEmailsOrdner_Click);
    plain("mnuImportShareit", mnuImportShareit_Click);
    menu.setHandler(QStringLiteral("mnuFloskel"), [](int index) { mnuFloskel_Click(index); });
    OrderJobsRegister();
}
