// The signals that end a session become a request in the event loop; the
// process lives on until the program has saved and ended by itself.
#include "platform/SessionEnd.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

TEST(SessionEndSignals, EachSignalIsOneRequestInTheEventLoopNotInTheHandler) {
    int requests = 0;
    SessionEndWatch([&] { ++requests; });
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        requests = 0;
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_EQ(requests, 0) << "ran inside the signal handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 5000));
        EXPECT_EQ(requests, 1);
    }
    // Signals that come together are one request.
    requests = 0;
    for (int signal : {SIGTERM, SIGTERM, SIGHUP})
        ::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(requests, 1);

    SessionEndWatch({});
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
}
