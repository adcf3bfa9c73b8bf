#include "HttpsTestServer.h"
#include "SettingsFixture.h"

#include "env/ProgramVersion.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "settings/UpdateInstall.h"
#include "settings/VersionsPruefung.h"
#include "support/PrintQString.h"
#include "support/SmtpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QThread>

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// An Ed25519 key made and used by the openssl command line alone.
struct OpensslKey {
    QString pem;
    QString publicBase64;
};

OpensslKey opensslKey(const QString& folder) {
    OpensslKey key{folder + QStringLiteral("/key.pem"), {}};
    if (!run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                         QStringLiteral("ed25519"), QStringLiteral("-out"), key.pem})
             .isEmpty())
        return {};
    const QString der = folder + QStringLiteral("/key.pub.der");
    run(QStringLiteral("openssl"),
        {QStringLiteral("pkey"), QStringLiteral("-in"), key.pem, QStringLiteral("-pubout"),
         QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der});
    QFile f(der);
    if (!f.open(QIODevice::ReadOnly)) return {};
    key.publicBase64 = QString::fromLatin1(f.readAll().right(32).toBase64());
    return key;
}

QByteArray opensslSign(const OpensslKey& key, const QByteArray& data, const QString& folder) {
    const QString in = folder + QStringLiteral("/data.bin"), out = folder + QStringLiteral("/data.sig");
    QFile f(in);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
    f.close();
    run(QStringLiteral("openssl"),
        {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"), key.pem,
         QStringLiteral("-rawin"), QStringLiteral("-in"), in, QStringLiteral("-out"), out});
    QFile s(out);
    return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray setupBytes(int size) {
    QByteArray b(size, 'x');
    b.replace(0, 10, "#!/bin/sh\n");
    return b;
}

} // namespace

TEST(UpdateSignature, DetachedEd25519ByTheConfiguredKeyOnly) {
    const QString folder = testenv::freshDir(QStringLiteral("sig"));
    const OpensslKey key = opensslKey(folder);
    const OpensslKey other = opensslKey(testenv::freshDir(QStringLiteral("sig2")));
    ASSERT_FALSE(key.publicBase64.isEmpty()) << "openssl ed25519";
    const QByteArray data = setupBytes(1000);
    const QByteArray sig = opensslSign(key, data, folder);
    ASSERT_EQ(sig.size(), 64);
    QByteArray altered = data;
    altered[500] = 'y';
    EXPECT_TRUE(SetupSignatureValid(data, sig, key.publicBase64));
    EXPECT_FALSE(SetupSignatureValid(altered, sig, key.publicBase64));
    EXPECT_FALSE(SetupSignatureValid(data, sig, other.publicBase64));
    EXPECT_FALSE(SetupSignatureValid(data, sig.left(63), key.publicBase64));
    EXPECT_FALSE(SetupSignatureValid(data, {}, key.publicBase64));
    EXPECT_FALSE(SetupSignatureValid(data, sig, QString()));
    EXPECT_FALSE(SetupSignatureValid(data, sig, QStringLiteral("kein*base64")));
    EXPECT_FALSE(SetupSignatureValid(data, sig, QString::fromLatin1(QByteArray(31, 'k').toBase64())));
}

namespace {

class UpdateDialogTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        if (!server.error().isEmpty() || server.port() == 0) GTEST_SKIP() << server.error().toStdString();
        key = opensslKey(dir());
        ASSERT_FALSE(key.publicBase64.isEmpty());
        UpdateEndRequested = false;
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Homepage"), server.base());
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("UpdateCaFile"),
                 smtpTestCertificate().certFile);
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("UpdatePublisherKey"), key.publicBase64);
        server.put(
            QStringLiteral("versions_info.txt"),
            QStringLiteral("[Version]\r\nVerzalen=2099.01.0001\r\n[URL]\r\ndlVerzalen=%1/dl/Setup.bin\r\n")
                .arg(server.base())
                .toUtf8());
        QFile::remove(SetupFilePath());
        setUpdateJobStarter([this](const UpdateJob& job) {
            jobs.push_back(job);
            return startResult;
        });
    }
    void TearDown() override {
        setUpdateJobStarter({});
        UpdateEndRequested = false;
        SettingsTest::TearDown();
    }
    void offer(int size, bool signedByKey = true) {
        const QByteArray data = setupBytes(size);
        server.put(QStringLiteral("dl/Setup.bin"), data);
        if (signedByKey)
            server.put(QStringLiteral("dl/Setup.bin.sig"), opensslSign(key, data, dir()));
        else
            server.remove(QStringLiteral("dl/Setup.bin.sig"));
    }
    double counter(const char* name) {
        return Val(IniRead({}, {}, QLatin1String(name), QStringLiteral("0")));
    }

    HttpsTestServer server;
    OpensslKey key;
    std::vector<UpdateJob> jobs;
    bool startResult = true;
};

const QString kNotLoaded =
    QStringLiteral("Die aktuelle Version wird geladen; der Vorgang kann einige Minuten dauern...\r\n\r\n\r\n"
                   "Die neueste Version wurde leider nicht geladen.\r\n\r\n"
                   "Evtl. kann keine Internetverbindung hergestellt werden.\r\n");

} // namespace

