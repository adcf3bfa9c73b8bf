/*
 * Drives the once-per-tick rule of the clock by hand, without a timer or a window. IdleState
 * carries the idle time and the visit in progress from one ClockTick call to the next, while
 * ClockTickInput holds what the window would report at that moment. The result tells the caller
 * which texts to show, what to append to the history and whether to end. A test must therefore
 * pass the same state again to let time pass, and take a new one to start afresh.
 */
#include "mainwindow/IdleClock.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {
// The time is fixed at 09:07:30, so the panel texts are predictable.
ClockTickInput input(const QString& index = QStringLiteral("7"), std::optional<QString> last = std::nullopt) {
    ClockTickInput in;
    in.now = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30));
    in.indexFieldText = index;
    in.lastHistoryItem = last;
    return in;
}
} // namespace

TEST(ClockTick, PanelTexts) {
    IdleState s;
    ClockTickInput in = input();
    ClockTickResult r = ClockTick(s, in);
    EXPECT_EQ(r.dateText, QStringLiteral(" 05.03.2024 "));
    EXPECT_EQ(r.timeText, QStringLiteral(" 09:07 "));
    EXPECT_EQ(r.unsavedText, QString());
    EXPECT_EQ(r.unsavedToolTip, QStringLiteral("Daten sind gespeichert"));
    in.dataModified = true;
    r = ClockTick(s, in);
    EXPECT_EQ(r.unsavedText, QStringLiteral(" * "));
    EXPECT_EQ(r.unsavedToolTip, QStringLiteral("Daten nicht gespeichert"));
}

TEST(ClockTick, VisitHistory) {
    IdleState s;
    std::optional<QString> last;
    // Plays the caller's part: an entry handed back becomes the last history item of the next
    // tick, which is how a repeated entry is recognised.
    auto tick = [&](const char* index) {
        ClockTickResult r = ClockTick(s, input(QString::fromUtf8(index), last));
        if (r.historyAppend) last = r.historyAppend;
        return r.historyAppend.has_value();
    };
    // Shown for one tick only: not recorded.
    EXPECT_FALSE(tick("7"));
    EXPECT_FALSE(tick("8"));
    // Shown long enough: recorded once.
    EXPECT_FALSE(tick("8"));
    // The third tick in a row on the same address records it; with two it is still passing by.
    EXPECT_TRUE(tick("8"));
    EXPECT_EQ(*last, QStringLiteral("8"));
    EXPECT_FALSE(tick("8"));
    EXPECT_FALSE(tick("8"));
    // Away and back again: recorded again.
    EXPECT_FALSE(tick("9"));
    EXPECT_FALSE(tick("9"));
    EXPECT_TRUE(tick("9"));
    // 8 was recorded before, but the last entry is now 9, so it counts as a new visit and needs
    // its three ticks again.
    EXPECT_FALSE(tick("8"));
    EXPECT_FALSE(tick("8"));
    EXPECT_TRUE(tick("8"));
}

TEST(ClockTick, AddressWithoutIndexOnlyAfterAnotherEntry) {
    IdleState s;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(ClockTick(s, input(QString())).historyAppend) << i; // empty history counts as 0
    // "abc" is no number and counts as 0. That differs from the last entry 5, so "0" is recorded
    // within the four ticks.
    IdleState t;
    std::optional<QString> r;
    for (int i = 0; i < 4 && !r; ++i)
        r = ClockTick(t, input(QStringLiteral("abc"), QStringLiteral("5"))).historyAppend;
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringLiteral("0"));
}

TEST(ClockTick, CountdownAndEnd) {
    IdleState s;
    s.IdleLimitMinutes = 1;
    ClockTickResult r = ClockTick(s, input());
    ASSERT_TRUE(r.statusText);
    // One tick adds 2.001 seconds, and the 57.999 left of the minute are shown as 58.
    EXPECT_EQ(*r.statusText, QStringLiteral("Automatisches Programmende in 58 Sekunden..."));
    EXPECT_EQ(r.end, ClockEnd::None);
    int ticks = 1;
    while (r.end == ClockEnd::None && ticks < 100) {
        r = ClockTick(s, input());
        ++ticks;
    }
    // After 29 ticks 58.03 seconds have passed, after 30 it is 60.03.
    EXPECT_EQ(ticks, 30); // 30 x 2001 ms reach the minute
    EXPECT_EQ(r.end, ClockEnd::SaveAndEnd);

    IdleState ro;
    ro.IdleLimitMinutes = 10;
    ClockTickInput in = input();
    in.readOnly = true;
    for (ticks = 1; ClockTick(ro, in).end == ClockEnd::None && ticks < 1000; ++ticks) {
    }
    // Ten minutes are 600 seconds: 299 ticks reach 598.3 and 300 reach 600.3.
    EXPECT_EQ(ticks, 300);
    EXPECT_EQ(ClockTick(ro, in).end, ClockEnd::WithoutSaving);
}

TEST(ClockTick, NoLimitNoCountdownAndModalWindowHoldsTheEnd) {
    IdleState s;
    // IdleLimitMinutes is left at its initial value, which means no limit, so even 1000 idle
    // minutes end nothing.
    s.IdleMinutes = 1000;
    ClockTickResult r = ClockTick(s, input());
    EXPECT_FALSE(r.statusText);
    EXPECT_EQ(r.end, ClockEnd::None);

    IdleState m;
    m.IdleLimitMinutes = 1;
    m.IdleMinutes = 5;
    ClockTickInput in = input();
    // The open window delays the end but does not set the idle time back: the first tick after it
    // closes ends the program.
    in.modalWindowOpen = true;
    EXPECT_EQ(ClockTick(m, in).end, ClockEnd::None);
    in.modalWindowOpen = false;
    EXPECT_EQ(ClockTick(m, in).end, ClockEnd::SaveAndEnd);

    IdleState one;
    one.IdleLimitMinutes = 1;
    // 57 seconds idle plus 2.001 leave 0.999, shown as 1 and with the singular word.
    one.IdleMinutes = 1.0 - 3.0 / 60.0; // 1 second left after the tick
    EXPECT_EQ(*ClockTick(one, input()).statusText,
              QStringLiteral("Automatisches Programmende in 1 Sekunde..."));
}
