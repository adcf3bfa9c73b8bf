/*
 * Drives MailSend along its two routes, the mailto link and the external command, and checks what
 * reaches the other side. The fixture replaces the desktop's opener and the clock, so links are
 * collected in a list and log times are fixed. The command route is set up through INI entries and
 * runs a real child script that records its arguments. Results are read from the return value, the
 * collected links, the recorded arguments, the debug log and the mail error log.
 */
#include "services/MailSend.h"
#include "common/TextFiles.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/KeySender.h"
#include "platform/Shell.h"
#include "services/MailSignature.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrlQuery>

namespace {

// Section of the INI file that the tests fill with the command templates, the wait time and the
// send keys.
const QString kLink = QStringLiteral("Verknüpfung");

// Holds the replaced opener and its answer. The settings and both logs live outside the object, so
// they are reset for each test.
class MailSendTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        QFile::remove(ConfigFolder() + QStringLiteral("/Korvin.ini"));
        QFile::remove(DebugLogPath());
        QFile::remove(MailErrorLogPath());
        // The file has just been deleted behind the cache's back; without this call, values of an
        // earlier test could still be read.
        inifile::cacheDrop();
        // An empty subject is filled with this name, as in "eMail von Anna Tester".
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Anna Tester"));
        DebugLogReset();
        DebugModeSet(true);
        // The mail error log starts its line with this time, which a test compares literally.
        setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7)); });
        // The lambda reads openerAnswers at the time of the call, so a test can make the opener
        // fail after SetUp has run.
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return openerAnswers;
        });
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture and must be gone before the object is
        // destroyed. The clock, debug mode and signature are global too and would carry over into
        // the next test.
        shell::setOpener({});
        setClock({});
        DebugModeSet(false);
        MailSignature.clear();
        VerzalenTest::TearDown();
    }
    QString debugText() const { return TextFileRead(DebugLogPath()); }

    QList<QUrl> opened;
    bool openerAnswers = true;
};

// Full decoding is needed to compare with the typed text; other modes may leave some percent codes
// in place.
QString decoded(const QUrl& url, const char* item) {
    return QUrlQuery(url).queryItemValue(QLatin1String(item), QUrl::FullyDecoded);
}

// A child that writes each of its arguments, NUL-terminated, into a file.
class ArgvRecorder {
public:
    // Writes the script on construction, so its path can go straight into a command template. The
    // folder must not contain an apostrophe, because the paths stand in single quotes inside the
    // script.
    explicit ArgvRecorder(const QString& folder)
        : m_script(folder + QStringLiteral("/mailer.sh")), m_out(folder + QStringLiteral("/argv.bin")) {
        QFile f(m_script);
        f.open(QIODevice::WriteOnly);
        // The list is written under another name and then moved, so argv() cannot see a
        // half-written file. NUL separates the arguments because they may themselves contain
        // blanks and line breaks.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + QFile::encodeName(m_out) +
                ".part'\nmv '" + QFile::encodeName(m_out) + ".part' '" + QFile::encodeName(m_out) + "'\n");
        f.close();
        // Without the execute right the script could not be started as a program.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString script() const { return m_script; }
    // The child runs on its own, so this polls for its file for up to 10 seconds. If none appears
    // it returns a marker text, which makes the comparison fail readably.
    QStringList argv() const {
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(m_out) && t.elapsed() < 10000)
            QThread::msleep(20);
        QFile f(m_out);
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<nichts>")};
        QStringList out = QString::fromUtf8(f.readAll()).split(QChar(0));
        // Every argument ends in NUL, so split leaves one empty piece too many. An argument that
        // is itself empty stays: a, NUL, NUL, b, NUL gives "a", "" and "b".
        out.removeLast();
        return out;
    }

private:
    QString m_script;
    QString m_out;
};

class RecordingKeys : public KeySender {
public:
    // The process id differs from run to run, so just its being positive is recorded, as 1 or 0
    // before the colon.
    bool send(qint64 processId, const QString& keys) override {
        sent << QStringLiteral("%1:%2").arg(processId > 0).arg(keys);
        return true;
    }
    QStringList sent;
};

} // namespace

