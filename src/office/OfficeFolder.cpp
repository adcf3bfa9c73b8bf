#include "office/OfficeFolder.h"

#include "env/Ini.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"

namespace officedesk {

QString backOfficeFolder() {
    const QString stored =
        Trim(IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), QString()));
    if (stored.isEmpty()) return {};
    QString path = paths::fromStored(stored);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString backOfficeIni() {
    const QString folder = backOfficeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Vertrieb.ini");
}

QString reminderFolder() {
    return paths::resolveCaseInsensitive(backOfficeFolder() + QStringLiteral("/Post/eMail-Ausgang/AutoCyclus"));
}

} // namespace officedesk
