#pragma once
// E-mail templates: a text whose transfer placeholders are filled for the
// current address and which then becomes one e-mail to that address.
#include "documents/TransferLines.h"

#include <QString>

struct MailTemplateMail {
    QString subject;
    QString body;
};

// The template's lines (each followed by CR LF, then two more CR LF) filled
// with the transfer values, split into subject and body: a text that starts
// (after blanks) with "-" has its first line without that character as the
// subject and the rest as the body; otherwise the first line is the subject
// and the whole text the body. The body's general variables are expanded;
// what the values bring in stays as typed.
MailTemplateMail MailTemplateCompose(const QStringList& templateLines, const TransferLines& lines);

// DokumentErstellenEmail: the mail of the template at `path` to the e-mail
// address (field 14) of the current address, through MailSend. True when the
// template does not exist (nothing is sent), false otherwise. Failures throw
// VbError.
bool DokumentErstellenEmail(const QString& path, bool sendNow);
