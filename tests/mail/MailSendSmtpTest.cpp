#include "mail/MailSendSmtp.h"
#include "common/TextFiles.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "mail/MailAccount.h"
#include "mail/MailPasswords.h"
#include "platform/Clock.h"
#include "services/MailSignature.h"
#include "support/ScriptedDialogs.h"
#include "support/SmtpTestServer.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

const QString kUser = QStringLiteral("postfach");
const QString kPassword = QStringLiteral("gEh eim\"=ß");

class MailSendSmtpTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        const QString missing = smtpTestServerMissing();
        if (!missing.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << missing.toStdString();
            GTEST_SKIP() << missing.toStdString();
        }
        // The file store, not a desktop keyring of the machine.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QFile::remove(ConfigFolder() + QStringLiteral("/Korvin.ini"));
        QFile::remove(MailPasswordFilePath());
        inifile::cacheDrop();
        setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7)); });
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Anna Tester"));
        MailSignature = QStringLiteral("Gruß, Anna");
        MailErrorsSilent = false;
    }
    void TearDown() override {
        setClock({});
        MailSignature.clear();
        MailErrorsSilent = false;
        VerzalenTest::TearDown();
    }

    void account(const QString& section, int port, bool auth = true) {
        auto set = [&](const char* key, const QString& value) {
            IniWrite({}, section, QLatin1String(key), value);
        };
        set("ServerName", QStringLiteral("127.0.0.1"));
        set("ServerPort", QString::number(port));
        set("SmtpAuth", auth ? QStringLiteral("1") : QStringLiteral("0"));
        set("UserName", kUser);
        set("ServerZertifikat", smtpTestCertificate().certFile);
        set("SenderName", QStringLiteral("Müller & Söhne"));
        set("SendereMail", QStringLiteral("absender@example.org"));
        set("Logbuch", logTemplate());
        ASSERT_TRUE(MailPasswordSave(section, kPassword));
    }
    QString logTemplate() const { return dir() + QStringLiteral("/Logbuch_Send_{JJJJ}.txt"); }
    QString logText() const { return TextFileRead(dir() + QStringLiteral("/Logbuch_Send_2026.txt")); }
    QString read(const QString& section, const char* key) const {
        return IniRead({}, section, QLatin1String(key), QStringLiteral("<fehlt>"));
    }
};

QString normalised(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

// The whole way: STARTTLS with the account's own certificate, AUTH with the
// stored password, an umlaut subject with the counter, the signature in the
// body, an attachment's bytes, the counter and the send log afterwards.
TEST_F(MailSendSmtpTest, DeliversOverStartTlsWithAuthAndCountsTheMessage) {
    SmtpTestServer server({true, kUser, kPassword});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    account(QStringLiteral("@Mailer"), server.port());
    IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("UseAnzahl"), QStringLiteral("41"));
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    const QString attachment = dir() + QStringLiteral("/Rechnung 7.bin");
    {
        QFile f(attachment);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    const int result =
        MailSendSmtp(QStringLiteral("  Empfaenger@Example.ORG "), QStringLiteral("Grüße Nr. {counterid}"),
                     QStringLiteral("Hallo Zoë,{Signatur}"), -1,
                     dir() + QStringLiteral("/fehlt.bin") + QChar(0) + attachment + QChar(0) + QChar(0),
                     QStringLiteral("kopie@example.org"), QStringLiteral("blind@example.org"), {});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject m = messages[0];
    const QJsonObject h = m["headers"].toObject();
    EXPECT_EQ(h["Subject"].toString(), QStringLiteral("Grüße Nr. 00042"));
    EXPECT_EQ(h["From"].toString(), QStringLiteral("Müller & Söhne <absender@example.org>"));
    EXPECT_EQ(h["To"].toString(), QStringLiteral("empfaenger@example.org"));
    EXPECT_EQ(h["Cc"].toString(), QStringLiteral("kopie@example.org"));
    EXPECT_FALSE(h.contains("Bcc"));
    const QString raw = m["raw"].toString();
    EXPECT_TRUE(raw.contains(QStringLiteral("\r\nSubject: =?UTF-8?B?"))) << raw.toStdString();
    EXPECT_EQ(m["mail_from"].toString(), QStringLiteral("absender@example.org"));
    EXPECT_EQ(m["rcpt_tos"].toArray().toVariantList(),
              QVariantList({"empfaenger@example.org", "kopie@example.org", "blind@example.org"}));
    EXPECT_EQ(normalised(m["body"].toString()), QStringLiteral("Hallo Zoë,\n\nGruß, Anna"));
    const QJsonArray attachments = m["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject()["name"].toString(), QStringLiteral("Rechnung 7.bin"));
    EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject()["data"].toString().toLatin1()), bytes);
    ASSERT_EQ(server.authAttempts().size(), 1);
    EXPECT_TRUE(server.authAttempts()[0].endsWith(QLatin1String("tls=True")));

    EXPECT_EQ(read(QStringLiteral("@Mailer"), "UseAnzahl"), QStringLiteral("42"));
    EXPECT_EQ(read(QStringLiteral("@Mailer"), "UseZuletzt"), QStringLiteral("14.03.2026 09:08:07"));
    EXPECT_EQ(logText(),
              QStringLiteral("14.03.2026 09:08:07  / User: Anna Tester (Korvins-Verzalen) / From:  / "
                             "To: empfaenger@example.org / Sub: Grüße Nr. 00042 / CC: kopie@example.org / "
                             "BCC: blind@example.org\r\n"));
    // The password never reached a file of the program but its own store.
    EXPECT_FALSE(logText().contains(kPassword));
    EXPECT_EQ(read(QStringLiteral("@Mailer"), "Password"), QString());
}

