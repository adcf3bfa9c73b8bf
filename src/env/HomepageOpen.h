#pragma once
// Pages of the program's web site in the user's browser (the site's address:
// WebSiteAddress, SupportContacts.h).
#include <QString>

// "home" the start page, "download" the download page (any case); other kinds
// open nothing.
void HomepageOpen(const QString& pageKind);
// The address HomepageOpen opens for a kind; "" for an unknown kind.
QString homepageAddress(const QString& pageKind);
