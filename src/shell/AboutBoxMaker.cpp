#include "AboutBoxRules.h"

#include "Ini.h"

// Settings of the product, not of the user: read, never written.
QString MakerEmailAddress() {
    return IniRead({}, {}, QStringLiteral("HerstellerEMail"), QStringLiteral("info@zadaziz-ezovaduda.example"));
}

QString MakerWebAddress() {
    return IniRead({}, {}, QStringLiteral("HerstellerWeb"), QStringLiteral("https://www.zadaziz-ezovaduda.example"));
}

QString MakerNoticeText() { return QStringLiteral("Copyright © Zadaziz-Ezovaduda~Alle Rechte vorbehalten."); }

