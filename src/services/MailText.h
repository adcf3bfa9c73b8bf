#pragma once
// Subject and body as both senders prepare them before a message leaves.
#include <QString>

// "{Signatur}" (any case) becomes two line breaks and the signature, the
// message markup is applied, blanks and CR LF pairs at both ends go.
QString MailBodyPrepare(const QString& body);
// CR LF becomes a blank, blanks at both ends go; an empty subject becomes
// "eMail von " and the user's name.
QString MailSubjectPrepare(const QString& subject);
// Leading and then trailing CR LF pairs removed.
QString CrLfPairsTrim(const QString& text);
// Every double quote as an apostrophe: no value can end a quoted argument
// of the user's mail command.
QString QuotesToApostrophes(const QString& text);
