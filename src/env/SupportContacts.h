#pragma once
// Where users get help: the support e-mail address (error reports, the debug
// log's header) and the program's web site. Settings of section "Allgemein"
// of the family INI ("SupportMail", "Homepage"), with the maker's defaults.
#include <QString>

QString SupportMailAddress();
// Without a trailing "/".
QString WebSiteAddress();