// The three lines of a message that did not leave, and what the user sees.
TEST_F(MailSendSmtpTest, RefusedUnsetAndFailedMessagesLeaveTheirLines) {
    // Refused: no box, the counter is not moved.
    account(QStringLiteral("@Mailer"), 1);
    EXPECT_EQ(
        MailSendSmtp(QStringLiteral("kein-at.example.org"), QStringLiteral("Hallo"), {}, 0, {}, {}, {}, {}),
        -1);
    EXPECT_EQ(MailSendSmtp(QStringLiteral("a@example.org"), QStringLiteral("Hallo"), {}, 0, {},
                           QStringLiteral("gut@example.org; schlecht@"), {}, {}),
              -1);
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    // Not set up: the named account falls back to "@Mailer", which has no
    // server either.
    IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("ServerName"), {});
    scriptedDialogs().answer(vbOK);
    EXPECT_EQ(
        MailSendSmtp(QStringLiteral("a@example.org"), {}, {}, 0, {}, {}, {}, QStringLiteral("Newsletter")),
        -1);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Error: eMail-Account  nicht eingerichtet"));
    EXPECT_EQ(scriptedDialogs().last().title,
              QStringLiteral("eMail versenden (interner Mailer) Account: ''"));
    EXPECT_EQ(scriptedDialogs().last().style, vbCritical);

    // Failed: a server that has stopped.
    int port = 0;
    {
        SmtpTestServer gone({true, kUser, kPassword});
        port = gone.port();
    }
    ASSERT_GT(port, 0);
    account(QStringLiteral("@Mailer"), port);
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbOK);
    EXPECT_EQ(MailSendSmtp(QStringLiteral("b@example.org"), QStringLiteral("Zweiter"), {}, 0, {}, {}, {}, {}),
              -1);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    const QString text = scriptedDialogs().last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Es ist ein Fehler beim Versenden der eMail an b@example.org "
                                               "aufgetreten?\r\n\r\nError: LastReponse:")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSMTPError: 0\r\n"))) << text.toStdString();
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("Tipp:\r\n\r\nIst das eMail-Konto unter Einstellungen der "
                                     "Korvins-Verzalen richtig konfiguriert?\r\n\r\nBesteht eine "
                                     "Verbindung zum Internet und ist die Firewall richtig eingerichtet?")))
        << text.toStdString();
    // A failed send counts nothing (and a subject without {CounterID} does not
    // read the counter).
    EXPECT_EQ(read(QStringLiteral("@Mailer"), "UseAnzahl"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(read(QStringLiteral("@Mailer"), "UseZuletzt"), QStringLiteral("<fehlt>"));

    const QStringList lines = logText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(
        lines[0],
        QStringLiteral("14.03.2026 09:08:07  / Error: eMail ist ungültig 'kein-at.example.org' (Hallo)"));
    EXPECT_EQ(lines[1],
              QStringLiteral("14.03.2026 09:08:07  / Error: eMail ist ungültig 'schlecht@' (Hallo)"));
    EXPECT_EQ(lines[2], QStringLiteral("14.03.2026 09:08:07  / Error: eMail-Account  nicht eingerichtet"));
    EXPECT_TRUE(
        lines[3].startsWith(QStringLiteral("14.03.2026 09:08:07  / Error: LastReponse:  / SMTPError: 0 / ")))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" / To: 'b@example.org'"))) << lines[3].toStdString();
}