// Each text arrives in its own part of the link, as typed: the mail link
// decodes to exactly the recipient, subject and body.
TEST_F(MailSendTest, MailLinkDecodesToWhatWasTyped) {
    // The texts contain the characters that have a meaning in a link. Left unencoded, the & and
    // the "&bcc=" in the body would start new items, and the plus sign could be read as a blank.
    const QString subject = QStringLiteral("Größe: 100 % & mehr? a+b = c");
    const QString body = QStringLiteral("Zeile 1 & 2\r\nZeile 2&bcc=fremd@example.org 50 %");
    EXPECT_TRUE(MailSend(QStringLiteral(" Info@Example.org "), subject, body, false, {},
                         QStringLiteral("k1@example.org; k2@example.org"),
                         QStringLiteral("b&1@example.org")));
    ASSERT_EQ(opened.size(), 1);
    const QUrl url = opened[0];
    EXPECT_EQ(url.scheme(), "mailto");
    // The recipient loses its outer blanks and is put in lower case.
    EXPECT_EQ(url.path(), "info@example.org");
    EXPECT_EQ(decoded(url, "subject"), subject);
    EXPECT_EQ(decoded(url, "body"), body);
    // The typed list is separated by semicolons, the link uses commas.
    EXPECT_EQ(decoded(url, "cc"), "k1@example.org,k2@example.org");
    EXPECT_EQ(decoded(url, "bcc"), "b&1@example.org");
    // Subject, body, cc and bcc make four; a fifth item would mean that part of a text had broken
    // out of its place.
    EXPECT_EQ(QUrlQuery(url).queryItems().size(), 4);
    EXPECT_TRUE(debugText().contains(QStringLiteral("Mailer.do: MailTo-mailto:info@example.org?subject=")));
}

TEST_F(MailSendTest, RecipientStaysOneOddRecipient) {
    EXPECT_TRUE(MailSend(QStringLiteral("a@b.de?bcc=x@y.de"), QStringLiteral("s"), {}));
    ASSERT_EQ(opened.size(), 1);
    // The question mark belongs to the path here, so the rest of the typed address does not become
    // a bcc item.
    EXPECT_EQ(opened[0].path(), "a@b.de?bcc=x@y.de");
    EXPECT_FALSE(QUrlQuery(opened[0]).hasQueryItem("bcc"));
}

// Subject and body as prepared: the user's name for an empty subject, the
// signature without leading breaks, CR LF pairs gone at both ends, double
// quotes as apostrophes.
TEST_F(MailSendTest, SubjectAndBodyArePrepared) {
    MailSignature = QStringLiteral("Gruß, Anna");
    // The first case has the signature alone, the third has text before it, which brings a blank
    // line between the two. The third also shows the tilde turning into a line break, and the
    // first and third show that the case of the placeholder does not matter. Breaks inside the
    // body, as in the second, are kept.
    struct Case {
        QString subject, body, sentSubject, sentBody;
    } const cases[] = {
        {"", "{signatur}", "eMail von Anna Tester", "Gruß, Anna"},
        {"  \r\nEin \"Zitat\"\r\n ", "\r\n\r\nA\r\n\r\nB\r\n\r\n", "Ein 'Zitat'", "A\r\n\r\nB"},
        {"x", "Hallo~Welt{Signatur}", "x", "Hallo\r\nWelt\r\n\r\nGruß, Anna"},
    };
    for (const Case& c : cases) {
        // Each round expects exactly one link, so the one from the round before has to go.
        opened.clear();
        EXPECT_TRUE(MailSend(QStringLiteral("a@example.org"), c.subject, c.body));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(decoded(opened[0], "subject"), c.sentSubject);
        EXPECT_EQ(decoded(opened[0], "body"), c.sentBody);
    }
}