TEST_F(UpdateDialogTest, ASignedSetupIsInstalledAfterTheQuestion) {
    offer(100000);
    VersionsPruefung dialog;
    dialog.show();
    dialog.TimerInit_Timer();
    scriptedDialogs().answer(vbOK);
    dialog.befOk_Click(1);
    ASSERT_EQ(jobs.size(), 1u) << dialog.txtInfo2->Text().toStdString();
    EXPECT_TRUE(UpdateEndRequested);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Installation der neuesten Version"));
    EXPECT_EQ(scriptedDialogs().last().style, vbOKCancel | vbInformation);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral(
                  "Die Verzalen-Daten werden jetzt gespeichert,\r\ndas Programm beendet\r\nund die neueste "
                  "Version installiert.\r\n\r\nVor jeder neuen Installation ist eine Datensicherung "
                  "empfehlenswert!"));
    EXPECT_TRUE(dialog.txtInfo2->Text().endsWith(
        QStringLiteral("Laden der neuesten Version ist abgeschlossen...\r\n")));
    const UpdateJob& job = jobs.front();
    EXPECT_EQ(job.setupPath, TempFolder() + QStringLiteral("/Setup_Verzalen"));
    EXPECT_EQ(job.jobPath, TempFolder() + QStringLiteral("/Setup_Job.sh"));
    EXPECT_EQ(job.processId, QCoreApplication::applicationPid());
    EXPECT_EQ(bytes(job.setupPath), setupBytes(100000));
    const QFileDevice::Permissions setupMode = QFileInfo(job.setupPath).permissions();
    EXPECT_TRUE(setupMode & QFileDevice::ExeOwner);
    EXPECT_EQ(setupMode & 0x00FF, 0);
    EXPECT_EQ(counter("Stat_UpdIni"), 1);
    EXPECT_EQ(counter("Stat_UpdRun"), 1);
}

TEST_F(UpdateDialogTest, TooSmallUnsignedOrForeignSetupsAreDeletedAndNeverRun) {
    const std::function<void()> offers[] = {
        [this] { offer(99999); },
        [this] { offer(100000, false); },
        [this] {
            offer(100000);
            server.put(QStringLiteral("dl/Setup.bin.sig"), QByteArray(64, 's'));
        },
        [this] {
            offer(100000);
            IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("UpdatePublisherKey"), QString());
        },
        [this] { server.put(QStringLiteral("versions_info.txt"), "[Version]\r\nVerzalen=2099.01.0001\r\n"); },
    };
    int n = 0;
    for (const auto& prepare : offers) {
        prepare();
        VersionsPruefung dialog;
        dialog.TimerInit_Timer();
        dialog.befOk_Click(1);
        EXPECT_EQ(dialog.txtInfo2->Text(), kNotLoaded) << n;
        EXPECT_FALSE(QFile::exists(SetupFilePath())) << n;
        EXPECT_TRUE(jobs.empty()) << n;
        EXPECT_FALSE(UpdateEndRequested) << n;
        EXPECT_TRUE(dialog.befOk[1]->isEnabled()) << n;
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("UpdatePublisherKey"), key.publicBase64);
        ++n;
    }
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(counter("Stat_UpdIni"), 5);
    EXPECT_EQ(counter("Stat_UpdRun"), 0);
}

TEST_F(UpdateDialogTest, CancelKeepsTheProgramAndCountsOnlyTheDownload) {
    offer(100000);
    VersionsPruefung dialog;
    dialog.show();
    dialog.TimerInit_Timer();
    scriptedDialogs().answer(vbCancel);
    dialog.befOk_Click(1);
    EXPECT_FALSE(QFile::exists(SetupFilePath()));
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(UpdateEndRequested);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(counter("Stat_UpdIni"), 1);
    EXPECT_EQ(counter("Stat_UpdRun"), 0);
}

TEST_F(UpdateDialogTest, AJobThatDoesNotStartLeavesTheDialogOpen) {
    offer(100000);
    startResult = false;
    VersionsPruefung dialog;
    dialog.show();
    dialog.TimerInit_Timer();
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    dialog.befOk_Click(1);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_FALSE(UpdateEndRequested);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Die Installation konnte nicht gestartet werden."));
    EXPECT_FALSE(QFile::exists(SetupFilePath()));
}

TEST(UpdateJob, WaitsForTheProgramRunsTheSetupRestartsAndCleansUp) {
    const QString root = testenv::freshDir(QStringLiteral("job"));
    const QString folder = root + QStringLiteral("/Pro gramm \"neu\" 's");
    const QString temp = root + QStringLiteral("/tmp mit Blank");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(temp));
    const QString record = root + QStringLiteral("/record.txt");
    qint64 pid = 0;
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("2")}, {}, &pid));
    auto script = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const QByteArray rec = QFile::encodeName(record);
    UpdateJob job;
    job.jobPath = temp + QStringLiteral("/Setup_Job.sh");
    job.setupPath = temp + QStringLiteral("/Setup_Verzalen");
    job.programFolder = folder;
    job.programFile = QStringLiteral("Verzalen 'x'");
    job.processId = pid;
    script(job.setupPath, "#!/bin/sh\nif kill -0 " + QByteArray::number(pid) +
                              " 2>/dev/null; then echo noch-da >> '" + rec +
                              "'; fi\nfor a in \"$@\"; do echo \"setup:$a\" >> '" + rec + "'; done\n");
    script(folder + u'/' + job.programFile, "#!/bin/sh\necho \"programm:$(pwd)\" >> '" + rec + "'\n");
    ASSERT_TRUE(UpdateJobStart(job));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000 && (QFile::exists(job.jobPath) || !contentOf(record).contains("programm:")))
        QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(job.jobPath));
    EXPECT_FALSE(QFile::exists(job.setupPath));
    EXPECT_EQ(QString::fromUtf8(contentOf(record)), QStringLiteral("setup:/SILENT\nsetup:/DIR=") + folder +
                                                        QStringLiteral("\nprogramm:") + folder +
                                                        QStringLiteral("\n"));
    EXPECT_TRUE(SetupJobScript().contains(QStringLiteral("echo Starte Setup\n")));
}
