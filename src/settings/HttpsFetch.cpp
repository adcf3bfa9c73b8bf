/*
 * Downloads an https address into memory with libcurl. The caller checks the address and the
 * certificate file, hands a shared Fetch record to a worker thread and reads it only after that
 * thread has ended, so the record needs no lock. An empty answer cannot be told apart from a
 * failure.
 */
#include "settings/HttpsFetch.h"

#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/Paths.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

struct Fetch {
    QByteArray url;
    QByteArray caFile;
    qint64 maxBytes = 0;
    QByteArray body;
    bool ok = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* f = static_cast<Fetch*>(user);
    const size_t n = size * count;
    // Tested before the append, so the body never grows past the limit; exactly maxBytes still
    // passes.
    if (f->body.size() + qint64(n) > f->maxBytes) return 0; // ends the transfer as failed
    f->body.append(data, qsizetype(n));
    return n;
}

void transfer(Fetch& f) {
    CURL* curl = curl_easy_init();
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_URL, f.url.constData());
    // libcurl must not use signals for its time-outs, as the transfer runs beside other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are held to https as well, or a server could lead the transfer to another
    // protocol.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!f.caFile.isEmpty()) {
        // CAINFO replaces libcurl's default bundle, so the system's certificate folder is named
        // beside it.
        curl_easy_setopt(curl, CURLOPT_CAINFO, f.caFile.constData());
        curl_easy_setopt(curl, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    // Without this the page sent with a 404 would count as a fetched body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &f);
    f.ok = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_cleanup(curl);
}

} // namespace

QString UpdateCaFile() {
    const QString stored = IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("UpdateCaFile")).trimmed();
    return stored.isEmpty() ? QString() : paths::fromStored(stored);
}

QByteArray HttpsFetch(const QString& url, qint64 maxBytes) {
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().toLower() != u"https" || parsed.host().isEmpty()) return {};
    auto f = std::make_shared<Fetch>();
    f->url = parsed.toString(QUrl::FullyEncoded).toUtf8();
    const QString ca = UpdateCaFile();
    if (!ca.isEmpty()) {
        // A certificate file that is set but not there fails the fetch before anything is sent.
        if (!QFileInfo(ca).isFile()) return {};
        f->caFile = QFile::encodeName(ca);
    }
    f->maxBytes = maxBytes;
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    QEventLoop loop;
    QThread* worker = QThread::create([f] { transfer(*f); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The quit is queued to this thread, so a worker that ends just after this test still ends the
    // loop.
    if (!worker->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes while the thread is still winding down; a QThread must not be
    // deleted before it has ended.
    worker->wait();
    delete worker;
    return f->ok ? f->body : QByteArray();
}

QString HttpsFetchText(const QString& url) {
    const QByteArray bytes = HttpsFetch(url, 16 * 1024 * 1024);
    // Stateless makes a character cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return cp1252::decode(bytes);
}
