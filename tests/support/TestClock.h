#pragma once
// Time that a test moves on by hand instead of waiting: the steady clock
// stands still until advance(), and the time of day runs ahead of the real one
// by as much, so that file time stamps written meanwhile age with it. The
// system clocks are back when the test clock ends.
#include "platform/Clock.h"

#include <QDateTime>

#include <memory>

class TestClock {
public:
    TestClock() {
        const auto state = m_state;
        state->steadyMs = steadyMs();
        setSteadyClock([state] { return state->steadyMs; });
        setClock([state] { return QDateTime::currentDateTime().addMSecs(state->aheadMs); });
    }
    ~TestClock() {
        setSteadyClock({});
        setClock({});
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void advance(qint64 ms) {
        m_state->steadyMs += ms;
        m_state->aheadMs += ms;
    }

private:
    struct State {
        qint64 steadyMs = 0;
        qint64 aheadMs = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