// An account that authenticates never offers its password without TLS: a
// server without STARTTLS sees no AUTH, and the message fails.
TEST_F(MailSendSmtpTest, NoPasswordWithoutStartTls) {
    SmtpTestServer plain({false, kUser, kPassword});
    ASSERT_GT(plain.port(), 0) << plain.error().toStdString();
    account(QStringLiteral("@Mailer"), plain.port());
    MailErrorsSilent = true;
    EXPECT_EQ(MailSendSmtp(QStringLiteral("a@example.org"), QStringLiteral("x"), {}, 0, {}, {}, {}, {}), -1);
    EXPECT_TRUE(plain.authAttempts().isEmpty()) << plain.authAttempts().join(u'|').toStdString();
    EXPECT_TRUE(plain.messages().isEmpty());
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_TRUE(logText().contains(QStringLiteral("/ Error: LastReponse: ")));
}

// Without authentication the message still goes, over STARTTLS when the
// server offers it; an empty body arrives as one blank.
TEST_F(MailSendSmtpTest, WithoutAuthTheMessageGoesAndAnEmptyBodyIsOneBlank) {
    SmtpTestServer server({true, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    account(QStringLiteral("@Mailer_Newsletter"), server.port(), false);
    MailSignature.clear();
    EXPECT_EQ(MailSendSmtp(QStringLiteral("a@example.org"), {}, QStringLiteral("\r\n"), 0, {}, {}, {},
                           QStringLiteral(" Newsletter ")),
              0);
    // A line break in the subject cannot start a header line of its own.
    EXPECT_EQ(MailSendSmtp(QStringLiteral("a@example.org"), QStringLiteral("Hallo\nBcc: fremd@example.org"),
                           QStringLiteral("x"), 0, {}, {}, {}, QStringLiteral("Newsletter")),
              0);
    ASSERT_EQ(server.messages().size(), 2);
    EXPECT_EQ(server.messages()[1]["headers"].toObject()["Subject"].toString(),
              QStringLiteral("Hallo Bcc: fremd@example.org"));
    EXPECT_EQ(server.messages()[1]["rcpt_tos"].toArray().size(), 1);
    EXPECT_EQ(server.messages()[0]["headers"].toObject()["Subject"].toString(),
              QStringLiteral("eMail von Anna Tester"));
    EXPECT_EQ(normalised(server.messages()[0]["body"].toString()), QStringLiteral(" "));
    EXPECT_TRUE(server.authAttempts().isEmpty());
    EXPECT_TRUE(logText().contains(QStringLiteral("/ From: _Newsletter / To: a@example.org")));
}

TEST_F(MailSendSmtpTest, NoSendDoesNothing) {
    EXPECT_EQ(MailSendSmtp(QStringLiteral("$nOsEnD"), QStringLiteral("x"), {}, 0, {}, {}, {}, {}), -2);
    EXPECT_EQ(read(QStringLiteral("@Mailer"), "UseAnzahl"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(read(QStringLiteral("@Mailer"), "Logbuch"), QStringLiteral("<fehlt>"));
}

TEST_F(MailSendSmtpTest, AccountChoice) {
    struct Case {
        QStringList setUp; // sections with a ServerName
        QString name;
        QString section;
        QString shown;
    } const cases[] = {
        {{"@Mailer", "@MailerNewsletter", "@Mailer_Newsletter"},
         "Newsletter",
         "@Mailer_Newsletter",
         "_Newsletter"},
        {{"@Mailer", "@MailerNewsletter"}, " Newsletter ", "@MailerNewsletter", "Newsletter"},
        {{"@Mailer"}, "Newsletter", "@Mailer", ""},
        {{}, "Newsletter", "@Mailer", ""},
        {{"@Mailer", "@Mailer_"}, "", "@Mailer_", "_"},
        {{"@MAILERshop"}, "Shop", "@MailerShop", "Shop"},
    };
    for (const Case& c : cases) {
        QFile::remove(ConfigFolder() + QStringLiteral("/Korvin.ini"));
        inifile::cacheDrop();
        for (const QString& s : c.setUp)
            IniWrite({}, s, QStringLiteral("ServerName"), QStringLiteral("smtp.example.org"));
        const QString section = MailAccountSection(c.name);
        EXPECT_EQ(section.toLower(), c.section.toLower()) << c.name.toStdString();
        EXPECT_EQ(MailAccountNameOf(section).toLower(), c.shown.toLower()) << c.name.toStdString();
    }
}
