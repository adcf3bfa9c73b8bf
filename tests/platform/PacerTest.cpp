// The pacer of the long loops: the progress and the events at most once per
// interval of work, and once after the last item, whatever one item costs.
#include "platform/Pacer.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

TEST(Pacer, ShowsAndLetsEventsThroughOncePerIntervalAndAfterTheLastItem) {
    const struct {
        qint64 msPerItem;
        int items;
        std::vector<int> shown; // the items after which the progress showed
    } cases[] = {
        {1, 200, {50, 100, 150, 200}}, // fast items: once per 50 ms of work
        {20, 10, {3, 6, 9, 10}},       // slower ones: the first item past each 50 ms
        {60, 3, {1, 2, 3}},            // each item longer than the interval
        {0, 1000, {1000}},             // the whole loop within one interval
    };
    for (const auto& c : cases) {
        qint64 ms = 0;
        setSteadyClock([&ms] { return ms; });
        Pacer pace;
        std::vector<int> shown;
        int eventsSeen = 0;
        for (int i = 1; i <= c.items; ++i) {
            // An event waits after every item; it runs only when the pacer lets it.
            QTimer::singleShot(0, [&eventsSeen] { ++eventsSeen; });
            ms += c.msPerItem;
            const int before = eventsSeen;
            const bool did = pace.itemDone(i, c.items, [&shown](int done, int) { shown.push_back(done); });
            EXPECT_EQ(did, eventsSeen > before) << "item " << i;
        }
        EXPECT_EQ(shown, c.shown) << c.msPerItem << " ms per item";
        EXPECT_EQ(eventsSeen, c.items) << "the last call lets every waiting event through";
    }
    setSteadyClock({});
}

TEST(Pacer, TimeSpentInTheEventsIsNoWorkOfTheLoop) {
    qint64 ms = 0;
    setSteadyClock([&ms] { return ms; });
    Pacer pace;
    ms = 50;
    ASSERT_TRUE(pace.due());
    QTimer::singleShot(0, [&ms] { ms += 500; }); // a repaint that takes long
    pace.letThrough();
    EXPECT_FALSE(pace.due());
    ms += 49;
    EXPECT_FALSE(pace.due());
    ms += 1;
    EXPECT_TRUE(pace.due());
    setSteadyClock({});
}
