#pragma once
// The web pages of the update dialog. The site is the program's web site
// ([Allgemein] Homepage); page addresses taken from the version file are
// opened only when they are web addresses.
#include <QString>

// WebSiteAddress(), without a trailing "/".
QString UpdateSiteAddress();
// http or https with a host.
bool PageAddressAllowed(const QString& address);
// Opens the page in the browser; anything else is ignored without a word.
void PageOpen(const QString& address);