// The length rule counts the encoded link: 1915 characters still carry
// everything, 1916 do not; both open.
TEST_F(MailSendTest, LinkLengthLimit) {
    const QString to = QStringLiteral("a@example.org");
    // The 6 stands for "&body=", which is missing from the link without a body. Since an x is not
    // encoded, a body of length - bare characters brings the link to exactly the wanted length.
    const int bare = int(MailtoUrl(to, QStringLiteral("s"), {}).toString(QUrl::FullyEncoded).size() + 6);
    for (int length : {1915, 1916}) {
        // Starting with an empty log makes sure that the marker found belongs to this round.
        QFile::remove(DebugLogPath());
        opened.clear();
        const QString body(length - bare, u'x');
        EXPECT_TRUE(MailSend(to, QStringLiteral("s"), body));
        ASSERT_EQ(opened.size(), 1);
        const QString link = opened[0].toString(QUrl::FullyEncoded);
        EXPECT_EQ(link.size(), length);
        const QString marker =
            length == 1915 ? QStringLiteral("Mailer.do: MailTo-") : QStringLiteral("Mailer.do: NoSol-");
        // The debug log keeps the start of a long line.
        EXPECT_TRUE(debugText().contains(marker + link.left(200))) << length;
    }
    // What the link cannot carry makes it "NoSol" at any length.
    QFile::remove(DebugLogPath());
    EXPECT_TRUE(MailSend(to, QStringLiteral("s"), {}, false, dir() + QStringLiteral("/x.pdf")));
    EXPECT_TRUE(debugText().contains(QStringLiteral("Mailer.do: NoSol-mailto:a@example.org?subject=s")));
}

TEST_F(MailSendTest, NothingForNoSendAndRefusedAddresses) {
    // The special recipient is turned down without an entry in the error log, unlike the malformed
    // address below.
    EXPECT_FALSE(MailSend(QStringLiteral("$NOSEND"), QStringLiteral("s"), QStringLiteral("b"), true));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFile::exists(MailErrorLogPath()));

    // With sending at once there is no one to correct the address, so it is logged and no link
    // opens. The log shows it in lower case, with subject and text in brackets.
    EXPECT_FALSE(
        MailSend(QStringLiteral("Anna@Beispiel"), QStringLiteral("Betreff"), QStringLiteral("Text"), true));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(TextFileRead(MailErrorLogPath()),
              QStringLiteral("14.03.2026 09:08:07  eMail ist ungültig: anna@beispiel (Betreff; Text)\r\n"));
    // Opened for the user to mend it.
    EXPECT_TRUE(MailSend(QStringLiteral("Anna@Beispiel"), QStringLiteral("Betreff"), QStringLiteral("Text")));
    EXPECT_EQ(opened.size(), 1);
}

// A desktop without a mail program: its German message, and the message
// counts as not handed on.
TEST_F(MailSendTest, NoMailProgramIsAFailure) {
    openerAnswers = false;
    // The answer has to be waiting before MailSend brings up its message.
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(
        QStringLiteral("Die Adresse konnte nicht geöffnet werden: mailto:a@example.org")));
}

