#include "SettingsFixture.h"

#include "mail/PasswordScramble.h"
#include "platform/Clock.h"
#include "settings/Setup.h"
#include "support/PrintQString.h"
#include "support/SmtpTestServer.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>

namespace {

const QString kPassword = QStringLiteral("Gehe1m-Wort!");

class SetupMailTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        const QString missing = smtpTestServerMissing();
        if (!missing.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << missing.toStdString();
            GTEST_SKIP() << missing.toStdString();
        }
        setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7)); });
    }
    void TearDown() override {
        setClock({});
        SettingsTest::TearDown();
    }
    // The account as the user types it into the dialog; server, port and
    // certificate are settings the dialog does not show.
    void typeAccount(::Setup& setup, int port) {
        IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("ServerPort"), QString::number(port));
        IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("SmtpAuth"), QStringLiteral("1"));
        IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("ServerZertifikat"),
                 smtpTestCertificate().certFile);
        IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("Logbuch"),
                 dir() + QStringLiteral("/Logbuch.txt"));
        setup.txtSmtpSenderName->setCurrentText(QStringLiteral("Anna Tester"));
        setup.txtSmtpSendereMail->setCurrentText(QStringLiteral("anna@example.org"));
        setup.txtSmtpServerName->setCurrentText(QStringLiteral("127.0.0.1"));
        setup.txtSmtpUserName->setCurrentText(QStringLiteral("anna"));
        setup.txtSmtpPassword->setText(kPassword);
    }
    // Files of the configuration and data folders that hold the password in
    // plain or stored form, the password store's own file excepted.
    QStringList filesWithPassword() const {
        QStringList found;
        const QList<QByteArray> forms = {kPassword.toUtf8(), PasswordScramble(kPassword, -1).toUtf8(),
                                         kPassword.toUtf8().toBase64()};
        for (const QString& folder : {ConfigFolder(), dir()}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (QFileInfo(path) == QFileInfo(MailPasswordFilePath())) continue;
                const QByteArray content = bytes(path);
                for (const QByteArray& form : forms)
                    if (content.contains(form)) found << path;
            }
        }
        return found;
    }
};

} // namespace

TEST_F(SetupMailTest, TheAccountTestSendsToTheSenderOverStartTlsWithLogin) {
    SmtpTestServer server({true, QStringLiteral("anna"), kPassword});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("Password"),
             PasswordScramble(QStringLiteral("alt"), -1));
    ::Setup setup;
    typeAccount(setup, server.port());
    scriptedDialogs().answer(vbOK);
    setup.befSmtpTest_Click();

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject headers = mails[0].value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("Subject")).toString(),
              QStringLiteral("Korvins-Verzalen Test-eMail vom 14.03.2026 09:08"));
    EXPECT_EQ(mails[0].value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray{QStringLiteral("anna@example.org")});
    EXPECT_TRUE(
        mails[0]
            .value(QStringLiteral("body"))
            .toString()
            .startsWith(QStringLiteral("Die ist eine Test-eMail zur Überprüfung der Einstellungen.")));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Kontoeinstellungen testen..."));
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(
        QStringLiteral("Es wurde eine Test-eMail an Ihr eigenes Konto gesendet.\r\n\r\nSehen Sie bitte")));
    // The account was stored before sending; the password only in its store.
    EXPECT_EQ(IniRead({}, QStringLiteral("@Mailer"), QStringLiteral("SendereMail")),
              QStringLiteral("anna@example.org"));
    EXPECT_EQ(IniRead({}, QStringLiteral("@Mailer"), QStringLiteral("Password"), QStringLiteral("<fehlt>")),
              QString());
    EXPECT_EQ(MailPasswordGet(QStringLiteral("@Mailer")), kPassword);
    EXPECT_EQ(QFileInfo(MailPasswordFilePath()).permissions() & 0x00FF, 0);
    setup.befOk_Click();
    EXPECT_TRUE(filesWithPassword().isEmpty()) << filesWithPassword().join(u' ').toStdString();
    ::Setup again;
    EXPECT_EQ(again.txtSmtpPassword->text(), kPassword);
}

TEST_F(SetupMailTest, WithTheServerDownOnlyTheSendersMessageShows) {
    int port = 0;
    {
        SmtpTestServer server({true, QStringLiteral("anna"), kPassword});
        ASSERT_GT(server.port(), 0) << server.error().toStdString();
        port = server.port();
    }
    ::Setup setup;
    typeAccount(setup, port);
    scriptedDialogs().answer(vbOK);
    setup.befSmtpTest_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_NE(scriptedDialogs().last().title, QStringLiteral("Kontoeinstellungen testen..."));
    EXPECT_TRUE(filesWithPassword().isEmpty()) << filesWithPassword().join(u' ').toStdString();
}
