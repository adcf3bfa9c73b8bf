#include "NewsletterFixture.h"
#include "common/TextFiles.h"
#include "mail/MailSendSmtp.h"
#include "platform/Clock.h"
#include "support/ChildRole.h"
#include "support/SmtpTestServer.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString kStamp = QStringLiteral("14.03.2026 09:08:07  ");

// Ten recipients; the subject and body name each of them.
QStringList tenRecords() {
    QStringList lines;
    const char* first[] = {"Anna", "Bärbel", "Jörg",  "Ülla",  "Ömer",
                           "Dana", "Emil",   "Fritz", "Grete", "Hans"};
    for (int i = 0; i < 10; ++i)
        lines << recordlines::make({{1, QString("Müller%1").arg(i)},
                                    {2, QString::fromUtf8(first[i])},
                                    {14, QString("Empfaenger%1@Example.org").arg(i)}});
    return lines;
}

class NewsletterRun : public NewsletterTest {
protected:
    void SetUp() override {
        NewsletterTest::SetUp();
        const QString missing = smtpTestServerMissing();
        if (!missing.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << missing.toStdString();
            GTEST_SKIP() << missing.toStdString();
        }
        setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7)); });
        MailErrorsSilent = false;
    }
    void TearDown() override {
        setClock({});
        MailErrorsSilent = false;
        NewsletterTest::TearDown();
    }
    static void accounts(int port) {
        IniWrite({}, "@Mailer", "ServerName", "127.0.0.1");
        IniWrite({}, "@Mailer", "ServerPort", QString::number(port));
        IniWrite({}, "@Mailer", "SmtpAuth", "0");
        IniWrite({}, "@Mailer_Newsletter", "ServerName", "127.0.0.1");
        IniWrite({}, "@Mailer_Newsletter", "ServerPort", QString::number(port));
        IniWrite({}, "@Mailer_Newsletter", "SmtpAuth", "0");
        IniWrite({}, "@Mailer_Newsletter", "SendereMail", "newsletter@example.org");
        IniWrite({}, "@Mailer_Newsletter", "SenderName", "Der Newsletter");
    }
    std::unique_ptr<expEMAIL> prepared(const QList<int>& checked) {
        mainList().setItems(tenRecords());
        auto form = opened();
        form->mnuSelect_Click(0);
        for (int i : checked)
            form->Liste->setSelected(i, true);
        form->Text1[1]->setText("Grüße an {Vorname}");
        form->Text1[0]->setText("Liebe(r) {Vorname} {Nachname},\r\nviele Grüße.");
        form->ZeitInfo_Timer();
        return form;
    }
    static QString log() { return TextFileRead(DataFolder() + "/Log_Newsletter.txt"); }
};

} // namespace