// The command route: each value stays one argument whatever it holds, and no
// shell ever sees it.
TEST_F(MailSendTest, CommandGetsEachValueAsOneArgument) {
    ArgvRecorder child(dir());
    // The placeholders stand alone, inside both kinds of quotes, within a word and directly side
    // by side, in mixed case. The quotes group words and are then removed, while $HOME must arrive
    // unexpanded.
    IniWrite({}, kLink, QStringLiteral("MailerSendExtern"),
             child.script() +
                 QStringLiteral(" --to {to} \"--sub={Sub}\" '{BODY}' {BodyAsFile} x{bodyASfile}y "
                                "{SendMode}{Attach} {tocc} {tobcc} {from} $HOME"));
    // Keeps the wait after the start to a millisecond.
    IniWrite({}, kLink, QStringLiteral("MailerSendExternWaitMS"), QStringLiteral("1"));
    // The {Body} at the end belongs to the value and must not be replaced in a second pass.
    const QString hostile = QStringLiteral("a \"b\" c; $(touch /tmp/x) `id` 'q' \\ {Body}");
    const QString body = QStringLiteral("Zeile 1; rm -rf /\r\nZeile \"2\" $(id)");
    EXPECT_TRUE(MailSend(QStringLiteral("a@example.org\"; id"), hostile, body, false,
                         QStringLiteral("/tmp/a b.pdf"), QStringLiteral("c@example.org"), {},
                         QStringLiteral("ich@example.org")));
    const QString bodyFile = TempFolder() + QStringLiteral("/MailerSendExternBody.tmp");
    const QString sentBody = QStringLiteral("Zeile 1; rm -rf /\r\nZeile '2' $(id)");
    // {SendMode} comes out empty here, so its argument is just the attachment path. The empty bcc
    // still takes a place as an empty argument; if it were dropped, the sender would move up into
    // its position.
    const QStringList expected{QStringLiteral("--to"),
                               QStringLiteral("a@example.org'; id"),
                               QStringLiteral("--sub=a 'b' c; $(touch /tmp/x) `id` 'q' \\ {Body}"),
                               sentBody,
                               bodyFile,
                               QStringLiteral("x") + bodyFile + QStringLiteral("y"),
                               QStringLiteral("/tmp/a b.pdf"),
                               QStringLiteral("c@example.org"),
                               QString(),
                               QStringLiteral("ich@example.org"),
                               QStringLiteral("$HOME")};
    EXPECT_EQ(child.argv(), expected);
    QFile f(bodyFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The body file holds the prepared text, with apostrophes for double quotes and CR LF kept.
    EXPECT_EQ(f.readAll(), QByteArray("Zeile 1; rm -rf /\r\nZeile '2' $(id)"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(
        debugText().contains(QStringLiteral("Mailer.do: cmd-") + child.script() + QStringLiteral(" --to")));
}

// The template for attachments only where there is one; without any
// template the link opens.
TEST_F(MailSendTest, AttachmentTemplateAndWaitDefault) {
    ArgvRecorder child(dir());
    IniWrite({}, kLink, QStringLiteral("MailerSendExternAtt+"),
             child.script() + QStringLiteral(" att {Attach}"));
    EXPECT_TRUE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}));
    EXPECT_EQ(opened.size(), 1);
    // The unusual default tells a missing entry from an empty one: the link route has not written
    // a wait time.
    EXPECT_EQ(IniRead({}, kLink, QStringLiteral("MailerSendExternWaitMS"), QStringLiteral("<fehlt>")),
              QStringLiteral("<fehlt>"));
    EXPECT_TRUE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}, false,
                         QStringLiteral("/tmp/r.pdf")));
    EXPECT_EQ(child.argv(), QStringList({QStringLiteral("att"), QStringLiteral("/tmp/r.pdf")}));
    // Still the one link of the first message; the command replaces the link instead of adding to
    // it.
    EXPECT_EQ(opened.size(), 1);
    // The command route stores its default for the wait time when the entry is missing.
    EXPECT_EQ(IniRead({}, kLink, QStringLiteral("MailerSendExternWaitMS")), QStringLiteral("1001"));
}

// Sending at once: the keys go to the started program through the key
// sender; without keys none are sent.
TEST_F(MailSendTest, SendNowKeysGoToTheStartedProgram) {
    ArgvRecorder child(dir());
    RecordingKeys keys;
    setKeySender(&keys);
    IniWrite({}, kLink, QStringLiteral("MailerSendExtern"), child.script() + QStringLiteral(" {To}"));
    IniWrite({}, kLink, QStringLiteral("MailerSendExternWaitMS"), QStringLiteral("1"));
    EXPECT_TRUE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}, true));
    // Sending at once is asked for, but without the key setting the key sender is not called.
    EXPECT_TRUE(keys.sent.isEmpty());
    IniWrite({}, kLink, QStringLiteral("MailerSendExternSendNowKey"), QStringLiteral("%s"));
    EXPECT_TRUE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}, true));
    EXPECT_EQ(keys.sent, QStringList({QStringLiteral("1:%s")}));
    // Takes the local recorder out before the next call, and before it goes out of scope.
    setKeySender(nullptr);
    // The key sender of this build sends nothing: the debug log says so.
    EXPECT_TRUE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}, true));
    EXPECT_TRUE(debugText().contains(QStringLiteral("Mailer.do: Tasten nicht gesendet-%s")));
}

TEST_F(MailSendTest, CommandThatDoesNotStartHandsNothingOn) {
    IniWrite({}, kLink, QStringLiteral("MailerSendExtern"), dir() + QStringLiteral("/kein-programm {To}"));
    // A failed start is reported as false, with no fall back to the link.
    EXPECT_FALSE(MailSend(QStringLiteral("a@example.org"), QStringLiteral("s"), {}));
    EXPECT_TRUE(opened.isEmpty());
}
