#include "env/HomepageOpen.h"

#include "common/WaitCursor.h"
#include "env/SupportContacts.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"

#include <QElapsedTimer>

namespace {

void waitOneSecondResponsive() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000)
        DoEvents();
}

} // namespace

QString homepageAddress(const QString& pageKind) {
    const QString site = WebSiteAddress();
    const QString kind = LCase(pageKind);
    if (kind == QLatin1String("home")) return site + QStringLiteral("/index.htm");
    if (kind == QLatin1String("download")) return site + QStringLiteral("/download.htm");
    return {};
}

void HomepageOpen(const QString& pageKind) {
    const QString address = homepageAddress(pageKind);
    if (address.isEmpty()) return;
    WaitCursor wait;
    shell::openUrl(address);
    waitOneSecondResponsive();
}
