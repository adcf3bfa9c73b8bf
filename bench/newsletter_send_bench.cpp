// A newsletter run of 1,000 mails to a local aiosmtpd with the pause at 0,
// through the dialog's send command (previews, resume key, log, the built-in
// sender with its counter and stamp), against plain libcurl sends of the same
// prepared messages to the same server. Also timed: the three INI writes the
// run makes per mail (resume key; counter and stamp) alone, as the run makes
// them and each synced to the disk, and the same keys written one by one.
// The ratios are printed after the table.
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniSyncAtEnd.h"
#include "env/ini/IniWriteKeys.h"
#include "mail/NewsletterText.h"
#include "mail/RecipientListBox.h"
#include "mail/SmtpTransport.h"
#include "mail/expEMAIL.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordList.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>

namespace {

constexpr int kMails = 1000;
int gPort = 0;

QStringList records() {
    QStringList lines;
    for (int i = 0; i < kMails; ++i) {
        QStringList f(36);
        f[1] = QStringLiteral("Müller%1").arg(i);
        f[2] = QStringLiteral("Jörg");
        f[14] = QStringLiteral("empfaenger%1@example.org").arg(i);
        lines << f.join(u'\t') + u'\t';
    }
    return lines;
}

const QString kSubject = QStringLiteral("Grüße an {Vorname}");
const QString kBody =
    QStringLiteral("Hallo {Vorname} {Nachname},\r\nhier ist der Newsletter mit vielen Grüßen.");

void BM_NewsletterRun(benchmark::State& state) {
    for (auto _ : state) {
        expEMAIL form;
        form.ZeitInit_Timer();
        form.Text1[1]->setText(kSubject);
        form.Text1[0]->setText(kBody);
        form.ZeitInfo_Timer();
        form.mnuEmailSendIntern_Click();
    }
}

struct Upload {
    QByteArray data;
    qsizetype at = 0;
};

size_t readPart(char* buffer, size_t size, size_t count, void* user) {
    auto* u = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, size_t(u->data.size() - u->at));
    memcpy(buffer, u->data.constData() + u->at, n);
    u->at += qsizetype(n);
    return n;
}

// The same mails, prepared once, each handed over on a handle of its own.
void BM_PlainCurlSends(benchmark::State& state) {
    QList<QByteArray> mails;
    for (int i = 0; i < kMails; ++i) {
        const QString subject = QStringLiteral("Gruesse an Joerg");
        const QString body =
            QStringLiteral("Hallo Joerg Mueller%1,\r\nhier ist der Newsletter mit vielen Gruessen.").arg(i);
        mails << ("From: newsletter@example.org\r\nTo: empfaenger" + QByteArray::number(i) +
                  "@example.org\r\nSubject: " + subject.toUtf8() +
                  "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body.toUtf8() +
                  "\r\n");
    }
    const QByteArray url = "smtp://127.0.0.1:" + QByteArray::number(gPort);
    for (auto _ : state) {
        for (int i = 0; i < kMails; ++i) {
            CURL* curl = curl_easy_init();
            Upload upload{mails[i]};
            const QByteArray to = "<empfaenger" + QByteArray::number(i) + "@example.org>";
            curl_slist* rcpt = curl_slist_append(nullptr, to.constData());
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<newsletter@example.org>");
            curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPart);
            curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
            curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
            benchmark::DoNotOptimize(curl_easy_perform(curl));
            curl_slist_free_all(rcpt);
            curl_easy_cleanup(curl);
        }
    }
}

// The built-in sender's transfer alone (SmtpSend), without the run's
// previews, logs and INI writes: the same mails as the run's.
void BM_TransferOnly(benchmark::State& state) {
    SmtpMessage m;
    m.host = QStringLiteral("127.0.0.1");
    m.port = gPort;
    m.auth = false;
    m.senderAddress = QStringLiteral("newsletter@example.org");
    for (auto _ : state) {
        for (int i = 0; i < kMails; ++i) {
            m.to = QStringLiteral("empfaenger%1@example.org").arg(i);
            m.subject = QStringLiteral("Grüße an Jörg");
            m.body =
                QStringLiteral("Hallo Jörg Müller%1,\r\nhier ist der Newsletter mit vielen Grüßen.").arg(i);
            benchmark::DoNotOptimize(SmtpSend(m).sent);
        }
    }
}

const QString kStampFormat = QStringLiteral("dd.mm.yyyy hh:nn:ss");

