#include "HomepageOpen.h"

#include "SupportContacts.h"

#include "common/WaitCursor.h"
#include "platform/Shell.h"

void HomepageOpen(const QString& pageKind) {
    const QString kind = pageKind.toLower();
    const QString page =
        kind == QLatin1String("download") ? QStringLiteral("/download.htm") : QStringLiteral("/index.htm");
    WaitCursor wait;
    shell::openUrl(WebSiteAddress() + page);
}
