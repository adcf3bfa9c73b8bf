#include "telephony/dialling/ModemDial.h"
#include "FakeModem.h"
#include "platform/Clock.h"
#include "platform/VbError.h"
#include "telephony/dialling/DialRules.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// A clock that moves on by a tenth of a second whenever it is read, so that
// the 30 seconds for the modem's answer pass without waiting for them.
class FastClock : public ::testing::Test {
protected:
    void SetUp() override {
        setClock([this] {
            m_now = m_now.addMSecs(100);
            return m_now;
        });
    }
    void TearDown() override { setClock({}); }

private:
    QDateTime m_now{QDate(2026, 12, 17), QTime(14, 0)};
};

using ModemDialTest = FastClock;

TEST_F(ModemDialTest, DialsWaitsForOkAndHangsUp) {
    for (const bool answers : {true, false}) {
        FakeModem modem(answers);
        ASSERT_FALSE(modem.device().isEmpty());
        int asked = 0;
        QStringList notes;
        ModemDial(modem.device(), DialModemCommand("AT X3 DT0,", "030123456"), DialModemHangUp(),
                  {[&] {
                       // The user is asked before the hang-up is sent.
                       EXPECT_EQ(modem.received(), QByteArray("AT X3 DT0,030123456;\r"));
                       ++asked;
                   },
                   [&](const QString& line) { notes << line; }});
        EXPECT_EQ(modem.received(), QByteArray("AT X3 DT0,030123456;\rATH0\r")) << answers;
        EXPECT_EQ(asked, answers ? 1 : 0);
    }
}

TEST_F(ModemDialTest, AMissingDeviceIsAnError) {
    EXPECT_THROW(ModemDial(QStringLiteral("/dev/verzalen-kein-modem"), "AT DT1;\r", DialModemHangUp(), {}),
                 VbError);
}

} // namespace