// What the run and the sender write into the family INI for each mail, as
// they write it: the resume key before the mail, the account's count and
// stamp as one change after it, without a sync to the disk per mail, and the
// file synced once at the end.
void BM_IniWritesPerMail(benchmark::State& state) {
    for (auto _ : state) {
        IniSyncAtEnd syncAtEnd({}, QStringLiteral("@Mailer_Newsletter"));
        for (int i = 0; i < kMails; ++i) {
            IniWriteInPlace({}, {}, QStringLiteral("NewsletterLastSendID"), QString::number(i));
            IniCounterAddWithKeys({}, QStringLiteral("@Mailer_Newsletter"), QStringLiteral("UseAnzahl"), 1,
                                  {{QStringLiteral("UseZuletzt"), Format(now(), kStampFormat)}});
        }
    }
}

// The same with a rewrite synced to the disk per change, for comparison.
void BM_IniWritesPerMailSynced(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kMails; ++i) {
            IniWrite({}, {}, QStringLiteral("NewsletterLastSendID"), QString::number(i));
            IniCounterAddWithKeys({}, QStringLiteral("@Mailer_Newsletter"), QStringLiteral("UseAnzahl"), 1,
                                  {{QStringLiteral("UseZuletzt"), Format(now(), kStampFormat)}});
        }
    }
}

// The three keys written one by one, each a synced rewrite.
void BM_IniWritesPerMailOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kMails; ++i) {
            IniWrite({}, {}, QStringLiteral("NewsletterLastSendID"), QString::number(i));
            IniCounterAdd({}, QStringLiteral("@Mailer_Newsletter"), QStringLiteral("UseAnzahl"), 1);
            IniWrite({}, QStringLiteral("@Mailer_Newsletter"), QStringLiteral("UseZuletzt"),
                     Format(now(), kStampFormat));
        }
    }
}

BENCHMARK(BM_PlainCurlSends)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NewsletterRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TransferOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IniWritesPerMail)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IniWritesPerMailSynced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IniWritesPerMailOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool serverAnswers(int port) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(200)) return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    // Every question answered Yes, no other dialog.
    setDialogs(std::make_unique<bench::AnsweringDialogs>([](int) { return vbYes; }));
    QDir().mkpath(DataFolder());

    gPort = freePort();
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                  QStringLiteral("-c"), QStringLiteral("aiosmtpd.handlers.Sink"), QStringLiteral("-l"),
                  QStringLiteral("127.0.0.1:%1").arg(gPort)});
    if (!server.waitForStarted(10000) || !serverAnswers(gPort)) {
        std::fprintf(stderr, "aiosmtpd did not start (python3-aiosmtpd)\n");
        return 1;
    }
    for (const char* section : {"@Mailer", "@Mailer_Newsletter"}) {
        IniWrite({}, QString::fromLatin1(section), QStringLiteral("ServerName"), QStringLiteral("127.0.0.1"));
        IniWrite({}, QString::fromLatin1(section), QStringLiteral("ServerPort"), QString::number(gPort));
        IniWrite({}, QString::fromLatin1(section), QStringLiteral("SmtpAuth"), QStringLiteral("0"));
        IniWrite({}, QString::fromLatin1(section), QStringLiteral("SendereMail"),
                 QStringLiteral("newsletter@example.org"));
    }
    AddressWindowStandIn window;
    addressWindowSet(&window);
    window.Liste().setItems(records());
    NewsletterPauseSeconds = 0;

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("newsletter run of %d mails / plain libcurl sends: %.2fx (goal at most 3x)\n", kMails,
                t.ratio("BM_NewsletterRun/iterations:1", "BM_PlainCurlSends/iterations:1"));
    // Adjusted times in the benchmarks' unit, milliseconds.
    const auto ms = [&](const char* name) {
        const auto it = t.real.find(name);
        return it == t.real.end() ? 0.0 : it->second;
    };
    std::printf("the INI writes per mail (resume key; count and stamp as one change) take %.1f %% of a "
                "mail's time in the run (%.2f ms a mail; each change synced to the disk: %.2f ms, the three "
                "keys one by one synced: %.2f ms)\n",
                100.0 * t.ratio("BM_IniWritesPerMail/iterations:1", "BM_NewsletterRun/iterations:1"),
                ms("BM_IniWritesPerMail/iterations:1") / kMails,
                ms("BM_IniWritesPerMailSynced/iterations:1") / kMails,
                ms("BM_IniWritesPerMailOneByOne/iterations:1") / kMails);
    std::printf("a mail in the run: %.2f ms, of it %.2f ms outside the INI writes; the built-in transfer "
                "alone: %.2f ms; a plain libcurl send: %.2f ms\n",
                ms("BM_NewsletterRun/iterations:1") / kMails,
                (ms("BM_NewsletterRun/iterations:1") - ms("BM_IniWritesPerMail/iterations:1")) / kMails,
                ms("BM_TransferOnly/iterations:1") / kMails, ms("BM_PlainCurlSends/iterations:1") / kMails);
    addressWindowSet(nullptr);
    server.kill();
    server.waitForFinished(5000);
    return 0;
}
