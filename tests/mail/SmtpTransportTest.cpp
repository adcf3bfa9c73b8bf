#include "mail/SmtpTransport.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A message to a server on this machine that takes the connection and never
// greets.
SmtpMessage toSilent(const QTcpServer& silent) {
    SmtpMessage m;
    m.host = QStringLiteral("127.0.0.1");
    m.port = silent.serverPort();
    m.auth = false;
    m.senderAddress = QStringLiteral("absender@example.org");
    m.to = QStringLiteral("empfaenger@example.org");
    m.subject = QStringLiteral("Betreff");
    m.body = QStringLiteral("Text");
    return m;
}

} // namespace

// A server that takes the connection and never greets: the send waits on the
// caller's thread, whose timers and events go on being served meanwhile, and
// gives up at its time-out with a failure, never as sent.
TEST(SmtpTransport, ASilentServerEndsInTheTimeOutWhileEventsAreServed) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const SmtpMessage m = toSilent(silent);

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    const SmtpOutcome outcome = SmtpSend(m, 1500);
    const qint64 took = clock.elapsed();

    EXPECT_FALSE(outcome.sent);
    EXPECT_LT(outcome.resultValue, 0);
    EXPECT_FALSE(outcome.failureText.isEmpty());
    EXPECT_GE(took, 1400);
    EXPECT_LT(took, 10000);
    // About one tick in 50 ms: far more than none, however busy the machine.
    EXPECT_GE(ticks, 10) << took;
}

// While one send waits, a second one started from an event fails at once.
TEST(SmtpTransport, ASendFromAnEventDuringASendFailsAtOnce) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const SmtpMessage m = toSilent(silent);

    SmtpOutcome inner;
    QTimer::singleShot(100, [&] { inner = SmtpSend(m, 1000); });
    SmtpSend(m, 1000);
    EXPECT_FALSE(inner.sent);
    EXPECT_EQ(inner.failureText, QStringLiteral("Es wird gerade schon eine eMail versendet."));
}
