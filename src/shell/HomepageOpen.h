#pragma once
// Least form of the program's web pages: opens the page of a kind ("home",
// "download", any case) of the web site in the user's browser.
#include <QString>

void HomepageOpen(const QString& pageKind);
