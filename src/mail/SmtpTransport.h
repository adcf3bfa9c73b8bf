#pragma once
// Hands one finished message to an SMTP server through libcurl. The transfer
// runs on the caller's thread, which serves its events between the steps of
// the conversation, so windows repaint and key presses (Esc of a newsletter
// run) still arrive.
//
// Port 465 speaks TLS from the first byte; any other port asks for STARTTLS,
// which is required when the account authenticates (no password ever goes
// over a plain connection) and tried otherwise. Certificates are checked
// against the system store and, when `caFile` names a PEM file, against the
// certificates in it as well (a company server's own certificate).
#include <QString>
#include <QStringList>

struct SmtpMessage {
    QString host;
    int port = 25;
    bool auth = true;
    QString userName;
    QString password;
    QString caFile;
    QString senderName;
    QString senderAddress;
    QString organization;
    QString replyTo;
    QString to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
    QStringList attachments; // paths of existing files
};

// What the server said: `sent` with a result value of 0 or more, else the
// last server response, the SMTP reply code and a failure text.
struct SmtpOutcome {
    bool sent = false;
    int resultValue = -1;
    QString lastResponse;
    int smtpError = 0;
    QString failureText;
};

// Blocks the caller (not the event loop) for at most `timeoutMs`. A second
// call while one is under way fails at once: one message at a time.
SmtpOutcome SmtpSend(const SmtpMessage& message, int timeoutMs = 120000);
