/*
 * Runs a local Python HTTPS server over a fresh folder, which tests fill and empty with put and
 * remove. The constructor waits for the line that names the port, and base() builds the address
 * from it. A failed start is kept as an error text instead of being thrown.
 */
#include "HttpsTestServer.h"

#include "support/SmtpTestServer.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

HttpsTestServer::HttpsTestServer() : m_root(testenv::freshDir(QStringLiteral("www"))) {
    const SmtpTestCertificate& cert = smtpTestCertificate();
    if (cert.certFile.isEmpty()) {
        m_error = QStringLiteral("openssl fehlt");
        return;
    }
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(VERZALEN_TESTS_DIR "/settings/https_server.py"), QStringLiteral("--root"),
                     m_root, QStringLiteral("--cert"), cert.certFile, QStringLiteral("--key"), cert.keyFile});
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("python3 startet nicht");
        return;
    }
    // Goes on until a full line has arrived or the child has ended, so a crash at start does not
    // hang here.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(200);
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    // "READY 8443" gives port 8443; other output becomes the error text.
    if (line.startsWith(QLatin1String("READY ")))
        m_port = line.mid(6).toInt();
    else
        m_error = line + QString::fromUtf8(m_process.readAllStandardError());
}

HttpsTestServer::~HttpsTestServer() {
    stop();
}

QString HttpsTestServer::base() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

void HttpsTestServer::put(const QString& relativePath, const QByteArray& bytes) {
    const QString path = m_root + u'/' + relativePath;
    // The path may contain folders that do not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void HttpsTestServer::remove(const QString& relativePath) {
    QFile::remove(m_root + u'/' + relativePath);
}

void HttpsTestServer::stop() {
    // Lets the destructor follow an explicit stop.
    if (m_process.state() == QProcess::NotRunning) return;
    // Closing its input comes first, then 10 seconds to finish, and the kill is the last resort.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}
