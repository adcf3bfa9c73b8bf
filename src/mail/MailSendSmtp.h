#pragma once
// Sending one e-mail by the program itself, over SMTP, through a mail account
// of the family INI (see MailAccount.h): the newsletter run, the account test
// of the settings dialog and the order office use it. The account's counter
// ("UseAnzahl", "UseZuletzt") moves only for a message the server took; each
// message leaves one line in the account's send log "Logbuch".
#include <QString>

// While true, MailSendSmtp shows no message box (a newsletter run sets it);
// its send-log lines are written all the same.
extern bool MailErrorsSilent;

// `attachments`: paths joined by NUL characters; missing files and empty
// parts are skipped. `cc`/`bcc`: addresses separated by "," or ";". An empty
// account name means the default account. `unused` is ignored.
// Result: -2 for the recipient "$NoSend" (nothing happens), -1 when the
// address was refused, the account is not set up or the sending failed,
// otherwise the sender's result value (0 or more).
int MailSendSmtp(const QString& to, const QString& subject, const QString& body, int unused,
                 const QString& attachments, const QString& cc, const QString& bcc, const QString& account);
