#include "mail/SmtpTransport.h"

#include "services/MailHeaders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// Everything the transfer needs, as bytes.
struct Job {
    QByteArray url;
    bool tlsRequired = false;
    bool auth = false;
    QByteArray userName;
    QByteArray password;
    QByteArray caFile;
    QByteArray mailFrom;
    QList<QByteArray> recipients;
    QList<QByteArray> headers;
    QByteArray body;
    QList<QByteArray> attachments;
    long timeoutMs = 0;
    std::atomic<bool> abort{false};
    SmtpOutcome outcome;
};

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the last reply line of the server; what the program sends (the
// password among it) is never looked at.
int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN) return 0;
    QString line = QString::fromUtf8(data, qsizetype(size)).trimmed();
    if (!line.isEmpty()) static_cast<Job*>(user)->outcome.lastResponse = line;
    return 0;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Job*>(user)->abort.load() ? 1 : 0;
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

bool append(Slist& list, const QByteArray& text) {
    curl_slist* grown = curl_slist_append(list.get(), text.constData());
    if (!grown) return false;
    list.release();
    list.reset(grown);
    return true;
}

// How long the transfer waits for the server at most before the caller's
// events are served again: short enough for repaints and key presses.
constexpr int kEventIntervalMs = 10;

// The transfer on the caller's thread, its events served between the steps
// of the conversation, so that windows repaint and key presses (Esc of a
// newsletter run) still arrive. Beyond curl's own limit the transfer is told
// to stop and ends at its next progress call. `failure` gets the driver's own
// failure, if any.
CURLcode performServingEvents(CURL* curl, Job& job, QString& failure) {
    CURLM* multi = curl_multi_init();
    if (!multi) {
        failure = QStringLiteral("Die SMTP-Verbindung konnte nicht angelegt werden.");
        return CURLE_FAILED_INIT;
    }
    CURLcode result = CURLE_FAILED_INIT;
    CURLMcode state = curl_multi_add_handle(multi, curl);
    QElapsedTimer clock;
    clock.start();
    int running = 1;
    while (state == CURLM_OK) {
        state = curl_multi_perform(multi, &running);
        if (state != CURLM_OK || running == 0) break;
        QCoreApplication::processEvents();
        if (clock.elapsed() > job.timeoutMs + 2000) job.abort = true;
        state = curl_multi_poll(multi, nullptr, 0, kEventIntervalMs, nullptr);
    }
    if (state != CURLM_OK) failure = QString::fromUtf8(curl_multi_strerror(state));
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

void transfer(Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        job.outcome.failureText = QStringLiteral("Die SMTP-Verbindung konnte nicht angelegt werden.");
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    Slist recipients;
    Slist headers;
    for (const QByteArray& r : job.recipients)
        append(recipients, '<' + r + '>');
    for (const QByteArray& h : job.headers)
        append(headers, h);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(mime);
    curl_mime_data(text, job.body.constData(), size_t(job.body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const QByteArray& path : job.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_filedata(part, path.constData());
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }

    curl_easy_setopt(curl, CURLOPT_URL, job.url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(job.tlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.isEmpty()) {
        // The file's certificates in addition to the system's: the hashed
        // folder keeps the system store in use.
        curl_easy_setopt(curl, CURLOPT_CAINFO, job.caFile.constData());
        curl_easy_setopt(curl, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    if (job.auth) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, job.userName.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, job.password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ('<' + job.mailFrom + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(job.timeoutMs, 30000L));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &job);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    QString driveFailure;
    const CURLcode code = performServingEvents(curl, job, driveFailure);
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    job.outcome.smtpError = int(reply);
    if (code == CURLE_OK) {
        job.outcome.sent = true;
        job.outcome.resultValue = 0;
    } else if (job.abort.load()) {
        job.outcome.failureText = QStringLiteral("Zeitüberschreitung beim Versenden");
    } else if (!driveFailure.isEmpty()) {
        job.outcome.failureText = driveFailure;
    } else {
        job.outcome.failureText =
            QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code)).trimmed();
    }
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
}

QByteArray utf8(const QString& text) {
    return HeaderTextClean(text).trimmed().toUtf8();
}

QByteArray messageIdDomain(const QString& sender, const QString& host) {
    const qsizetype at = sender.lastIndexOf(u'@');
    const QString domain = at >= 0 ? sender.mid(at + 1) : host;
    return utf8(domain.isEmpty() ? QStringLiteral("localhost") : domain);
}

// The job for a message, or a failure text when the settings cannot make one.
QString prepare(const SmtpMessage& m, Job& job) {
    const QString host = m.host.trimmed();
    QUrl url;
    url.setScheme(m.port == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(m.port);
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty() || m.port <= 0 || m.port > 65535)
        return QStringLiteral("Der Server »%1« mit dem Port %2 ist keine gültige Angabe.")
            .arg(host)
            .arg(m.port);
    if (!m.caFile.isEmpty() && !QFileInfo(m.caFile).isFile())
        return QStringLiteral("Die Zertifikatsdatei »%1« gibt es nicht.").arg(m.caFile);
    job.url = url.toString(QUrl::FullyEncoded).toUtf8();
    job.tlsRequired = m.auth;
    job.auth = m.auth;
    job.userName = m.userName.toUtf8();
    job.password = m.password.toUtf8();
    job.caFile = QFile::encodeName(m.caFile);
    job.mailFrom = utf8(m.senderAddress);
    job.recipients << utf8(m.to);
    for (const QString& a : m.cc + m.bcc)
        job.recipients << utf8(a);

    job.headers << "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8();
    job.headers << "From: " + HeaderMailbox(m.senderName, m.senderAddress);
    job.headers << "To: " + HeaderMailbox({}, m.to);
    if (!m.cc.isEmpty()) {
        QList<QByteArray> cc;
        for (const QString& a : m.cc)
            cc << HeaderMailbox({}, a);
        job.headers << "Cc: " + cc.join(", ");
    }
    job.headers << "Subject: " + HeaderValueEncode(m.subject);
    if (!m.replyTo.trimmed().isEmpty()) job.headers << "Reply-To: " + HeaderMailbox({}, m.replyTo);
    if (!m.organization.trimmed().isEmpty())
        job.headers << "Organization: " + HeaderValueEncode(m.organization.trimmed());
    job.headers << "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + '@' +
                       messageIdDomain(m.senderAddress, host) + '>';
    job.body = m.body.toUtf8();
    for (const QString& path : m.attachments)
        job.attachments << QFile::encodeName(path);
    return {};
}

bool s_busy = false;

} // namespace

SmtpOutcome SmtpSend(const SmtpMessage& message, int timeoutMs) {
    if (s_busy) {
        SmtpOutcome busy;
        busy.failureText = QStringLiteral("Es wird gerade schon eine eMail versendet.");
        return busy;
    }
    auto job = std::make_unique<Job>();
    job->timeoutMs = std::max(1000, timeoutMs);
    const QString invalid = prepare(message, *job);
    if (!invalid.isEmpty()) {
        job->outcome.failureText = invalid;
        return job->outcome;
    }
    globalInit();
    s_busy = true;
    transfer(*job);
    s_busy = false;
    return job->outcome;
}
