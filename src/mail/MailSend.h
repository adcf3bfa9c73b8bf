#pragma once
// Handing one e-mail to the user's mail program. Least form: a "mailto:"
// message opened through the desktop; the mail subsystem adds the outside
// mailer command and sending at once.
#include <QString>
#include <QUrl>

// Empty attachment, copy, blind copy or sender mean none. True when the
// message was handed on. This form cannot attach files or send by itself: the
// message always stays open in the mail program for the user to send.
bool MailSend(const QString& recipient, const QString& subject, const QString& body, bool sendNow = false,
              const QString& attachment = {}, const QString& copy = {}, const QString& blindCopy = {},
              const QString& sender = {}, bool extra = false);

// The mailto: link MailSend opens; every part percent-encoded, so no text can
// add header fields of its own.
QUrl MailtoUrl(const QString& recipient, const QString& subject, const QString& body,
               const QString& copy = {}, const QString& blindCopy = {});
