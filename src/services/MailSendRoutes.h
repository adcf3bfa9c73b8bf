#pragma once
// The two ways MailSend hands a prepared message on; see MailSend.h.
#include "platform/StepRunner.h"

#include <QString>

struct PreparedMail {
    QString to, subject, body, attachment, copy, blindCopy, sender;
    bool sendNow = false;
};

// The command route: the template's program started with the values.
bool MailSendByCommand(const QString& commandTemplate, const PreparedMail& mail, StepRunner& run);
// The link route: "mailto:" through the desktop.
bool MailSendByLink(const PreparedMail& mail, QString& context);
