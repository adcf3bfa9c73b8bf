/*
 * Checks the scrambling of passwords and the two places a mail password can be stored: a file in
 * the configuration folder and the desktop secret service. The fixture takes the session bus
 * address out of the environment, which leaves the file as the store. The secret service test
 * starts its own bus and keyring and hands their address to child processes, one saving and a
 * later one reading. In both stores the INI's "Password" key must end up empty.
 */
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "mail/MailPasswords.h"
#include "mail/PasswordScramble.h"
#include "support/ChildRole.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>

namespace {

// Codes 32 to 126 are 95 characters; without the quote and the equals sign 93 remain. They are in
// ascending order, so a sorted rearrangement can be compared with this string directly.
QString plainAlphabet() {
    QString all;
    for (int c = 32; c <= 126; ++c)
        if (c != '"' && c != '=') all += QChar(c);
    return all;
}

} // namespace

TEST(PasswordScramble, RoundTripsAndLeavesOthersAlone) {
    const QString all = plainAlphabet();
    ASSERT_EQ(all.size(), 93);
    const QString stored = PasswordScramble(all, -1);
    EXPECT_EQ(stored.size(), 93);
    EXPECT_NE(stored, all);
    // A rearrangement: every character once, no quote, no equals sign.
    QString sorted = stored;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, all);
    // Only -1 scrambles here; 0, 1 and 255 all have to undo it.
    for (int direction : {0, 1, 255})
        EXPECT_EQ(PasswordScramble(stored, direction), all) << direction;
    // The other order has to work too: undoing first and scrambling afterwards also returns the
    // start text.
    EXPECT_EQ(PasswordScramble(PasswordScramble(all, 0), -1), all);

    for (const QString text : {"", "äöüß€", "\"=\"=", "Geheim 12!=\"ä\t", "abcdefghijkl"}) {
        EXPECT_EQ(PasswordScramble(PasswordScramble(text, -1), 0), text);
        EXPECT_EQ(PasswordScramble(text, -1).size(), text.size());
    }
    // Characters outside the alphabet, with the quote and the equals sign among them, keep their
    // value and place in both directions.
    EXPECT_EQ(PasswordScramble(QStringLiteral("äöü\"="), -1), QStringLiteral("äöü\"="));
    EXPECT_EQ(PasswordScramble(QStringLiteral("äöü\"="), 0), QStringLiteral("äöü\"="));
}

class MailPasswordsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // Without a bus address no secret service is reached, so the tests of the file store do
        // not touch the keyring of whoever runs them.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QFile::remove(ConfigFolder() + QStringLiteral("/Korvin.ini"));
        QFile::remove(MailPasswordFilePath());
        // Comes after the INI is removed, so that values cached from the old file are not served
        // for it.
        inifile::cacheDrop();
    }
};

// Without a secret service the password goes into a file only its owner can
// read, in the configuration folder; the INI's "Password" is emptied and one
// found there is never taken for a password.
TEST_F(MailPasswordsTest, FileStoreWithoutSecretService) {
    const QString section = QStringLiteral("@Mailer");
    // Plants a password in the INI in its scrambled form; the empty result on the next line shows
    // that it is not taken over.
    IniWrite({}, section, QStringLiteral("Password"), PasswordScramble(QStringLiteral("alt"), -1));
    EXPECT_EQ(MailPasswordGet(section), QString());

    ASSERT_TRUE(MailPasswordSave(section, QStringLiteral("neu \"ü\"=")));
    ASSERT_TRUE(MailPasswordSave(QStringLiteral("@Mailer_Newsletter"), QStringLiteral("zwei")));
    EXPECT_EQ(MailPasswordGet(section), QStringLiteral("neu \"ü\"="));
    EXPECT_EQ(MailPasswordGet(QStringLiteral("@Mailer_Newsletter")), QStringLiteral("zwei"));
    // Sections are matched as a whole: "@MailerX" gets nothing although "@Mailer" has a password.
    EXPECT_EQ(MailPasswordGet(QStringLiteral("@MailerX")), QString());

    EXPECT_EQ(QFileInfo(MailPasswordFilePath()).absolutePath(), QDir(ConfigFolder()).absolutePath());
    EXPECT_NE(QFileInfo(MailPasswordFilePath()).absolutePath(), QDir(DataFolder()).absolutePath());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(MailPasswordFilePath()).constData(), &st), 0);
    // The mask cuts the file type bits off st_mode; 0600 leaves read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const QString ini = ConfigFolder() + QStringLiteral("/Korvin.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Looks at the bytes on disk, not through the INI functions: the key has to remain, with
    // nothing after the equals sign.
    EXPECT_TRUE(text.contains("[@Mailer]\r\nPassword=\r\n")) << text.constData();
    EXPECT_FALSE(text.contains("neu"));
}

// A folder standing where the file goes: the save fails and says why.
TEST_F(MailPasswordsTest, SaveThatCannotBeWrittenSaysSo) {
    // A folder at the file's path makes opening it for writing fail even for root, whom missing
    // write permission would not stop.
    QDir().mkpath(MailPasswordFilePath());
    QString error;
    EXPECT_FALSE(MailPasswordSave(QStringLiteral("@Mailer"), QStringLiteral("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht geschrieben werden"))) << error.toStdString();
    // QFile::remove in SetUp does not delete folders, so this one has to go here.
    QDir(MailPasswordFilePath()).removeRecursively();
}

