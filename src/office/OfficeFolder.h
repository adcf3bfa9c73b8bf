#pragma once
// The back-office folder of this installation and the paths below it that
// the office's tools use.
#include <QString>

namespace officedesk {

// The back-office folder (BackOfficeFolder of env/OrderNumber.h): "VertriebOrdner"
// of [Allgemein] in the family INI as a path of this system,
// without a trailing "/"; "" while none is set.
QString backOfficeFolder();
// Vertrieb.ini in that folder ("" while none is set).
QString backOfficeIni();
// Post/eMail-Ausgang/AutoCyclus, where the payment reminders lie.
QString reminderFolder();

} // namespace officedesk
