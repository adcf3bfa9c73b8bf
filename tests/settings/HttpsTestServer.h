#pragma once
// A real HTTPS server (python3 http.server in ssl) on 127.0.0.1 serving the
// files of a fresh folder, with the certificate of the SMTP tests.
#include <QByteArray>
#include <QProcess>
#include <QString>

class HttpsTestServer {
public:
    HttpsTestServer();
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int port() const { return m_port; }
    QString error() const { return m_error; }
    // "https://127.0.0.1:<port>"
    QString base() const;
    // Puts a file at the path below the served folder.
    void put(const QString& relativePath, const QByteArray& bytes);
    void remove(const QString& relativePath);
    void stop();

private:
    QString m_root;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};
