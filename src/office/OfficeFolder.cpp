#include "office/OfficeFolder.h"

#include "env/OrderNumber.h"
#include "platform/Paths.h"

namespace officedesk {

QString backOfficeFolder() {
    return BackOfficeFolder();
}

QString backOfficeIni() {
    return BackOfficeIniPath();
}

QString reminderFolder() {
    const QString folder = BackOfficeFolder();
    if (folder.isEmpty()) return {};
    return paths::resolveCaseInsensitive(folder + QStringLiteral("/Post/eMail-Ausgang/AutoCyclus"));
}

} // namespace officedesk
