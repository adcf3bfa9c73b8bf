#include "settings/UpdatePages.h"

#include "env/SupportContacts.h"
#include "platform/Shell.h"

#include <QUrl>

QString UpdateSiteAddress() {
    return WebSiteAddress();
}

bool PageAddressAllowed(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void PageOpen(const QString& address) {
    if (PageAddressAllowed(address)) shell::openUrl(address.trimmed());
}
