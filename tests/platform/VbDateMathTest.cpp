#include "ScopedEnv.h"
#include "VbTestSupport.h"
#include "platform/VbRuntime.h"

#include <ctime>
#include <memory>

TEST(VbDateMath, DateAdd) {
    struct Case {
        const char* interval;
        double number;
        QDateTime date;
        QDateTime expected;
    } cases[] = {
        {"m", 1, dt(2024, 1, 31), dt(2024, 2, 29)}, // the day is clamped to the month's end
        {"m", 1, dt(2023, 1, 31), dt(2023, 2, 28)},
        {"m", -1, dt(2024, 3, 31, 8, 15), dt(2024, 2, 29, 8, 15)},
        {"m", 13, dt(2024, 1, 15), dt(2025, 2, 15)},
        {"m", -13, dt(2024, 1, 15), dt(2022, 12, 15)},
        {"q", 1, dt(2023, 11, 30), dt(2024, 2, 29)},
        {"yyyy", 1, dt(2024, 2, 29), dt(2025, 2, 28)},
        {"yyyy", 4, dt(2024, 2, 29), dt(2028, 2, 29)},
        {"d", 1, dt(2024, 2, 28), dt(2024, 2, 29)},
        {"d", -1, dt(2024, 3, 1), dt(2024, 2, 29)},
        {"d", 1, dt(2023, 2, 28), dt(2023, 3, 1)},
        {"d", 1.9, dt(2024, 3, 5), dt(2024, 3, 7)}, // counts are rounded
        {"d", 2.5, dt(2024, 3, 5), dt(2024, 3, 7)},
        {"h", 0.4, dt(2024, 3, 5, 10), dt(2024, 3, 5, 10)},
        {"y", 366, dt(2024, 1, 1), dt(2025, 1, 1)},
        {"w", 1, dt(2024, 3, 5), dt(2024, 3, 6)},
        {"ww", 2, dt(2024, 2, 20), dt(2024, 3, 5)},
        {"h", 25, dt(2024, 3, 5, 14, 7, 9), dt(2024, 3, 6, 15, 7, 9)},
        {"n", -8, dt(2024, 3, 1, 0, 5), dt(2024, 2, 29, 23, 57)},
        {"s", 60, dt(2024, 12, 31, 23, 59, 30), dt(2025, 1, 1, 0, 0, 30)},
        {"M", 1, dt(2024, 1, 31), dt(2024, 2, 29)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(DateAdd(QString::fromUtf8(c.interval), c.number, c.date)), str(c.expected))
            << c.interval << " " << c.number << " " << str(c.date);
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("x"), 1, dt(2024, 1, 1)); }), 5);
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("yyyy"), 8000, dt(2024, 1, 1)); }), 5);
}

