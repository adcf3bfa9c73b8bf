#include "support/SmtpTestServer.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {

// Debian's interpreter holds python3-aiosmtpd; another python3 on PATH may not.
QString python() {
    if (QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString script() {
    return QStringLiteral(VERZALEN_TESTS_DIR "/support/smtp_server.py");
}

} // namespace

QString smtpTestServerMissing() {
    static const QString reason = [] {
        if (python().isEmpty()) return QStringLiteral("python3 fehlt");
        QProcess p;
        p.start(python(), {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return QStringLiteral("python3-aiosmtpd fehlt (scripts/install-deps.sh)");
        if (smtpTestCertificate().certFile.isEmpty()) return QStringLiteral("openssl fehlt");
        return QString();
    }();
    return reason;
}

const SmtpTestCertificate& smtpTestCertificate() {
    static const SmtpTestCertificate made = [] {
        const QString dir = testenv::freshDir(QStringLiteral("smtpcert"));
        SmtpTestCertificate c{dir + QStringLiteral("/server.pem"), dir + QStringLiteral("/server.key")};
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), c.keyFile,
                 QStringLiteral("-out"), c.certFile, QStringLiteral("-days"), QStringLiteral("2"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                 QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFileInfo::exists(c.certFile))
            return SmtpTestCertificate{};
        return c;
    }();
    return made;
}

SmtpTestServer::SmtpTestServer(const Options& options) : m_folder(testenv::freshDir(QStringLiteral("smtp"))) {
    QStringList args{script(), QStringLiteral("--out"), m_folder};
    if (options.startTls)
        args << QStringLiteral("--cert") << smtpTestCertificate().certFile << QStringLiteral("--key")
             << smtpTestCertificate().keyFile;
    if (!options.user.isEmpty())
        args << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(python(), args);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("python3 startet nicht");
        return;
    }
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(200);
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (line.startsWith(QLatin1String("READY ")))
        m_port = line.mid(6).toInt();
    else
        m_error = line + QString::fromUtf8(m_process.readAllStandardError());
}

SmtpTestServer::~SmtpTestServer() {
    stop();
}

void SmtpTestServer::stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QList<QJsonObject> SmtpTestServer::messages() const {
    QList<QJsonObject> out;
    for (int n = 1;; ++n) {
        QFile f(m_folder + QStringLiteral("/%1.json").arg(n));
        if (!f.open(QIODevice::ReadOnly)) break;
        out << QJsonDocument::fromJson(f.readAll()).object();
    }
    return out;
}

QStringList SmtpTestServer::authAttempts() const {
    QFile f(m_folder + QStringLiteral("/auth.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
