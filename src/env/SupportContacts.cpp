/*
 * Looks up the two contact addresses in the INI on each call and keeps no copy of them.
 */
#include "env/SupportContacts.h"

#include "env/ini/Ini.h"

QString SupportMailAddress() {
    return IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("SupportMail"),
                   QStringLiteral("support@zadaziz-ezovaduda.example"));
}

QString WebSiteAddress() {
    QString site = IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("Homepage"),
                           QStringLiteral("https://www.zadaziz-ezovaduda.example"));
    // Loops because a value may end in several slashes.
    while (site.endsWith(u'/'))
        site.chop(1);
    return site;
}
