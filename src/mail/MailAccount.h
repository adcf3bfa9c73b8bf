#pragma once
// Mail accounts: sections of the family INI. "@Mailer" is the default
// account of the settings dialog; "@Mailer" + name and "@Mailer_" + name are
// accounts the user adds in the INI file. A section counts as set up when
// its "ServerName" is not empty.
#include <QString>

// The section for an account name: "@Mailer_" + name wins over "@Mailer" +
// name, both over "@Mailer"; blanks around the name do not count.
QString MailAccountSection(const QString& accountName);
// The name the texts show: the section name without "@Mailer" (any case).
QString MailAccountNameOf(const QString& section);
bool MailAccountSetUp(const QString& section);
