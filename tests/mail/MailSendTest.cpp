#include "mail/MailSend.h"
#include "platform/Shell.h"
#include "support/TestEnv.h"

#include <QUrlQuery>

using MailSendTest = VerzalenTest;

// Every text stays inside its own part of the link: "&", "=", "?" and line
// breaks in subject or body add no header field.
TEST_F(MailSendTest, MailtoKeepsEachTextInItsPart) {
    QList<QUrl> opened;
    shell::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const QString subject = "Frage & Antwort = ?";
    const QString body = "Zeile 1\r\nZeile 2&bcc=fremd@example.org";
    EXPECT_TRUE(MailSend("info@example.org", subject, body, false, {}, "kopie@example.org"));
    shell::setOpener({});
    ASSERT_EQ(opened.size(), 1);
    const QUrl url = opened[0];
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "info@example.org");
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), subject);
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), body);
    EXPECT_EQ(q.queryItemValue("cc", QUrl::FullyDecoded), "kopie@example.org");
    EXPECT_FALSE(q.hasQueryItem("bcc"));
}

TEST_F(MailSendTest, RecipientCannotOpenAQuery) {
    const QUrl url = MailtoUrl("a@example.org?bcc=b@example.org", "s", "");
    EXPECT_EQ(url.path(), "a@example.org?bcc=b@example.org");
    EXPECT_FALSE(QUrlQuery(url).hasQueryItem("bcc"));
}
