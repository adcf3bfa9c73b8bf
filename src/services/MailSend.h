#pragma once
// Handing one e-mail to a mail program on the user's desktop. With a command
// template in "MailerSendExtern" of [Verknüpfung] (or "MailerSendExternAtt+"
// for a message with an attachment) the template is split into arguments,
// each value put into its own argument, and the program started without a
// shell; otherwise a "mailto:" link opens in the desktop's mail program for
// the user to check and send. Sending by the program itself is MailSendSmtp.
#include <QString>
#include <QUrl>

// `recipient` "$NoSend" (any case) sends nothing. `sendNow` asks that the
// message leave without the user: then a recipient that fails EMailCheck is
// refused (a line in MailErrorLogPath()) and, on the command route, the keys of
// "MailerSendExternSendNowKey" go to the started program. The mail link
// cannot carry an attachment, a sender or the wish to send at once. True when
// the message was handed on; false when nothing was, or the desktop opened no
// mail program. `extra` is only written into the debug lines.
bool MailSend(const QString& recipient, const QString& subject, const QString& body, bool sendNow = false,
              const QString& attachment = {}, const QString& copy = {}, const QString& blindCopy = {},
              const QString& sender = {}, bool extra = false);

// Whether MailSend hands this attachment on: only a mail command whose
// template has "{Attach}" does; the mail link cannot.
bool MailSendCarriesAttachment(const QString& attachment);

// The mailto: link (RFC 6068): recipient, subject, copy, blind copy and body
// each percent-encoded as UTF-8, so no text can add a field of its own; copy
// and blind copy are split at "," and ";" and joined by ",".
QUrl MailtoUrl(const QString& recipient, const QString& subject, const QString& body,
               const QString& copy = {}, const QString& blindCopy = {});

// "Zovuvov-Orevar.use" in the temp folder: one line per refused message.
QString MailErrorLogPath();
