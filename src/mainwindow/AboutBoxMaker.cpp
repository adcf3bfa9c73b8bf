#include "mainwindow/AboutBoxRules.h"

#include "env/SupportContacts.h"
#include "env/ini/Ini.h"

// Settings of the product, not of the user: read, never written.
QString MakerEmailAddress() {
    return IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("HerstellerMail"),
                   QStringLiteral("info@zadaziz-ezovaduda.example"));
}

// One setting for the program's web site, shared with the help and error texts.
QString MakerWebAddress() {
    return WebSiteAddress();
}