TEST(VbDateMath, DateDiffCountsBoundaries) {
    struct Case {
        const char* interval;
        QDateTime d1, d2;
        int firstDayOfWeek;
        qint64 expected;
    } cases[] = {
        {"yyyy", dt(2023, 12, 31), dt(2024, 1, 1), vbSunday, 1},
        {"yyyy", dt(2024, 1, 1), dt(2024, 12, 31), vbSunday, 0},
        {"yyyy", dt(2024, 6, 1), dt(2020, 6, 1), vbSunday, -4},
        {"q", dt(2024, 3, 31), dt(2024, 4, 1), vbSunday, 1},
        {"q", dt(2023, 10, 1), dt(2024, 3, 31), vbSunday, 1},
        {"m", dt(2024, 1, 31), dt(2024, 2, 1), vbSunday, 1},
        {"m", dt(2024, 1, 1), dt(2024, 1, 31), vbSunday, 0},
        {"m", dt(2023, 11, 15), dt(2024, 2, 15), vbSunday, 3},
        {"d", dt(2024, 1, 1, 23, 59), dt(2024, 1, 2, 0, 1), vbSunday, 1},
        {"d", dt(2024, 1, 2), dt(2024, 1, 1, 12), vbSunday, -1},
        {"d", dt(2024, 2, 1), dt(2024, 3, 1), vbSunday, 29},
        {"y", dt(2024, 1, 1), dt(2025, 1, 1), vbSunday, 366},
        {"h", dt(2024, 1, 1, 10, 59), dt(2024, 1, 1, 11, 0), vbSunday, 1},
        {"h", dt(2024, 1, 1, 0, 30), dt(2023, 12, 31, 23, 30), vbSunday, -1},
        {"n", dt(2024, 1, 1, 10, 59, 59), dt(2024, 1, 1, 11, 0, 0), vbSunday, 1},
        {"s", dt(2024, 1, 1), dt(2024, 1, 2), vbSunday, 86400},
        {"w", dt(2024, 1, 1), dt(2024, 1, 14), vbSunday, 1},
        {"w", dt(2024, 1, 1), dt(2024, 1, 15), vbSunday, 2},
        // "ww" counts the week starts after d1 up to and including d2.
        {"ww", dt(2024, 1, 6), dt(2024, 1, 7), vbSunday, 1},
        {"ww", dt(2024, 1, 7), dt(2024, 1, 13), vbSunday, 0},
        {"ww", dt(2024, 1, 7), dt(2024, 1, 8), vbMonday, 1},
        {"ww", dt(2024, 1, 6), dt(2024, 1, 7), vbMonday, 0},
        {"ww", dt(2024, 1, 14), dt(2024, 1, 1), vbSunday, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateDiff(QString::fromUtf8(c.interval), c.d1, c.d2, c.firstDayOfWeek), c.expected)
            << c.interval << " " << str(c.d1) << " " << str(c.d2);
}

TEST(VbDateMath, DatePart) {
    struct Case {
        const char* interval;
        QDateTime date;
        int firstDayOfWeek, firstWeekOfYear;
        int expected;
    } cases[] = {
        {"ww", dt(2024, 1, 1), vbSunday, vbFirstJan1, 1},
        {"ww", dt(2024, 1, 7), vbSunday, vbFirstJan1, 2},
        {"ww", dt(2024, 12, 31), vbSunday, vbFirstJan1, 53},
        {"ww", dt(2024, 12, 31), vbMonday, vbFirstFourDays, 1}, // already week 1 of 2025
        {"ww", dt(2021, 1, 1), vbMonday, vbFirstFourDays, 53},  // still the last week of 2020
        {"ww", dt(2021, 1, 4), vbMonday, vbFirstFourDays, 1},
        {"ww", dt(2024, 3, 5), vbMonday, vbFirstFourDays, 10},
        {"ww", dt(2024, 12, 31), vbUseSystemDayOfWeek, vbUseSystem, 1}, // the German week
        {"ww", dt(2023, 1, 1), vbMonday, vbFirstFullWeek, 52},
        {"ww", dt(2023, 1, 2), vbMonday, vbFirstFullWeek, 1},
        {"ww", dt(2026, 12, 31), vbMonday, vbFirstFourDays, 53},
        {"yyyy", dt(2024, 3, 5), vbSunday, vbFirstJan1, 2024},
        {"q", dt(2024, 3, 5), vbSunday, vbFirstJan1, 1},
        {"q", dt(2024, 10, 1), vbSunday, vbFirstJan1, 4},
        {"m", dt(2024, 3, 5), vbSunday, vbFirstJan1, 3},
        {"y", dt(2024, 12, 31), vbSunday, vbFirstJan1, 366},
        {"d", dt(2024, 3, 5), vbSunday, vbFirstJan1, 5},
        {"w", dt(2024, 3, 5), vbSunday, vbFirstJan1, 3},
        {"w", dt(2024, 3, 5), vbMonday, vbFirstJan1, 2},
        {"h", dt(2024, 3, 5, 14, 7, 9), vbSunday, vbFirstJan1, 14},
        {"n", dt(2024, 3, 5, 14, 7, 9), vbSunday, vbFirstJan1, 7},
        {"s", dt(2024, 3, 5, 14, 7, 9), vbSunday, vbFirstJan1, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePart(QString::fromUtf8(c.interval), c.date, c.firstDayOfWeek, c.firstWeekOfYear),
                  c.expected)
            << c.interval << " " << str(c.date) << " " << c.firstDayOfWeek << "/" << c.firstWeekOfYear;
    EXPECT_EQ(errorOf([] { DatePart(QStringLiteral("ww"), dt(2024, 1, 1), 8); }), 5);
}

namespace {
// The process runs in another time zone for the life of the object.
struct TimeZone {
    explicit TimeZone(const char* zone) : env(std::make_unique<ScopedEnv>("TZ", QByteArray(zone))) {
        tzset();
    }
    ~TimeZone() {
        env.reset();
        tzset();
    }
    std::unique_ptr<ScopedEnv> env;
};
} // namespace

// The runtime's dates are clock readings: the hour a summer-time change skips
// is still a time of its own, and adding hours goes by the clock.
TEST(VbDateMath, SummerTimeGapKeepsTheClockReading) {
    const TimeZone zone("Europe/Berlin");
    const QDateTime gap = CDate(QStringLiteral("31.03.2024 02:30"));
    EXPECT_TRUE(gap.isValid());
    EXPECT_EQ(str(Format(gap, QStringLiteral("dd.mm.yyyy hh:nn"))), "31.03.2024 02:30");
    EXPECT_EQ(str(Format(DateAdd(QStringLiteral("h"), 1, dt(2024, 3, 31, 1, 30)), QStringLiteral("hh:nn"))),
              "02:30");
    EXPECT_EQ(str(Format(DateAdd(QStringLiteral("h"), 2, dt(2024, 3, 31, 1, 30)), QStringLiteral("hh:nn"))),
              "03:30");
    EXPECT_EQ(DateDiff(QStringLiteral("h"), dt(2024, 3, 31, 1, 0), dt(2024, 3, 31, 4, 0)), 3);
    EXPECT_EQ(str(DateAdd(QStringLiteral("d"), 1, dt(2024, 3, 30, 2, 30))), "31.03.2024 02:30:00");
    EXPECT_EQ(str(DateSerialTime(2024, 3, 31, 2, 30)), "31.03.2024 02:30:00");
}