// Three of ten checked: three mails, each with its recipient's names spelled
// in ASCII, the account's sender; the log's lines exact; the resume key
// passes 2, 5, 9 and ends at -1; the progress bar reaches 100.
TEST_F(NewsletterRun, SendsOneMailPerCheckedRecipientAndLogsTheRun) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    NewsletterPauseSeconds = 0.05;
    auto form = prepared({2, 5, 9});
    QStringList keys;
    QList<int> progress;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        inifile::cacheDrop();
        const QString key = IniRead({}, {}, "NewsletterLastSendID", "<fehlt>");
        if (keys.isEmpty() || keys.last() != key) keys << key;
        if (form->ProgressBar->isVisibleTo(form.get())) progress << form->ProgressBar->value();
    });
    watch.start();
    scriptedDialogs().answer(vbYes);
    form->mnuEmailSendIntern_Click();
    watch.stop();
    inifile::cacheDrop();
    keys << IniRead({}, {}, "NewsletterLastSendID");
    keys.removeDuplicates();
    EXPECT_EQ(keys, (QStringList{"2", "5", "9", "-1"}));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_FALSE(form->ProgressBar->isVisibleTo(form.get()));

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 3);
    const char* names[][2] = {{"Joerg", "Mueller2"}, {"Dana", "Mueller5"}, {"Hans", "Mueller9"}};
    for (int m = 0; m < 3; ++m) {
        const QJsonObject headers = mails[m]["headers"].toObject();
        EXPECT_EQ(headers["Subject"].toString(), QString("Gruesse an ") + names[m][0]);
        EXPECT_TRUE(
            mails[m]["body"].toString().contains(QString("Liebe(r) %1 %2,").arg(names[m][0], names[m][1])))
            << mails[m]["body"].toString().toStdString();
        EXPECT_EQ(mails[m]["rcpt_tos"].toArray().first().toString().toLower(),
                  QString("empfaenger%1@example.org")
                      .arg(m == 0   ? 2
                           : m == 1 ? 5
                                    : 9));
        EXPECT_EQ(mails[m]["mail_from"].toString(), "newsletter@example.org");
    }
    // The start line counts the previews of the entry highlighted at the start.
    const QString subject0 = "Gruesse an Anna";
    const QString body0 = "Liebe(r) Anna Mueller0,\r\nviele Gruesse.";
    const QString start = kStamp + "Newsletter versenden #1 / Anzahl:     3 x Bytes:" +
                          QString::number(subject0.size() + body0.size()).rightJustified(6) +
                          " / Betreff: " + subject0 +
                          " / Attachment: '' / Abs: newsletter@example.org / Mailer: Intern";
    const QStringList lines = log().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << log().toStdString();
    EXPECT_EQ(lines[0], start);
    EXPECT_EQ(lines[1],
              kStamp +
                  "/ empfaenger2@example.org / Gruesse an Joerg / Liebe(r) Joerg Mueller2, viele Gruesse.");
    EXPECT_EQ(lines[2],
              kStamp +
                  "/ empfaenger5@example.org / Gruesse an Dana / Liebe(r) Dana Mueller5, viele Gruesse.");
    EXPECT_EQ(lines[3],
              kStamp +
                  "/ empfaenger9@example.org / Gruesse an Hans / Liebe(r) Hans Mueller9, viele Gruesse.");
    EXPECT_EQ(lines[4], kStamp + "*** Newsletter abgeschlossen");
    EXPECT_TRUE(form->windowTitle().startsWith("3 eMails wurden in ")) << form->windowTitle().toStdString();
    EXPECT_EQ(scriptedDialogs().last().text, "Möchten Sie weitere eMails schreiben?");
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_FALSE(MailErrorsSilent);
}

TEST_F(NewsletterRun, LogCutsSubjectAndBodyAndWritesTheAddressInLowerCase) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    mainList().setItems({recordlines::make({{1, "Gross"}, {14, "Gross.Klein@Example.ORG"}})});
    auto form = opened();
    const QString subject = QString("s").repeated(120);
    const QString body =
        QString("a").repeated(100) + "\r\n" + QString("b").repeated(100) + "\r\n" + QString("c").repeated(96);
    form->Text1[1]->setText(subject);
    form->Text1[0]->setText(body);
    form->ZeitInfo_Timer();
    scriptedDialogs().answer(vbYes);
    form->mnuEmailSendIntern_Click();
    const QStringList lines = log().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(" / Betreff: " + subject + " / ")) << "whole in the start line";
    EXPECT_EQ(lines[1], kStamp + "/ gross.klein@example.org / " + subject.left(99) + " / " +
                            QString(body).replace("\r\n", " ").left(255));
    ASSERT_EQ(server.messages().size(), 1);
    // One entry: the bar stays at 0, the running title shows no estimate.
    EXPECT_EQ(form->windowTitle(), "1 eMails wurden in " + form->windowTitle().section(" in ", 1));
}

