#pragma once
// Passwords of the mail accounts, keyed by the account's section name. They
// live in the desktop's secret store when a secret service answers, else in
// a file of mode 0600 in the configuration folder. The "Password" of the
// family INI is never read: it was stored with another program's table.
#include <QString>

// The stored password, "" when none was saved.
QString MailPasswordGet(const QString& section);
// Stores the password and empties "Password" of the section in the family
// INI (the key stays). False, with the reason in `error`, when neither the
// secret store nor the file could take it.
bool MailPasswordSave(const QString& section, const QString& password, QString* error = nullptr);
// The fallback file: <configuration folder>/Mailkonten-Kennwoerter.json.
QString MailPasswordFilePath();
