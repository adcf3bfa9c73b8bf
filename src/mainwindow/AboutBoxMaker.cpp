#include "mainwindow/AboutBoxRules.h"

#include "env/Ini.h"
#include "env/SupportContacts.h"

// Settings of the product, not of the user: read, never written.
QString MakerEmailAddress() {
    return IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("HerstellerMail"),
                   QStringLiteral("info@zadaziz-ezovaduda.example"));
}

// One setting for the program's web site, shared with the help and error texts.
QString MakerWebAddress() {
    return WebSiteAddress();
}
