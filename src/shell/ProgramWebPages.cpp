#include "ProgramWebPages.h"

#include "Ini.h"
#include "common/WaitCursor.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"

#include <QElapsedTimer>

namespace {

const QString kDefaultSite = QStringLiteral("https://www.zadaziz-ezovaduda.de");

void waitOneSecondResponsive() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000)
        DoEvents();
}

} // namespace

QString homepageAddress(const QString& pageKind) {
    QString site = Trim(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("WebAdresse"), kDefaultSite));
    while (site.endsWith(u'/'))
        site.chop(1);
    const QString kind = LCase(pageKind);
    if (kind == QLatin1String("home"))
        return site + QStringLiteral("/index.htm");
    if (kind == QLatin1String("download"))
        return site + QStringLiteral("/download.htm");
    return {};
}

void HomepageOpen(const QString& pageKind) {
    const QString address = homepageAddress(pageKind);
    if (address.isEmpty())
        return;
    WaitCursor wait;
    shell::openUrl(address);
    waitOneSecondResponsive();
}