// The desktop secret store: a private session bus with a real
// gnome-keyring-daemon. One child saves, another one (a fresh process, so
// nothing cached) reads it back; the file store stays empty.
namespace {

// Owns a bus daemon and a keyring daemon for as long as it lives. The constructor blocks until
// both are ready or a step fails; callers must check missing() before they use address().
class PrivateKeyring {
public:
    explicit PrivateKeyring(const QString& home) {
        QDir().mkpath(home + QStringLiteral("/run"));
        QDir().mkpath(home + QStringLiteral("/data"));
        // The XDG rules ask for a runtime folder that only its owner can enter.
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // HOME and the XDG folders point into the test's folder, so the login keyring is created
        // there and not among the user's own.
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        m_bus.setProcessEnvironment(m_env);
        // --nofork keeps the daemon a direct child that the destructor can stop; --print-address=1
        // writes the bus address to standard output, where it is read below.
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000)) {
            m_missing = QStringLiteral("dbus-daemon startet nicht");
            return;
        }
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        // Has to be entered before the environment is given to the keyring process, because
        // QProcess keeps its own copy.
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_keyring.setProcessEnvironment(m_env);
        m_keyring.setProcessChannelMode(QProcess::MergedChannels);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000)) {
            m_missing = QStringLiteral("gnome-keyring-daemon startet nicht");
            return;
        }
        // --unlock reads the keyring password from standard input up to its end, so the channel
        // must be closed after writing.
        m_keyring.write("test");
        m_keyring.waitForBytesWritten(5000);
        m_keyring.closeWriteChannel();
        // Ready once the login keyring exists.
        for (int i = 0; i < 100 && !QFile::exists(home + QStringLiteral("/data/keyrings/login.keyring")); ++i)
            QThread::msleep(50);
        // By now up to 100 x 50 ms = 5 s have passed. State and exit code in the message tell a
        // daemon that ended from one that hangs.
        if (!QFile::exists(home + QStringLiteral("/data/keyrings/login.keyring")))
            m_missing = QStringLiteral("gnome-keyring-daemon legt keinen Schlüsselbund an (%1, %2): ")
                            .arg(int(m_keyring.state()))
                            .arg(m_keyring.exitCode()) +
                        QString::fromUtf8(m_keyring.readAll());
    }
    ~PrivateKeyring() {
        // The keyring is a client of the bus and is stopped first. Each process gets 3 s to end by
        // itself before it is killed; the last wait collects the killed one.
        for (QProcess* p : {&m_keyring, &m_bus}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
            p->waitForFinished(3000);
        }
    }
    QString missing() const { return m_missing; }
    QString address() const { return m_address; }

private:
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_missing;
};

const QString kSecret = QStringLiteral("Kennwort mit ä und \"=\"");

} // namespace

TEST_CHILD_ROLE(KeyringSave) {
    inifile::cacheDrop();
    QString error;
    EXPECT_TRUE(MailPasswordSave(QStringLiteral("@Mailer"), kSecret, &error)) << error.toStdString();
    // No password file means that the secret service took the password.
    EXPECT_FALSE(QFile::exists(MailPasswordFilePath()));
    // The default "<fehlt>" would come back for a missing key, so an empty result shows that the
    // key is there and was emptied.
    EXPECT_EQ(IniRead({}, QStringLiteral("@Mailer"), QStringLiteral("Password"), QStringLiteral("<fehlt>")),
              QString());
    return 0;
}

TEST_CHILD_ROLE(KeyringRead) {
    EXPECT_EQ(MailPasswordGet(QStringLiteral("@Mailer")), kSecret);
    EXPECT_FALSE(QFile::exists(MailPasswordFilePath()));
    return 0;
}

TEST_F(MailPasswordsTest, SecretStoreOnAPrivateBus) {
    // In CI a missing daemon fails the test, so it cannot drop out unnoticed; elsewhere the test
    // is skipped.
    const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        if (ci) FAIL() << "gnome-keyring oder dbus fehlt (scripts/install-deps.sh)";
        GTEST_SKIP() << "gnome-keyring oder dbus fehlt (scripts/install-deps.sh)";
    }
    PrivateKeyring keyring(dir() + QStringLiteral("/keyring"));
    if (!keyring.missing().isEmpty()) {
        if (ci) FAIL() << keyring.missing().toStdString();
        GTEST_SKIP() << keyring.missing().toStdString();
    }
    // Puts a foreign value into the INI, which the saving child has to empty.
    IniWrite({}, QStringLiteral("@Mailer"), QStringLiteral("Password"),
             QStringLiteral("vom anderen Programm"));
    testenv::expectChildPasses(QStringLiteral("KeyringSave"),
                               {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), keyring.address()}});
    testenv::expectChildPasses(QStringLiteral("KeyringRead"),
                               {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), keyring.address()}});
}