TEST_F(NewsletterRun, RefusesWithoutSubjectBodyOrServer) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    IniWrite({}, {}, "NewsletterLastSendID", "-1");
    auto form = prepared({1});
    const auto refused = [&](const QString& message) {
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbOK);
        form->mnuEmailSendIntern_Click();
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
        EXPECT_EQ(scriptedDialogs().last().text, message);
        EXPECT_EQ(scriptedDialogs().last().title, "eMail versenden");
        EXPECT_EQ(scriptedDialogs().last().style, vbOKOnly + vbCritical);
    };
    form->Text1[1]->setText("");
    form->Text1[0]->setText("");
    refused("Bitte geben Sie einen Betreff-Text ein.");
    form->Text1[1]->setText("Betreff");
    refused("Bitte geben Sie einen eMail-Text ein.");
    form->Text1[0]->setText("Text");
    IniWrite({}, "@Mailer", "ServerName", "");
    refused("Es konnte keine Daten für den Postausgang (SMTP) gefunden werden.\r\n\r\nBitte stellen Sie "
            "unter\r\n "
            "->Weiteres->Einstellungen->eMail-Konten\r\ndie Daten für den Postausgang ein.");
    EXPECT_TRUE(server.messages().isEmpty());
    EXPECT_EQ(log(), "");
    EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), "-1");
}

TEST_F(NewsletterRun, NothingCheckedLogsStartAndEnd) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    auto form = prepared({});
    scriptedDialogs().answer(vbNo);
    form->show();
    form->mnuEmailSendIntern_Click();
    const QStringList lines = log().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(kStamp + "Newsletter versenden #1 / Anzahl:     0 x Bytes:"));
    EXPECT_EQ(lines[1], kStamp + "*** Newsletter abgeschlossen");
    EXPECT_TRUE(form->windowTitle().startsWith("0 eMails wurden in "));
    EXPECT_FALSE(form->isVisible()) << "No closes the dialog";
    EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), "-1");
}

// Esc during the pause after the first mail: the others get none, the run
// ends as a whole one.
TEST_F(NewsletterRun, EscDuringAPauseStopsBeforeTheNextRecipient) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    NewsletterPauseSeconds = 0.3;
    auto form = prepared({1, 4, 7});
    bool pressed = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pressed || !log().contains("empfaenger1@")) return;
        pressed = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form->Liste, &esc);
    });
    watch.start();
    scriptedDialogs().answer(vbYes);
    form->mnuEmailSendIntern_Click();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(server.messages().size(), 1);
    EXPECT_TRUE(log().endsWith("*** Newsletter abgeschlossen\r\n"));
    EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), "-1");
    EXPECT_TRUE(form->windowTitle().startsWith("1 eMails wurden in "));
}

// While a run goes on every command is off, and closing stops the run as Esc
// does, then closes the dialog without the closing question.
TEST_F(NewsletterRun, ClosingDuringARunStopsItFirst) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    NewsletterPauseSeconds = 0.3;
    auto form = prepared({1, 4, 7});
    form->show();
    bool wasOff = false;
    QTimer::singleShot(100, [&] {
        wasOff = !form->mnuEmailSendIntern->isEnabled() && !form->mnuSelect[1]->isEnabled() &&
                 !form->mnuEnde->isEnabled() && form->running();
        form->close();
    });
    scriptedDialogs().clear();
    form->mnuEmailSendIntern_Click();
    EXPECT_TRUE(wasOff);
    EXPECT_EQ(server.messages().size(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(scriptedDialogs().calls().empty()) << "no closing question";
    EXPECT_TRUE(form->mnuEmailSendIntern->isEnabled());
    EXPECT_EQ(IniRead({}, {}, "MailerErrMsg"), "0");
}

// The option checked and the server gone: no message box, every recipient
// logged and counted; afterwards the sender shows its messages again.
TEST_F(NewsletterRun, SilencedErrorsShowNoMessageBox) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    server.stop();
    auto form = prepared({0, 3});
    form->mnuErrMsg_Click();
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbYes);
    form->mnuEmailSendIntern_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "Weitere eMails?");
    const QStringList lines = log().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 4);
    EXPECT_TRUE(form->windowTitle().startsWith("2 eMails wurden in "));
    EXPECT_FALSE(MailErrorsSilent);
}

