#pragma once
// A real SMTP server (aiosmtpd, tests/support/smtp_server.py) on 127.0.0.1
// for one test, and a certificate for it made with openssl. Messages the
// server took come back as JSON objects (decoded headers, body, attachments).
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

#include <memory>

struct SmtpTestCertificate {
    QString certFile; // self-signed for 127.0.0.1 and localhost: its own CA
    QString keyFile;
};
// Made once per test binary; empty when openssl is missing.
const SmtpTestCertificate& smtpTestCertificate();

class SmtpTestServer {
public:
    struct Options {
        bool startTls = true; // offers STARTTLS with smtpTestCertificate()
        QString user;         // empty: no AUTH required
        QString password;
    };
    explicit SmtpTestServer(const Options& options);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    // 0 when the server did not start (reason in error()).
    int port() const { return m_port; }
    QString error() const { return m_error; }
    // Stops the server; its port then refuses connections.
    void stop();
    QList<QJsonObject> messages() const;
    // The AUTH attempts the server saw, one line each.
    QStringList authAttempts() const;

private:
    QString m_folder;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

// Whether the server can run here (python3 with aiosmtpd); the reason when not.
QString smtpTestServerMissing();
