#include "PrivateCupsd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <cstdlib>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");

bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(text.toUtf8()) == text.toUtf8().size();
}

// The papers every queue offers, in points.
struct Paper {
    const char* name;
    double width;
    double height;
};
constexpr Paper kPapers[] = {{"A4", 595, 842}, {"EnvC6", 323, 459}};

QString ppd(const PrivateCupsd::Queue& q) {
    QString text = QStringLiteral(
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n*PCFileName: \"VZTEST.PPD\"\n*Manufacturer: \"Test\"\n"
        "*Product: \"(Test)\"\n*ModelName: \"Testdrucker\"\n*ShortNickName: \"Testdrucker\"\n"
        "*NickName: \"Testdrucker\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
        "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
        "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n");
    for (const char* key : {"PageSize", "PageRegion"}) {
        text += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: A4\n")
                    .arg(QString::fromLatin1(key));
        for (const Paper& p : kPapers)
            text += QStringLiteral("*%1 %2/%2: \"<</PageSize[%3 %4]>>setpagedevice\"\n")
                        .arg(QString::fromLatin1(key), QString::fromLatin1(p.name))
                        .arg(p.width)
                        .arg(p.height);
        text += QStringLiteral("*CloseUI: *%1\n").arg(QString::fromLatin1(key));
    }
    text += QStringLiteral("*DefaultImageableArea: A4\n*DefaultPaperDimension: A4\n");
    const QMarginsF& m = q.unprintablePt;
    for (const Paper& p : kPapers) {
        // Lower left and upper right corner, from the paper's lower left.
        text += QStringLiteral("*ImageableArea %1/%1: \"%2 %3 %4 %5\"\n")
                    .arg(QString::fromLatin1(p.name))
                    .arg(m.left())
                    .arg(m.bottom())
                    .arg(p.width - m.right())
                    .arg(p.height - m.top());
        text += QStringLiteral("*PaperDimension %1/%1: \"%2 %3\"\n")
                    .arg(QString::fromLatin1(p.name))
                    .arg(p.width)
                    .arg(p.height);
    }
    return text;
}

bool socketAnswers(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    if (size_t(p.size()) >= sizeof addr.sun_path) {
        ::close(fd);
        return false;
    }
    std::copy(p.begin(), p.end(), addr.sun_path);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// A short folder: the socket's path must fit a socket address (108 bytes).
PrivateCupsd::PrivateCupsd(QList<Queue> queues)
    : m_queues(std::move(queues)), m_dir(QStringLiteral("/tmp/vzcups-XXXXXX")) {}

PrivateCupsd::~PrivateCupsd() {
    stop();
}

QString PrivateCupsd::path(const QString& name) const {
    return m_dir.path() + u'/' + name;
}

QString PrivateCupsd::socketPath() const {
    return path(QStringLiteral("cups.sock"));
}

bool PrivateCupsd::writeConfiguration() {
    for (const char* sub : {"spool/tmp", "cache", "state", "log", "ppd"})
        if (!QDir().mkpath(path(QString::fromLatin1(sub)))) return false;
    // cupsd, started as root, hands the spool to its own user and checks
    // that it may reach every folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    const QString conf =
        QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                       "MaxJobs 0\nMaxJobsPerPrinter 0\nMaxJobsPerUser 0\nPreserveJobFiles Yes\n"
                       "PreserveJobHistory Yes\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                       "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
            .arg(socketPath());
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\nStateDir %1/state\nServerBin /usr/lib/cups\n"
                                         "DataDir /usr/share/cups\nErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\nFileDevice Yes\n")
                              .arg(m_dir.path());
    QString printers;
    int id = 0;
    for (const Queue& q : m_queues) {
        // Held: the jobs stay in the spool as they came, no filter runs.
        printers += QStringLiteral("<Printer %1>\nPrinterId %2\nInfo %1\nDeviceURI file:///dev/null\n"
                                   "State Stopped\nStateMessage Angehalten\nAccepting Yes\nShared No\n"
                                   "</Printer>\n")
                        .arg(q.name)
                        .arg(++id);
        if (!writeText(path(QStringLiteral("ppd/%1.ppd").arg(q.name)), ppd(q))) return false;
    }
    return writeText(path(QStringLiteral("cupsd.conf")), conf) &&
           writeText(path(QStringLiteral("cups-files.conf")), files) &&
           writeText(path(QStringLiteral("printers.conf")), printers);
}

bool PrivateCupsd::start() {
    if (!QFileInfo(kCupsd).isExecutable()) {
        m_why = QStringLiteral("cupsd fehlt (Paket cups-daemon, scripts/install-deps.sh)");
        return false;
    }
    if (!m_dir.isValid() || !writeConfiguration()) {
        m_why = QStringLiteral("kein Ordner für cupsd");
        return false;
    }
    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd->start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("cupsd.conf")),
                            QStringLiteral("-s"), path(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd->waitForStarted(5000)) {
        m_why = QStringLiteral("cupsd startet nicht: ") + m_cupsd->errorString();
        m_cupsd.reset();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!socketAnswers(socketPath())) {
        if (m_cupsd->state() != QProcess::Running || waited.elapsed() > 10000) {
            m_cupsd->waitForFinished(100);
            QFile log(path(QStringLiteral("log/error_log")));
            log.open(QIODevice::ReadOnly);
            m_why = QStringLiteral("cupsd läuft nicht: ") + QString::fromUtf8(m_cupsd->readAll()) +
                    QString::fromUtf8(log.readAll());
            stop();
            return false;
        }
        QThread::msleep(20);
    }
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_oldServer = qgetenv("CUPS_SERVER");
    // The children (lp, the program) by the environment, this process by
    // libcups's own setting, which it may have read before.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    cupsSetServer(QFile::encodeName(socketPath()).constData());
    return true;
}

void PrivateCupsd::stop() {
    if (!m_cupsd) return;
    const qint64 pid = m_cupsd->processId();
    if (pid > 0) ::kill(pid_t(pid), SIGTERM);
    if (!m_cupsd->waitForFinished(5000) && pid > 0) {
        ::kill(pid_t(pid), SIGKILL);
        m_cupsd->waitForFinished(2000);
    }
    m_cupsd.reset();
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

QStringList PrivateCupsd::jobFiles() const {
    QStringList out;
    const QDir spool(path(QStringLiteral("spool")));
    // d<job>-<document>: the job numbers have a fixed width, so name order is job order.
    for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
        out << spool.filePath(name);
    return out;
}

bool PrivateCupsd::setAccepting(const QString& queue, bool accepting) {
    ipp_t* request = ippNewRequest(accepting ? IPP_OP_CUPS_ACCEPT_JOBS : IPP_OP_CUPS_REJECT_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}