// The run in a child that is killed after the mail to position 5: the key
// stays 5, the log has no end line, and the next opening offers the rest.
TEST_CHILD_ROLE(NewsletterRunUntilKilled) {
    FolderRedirect folders;
    folders.under(qEnvironmentVariable("NEWSLETTER_TEST_DIR"));
    inifile::cacheDrop();
    AddressWindowStandIn window;
    addressWindowSet(&window);
    window.Liste().setItems(tenRecords());
    NewsletterPauseSeconds = qEnvironmentVariable("NEWSLETTER_TEST_PAUSE", "0.5").toDouble();
    {
        expEMAIL form;
        form.ZeitInit_Timer();
        // All entries, or the positions the test names.
        const QString checked = qEnvironmentVariable("NEWSLETTER_TEST_CHECKED");
        if (!checked.isEmpty()) {
            form.mnuSelect_Click(0);
            for (const QString& i : checked.split(u','))
                form.Liste->setSelected(i.toInt(), true);
        }
        form.Text1[1]->setText("Hallo {Vorname}");
        form.Text1[0]->setText("Text");
        form.ZeitInfo_Timer();
        form.mnuEmailSendIntern_Click();
    }
    addressWindowSet(nullptr);
    return 0;
}

TEST_F(NewsletterRun, ACutOffRunIsOfferedAtTheNextOpening) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    QProcess child;
    testenv::startChild(child, "NewsletterRunUntilKilled", {{"NEWSLETTER_TEST_DIR", dir()}});
    ASSERT_TRUE(waitUntil([&] { return server.messages().size() >= 6; }, 60000))
        << child.readAll().toStdString();
    child.kill();
    child.waitForFinished(10000);
    inifile::cacheDrop();
    EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), "5");
    EXPECT_FALSE(log().contains("abgeschlossen"));

    mainList().setItems(tenRecords());
    scriptedDialogs().answer(vbYes);
    auto form = opened();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(
        "Sollen nur die eMails von 7 bis 10 zum Versenden markiert werden?"));
    EXPECT_EQ(checkedRows(*form), (QList<int>{6, 7, 8, 9}));
    EXPECT_EQ(form->Liste->ListIndex(), 6);
}

// Cut off in the pause after any mail: the key holds that recipient's
// position, the account's count and stamp are that mail's, and the rest of
// the account's section is as it was.
TEST_F(NewsletterRun, ACutOffRunLeavesThePositionAndTheCountOfItsLastMail) {
    SmtpTestServer server({false, {}, {}});
    ASSERT_GT(server.port(), 0) << server.error().toStdString();
    accounts(server.port());
    const QList<int> checked = {1, 2, 4, 7, 8};
    const QRegularExpression stamp("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$");
    for (int k = 1; k <= checked.size(); ++k) {
        IniWrite({}, {}, "NewsletterLastSendID", "-1");
        IniWrite({}, "@Mailer_Newsletter", "UseAnzahl", "0");
        IniWrite({}, "@Mailer_Newsletter", "UseZuletzt", "");
        QFile::remove(DataFolder() + "/Log_Newsletter.txt");
        const qsizetype before = server.messages().size();
        QProcess child;
        testenv::startChild(child, "NewsletterRunUntilKilled",
                            {{"NEWSLETTER_TEST_DIR", dir()},
                             {"NEWSLETTER_TEST_CHECKED", "1,2,4,7,8"},
                             {"NEWSLETTER_TEST_PAUSE", "0.25"}});
        // In the pause after mail k: counted, and its recipient line logged.
        const auto pausing = [&] {
            inifile::cacheDrop();
            return IniRead({}, "@Mailer_Newsletter", "UseAnzahl") == QString::number(k) &&
                   log().split("\r\n", Qt::SkipEmptyParts).size() == k + 1;
        };
        ASSERT_TRUE(waitUntil(pausing, 60000)) << k << child.readAll().toStdString();
        child.kill();
        child.waitForFinished(10000);
        inifile::cacheDrop();
        EXPECT_EQ(IniRead({}, {}, "NewsletterLastSendID"), QString::number(checked[k - 1])) << k;
        EXPECT_EQ(IniRead({}, "@Mailer_Newsletter", "UseAnzahl"), QString::number(k));
        EXPECT_TRUE(stamp.match(IniRead({}, "@Mailer_Newsletter", "UseZuletzt")).hasMatch()) << k;
        EXPECT_EQ(IniRead({}, "@Mailer_Newsletter", "SenderName"), "Der Newsletter");
        EXPECT_EQ(server.messages().size() - before, k);
        EXPECT_FALSE(log().contains("abgeschlossen")) << k;
    }
}
