#include "VbTestSupport.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"

TEST(VbDates, IsDateCDateAndDateValueReadStrictGermanDates) {
    struct Case {
        const char* text;
        QDateTime expected; // invalid: no date
    } cases[] = {
        {"29.02.2024", dt(2024, 2, 29)},
        {"29.02.2023", {}},
        {"31.02.2024", {}},
        {"31.04.2024", {}},
        {"32.01.2024", {}},
        {"0.01.2024", {}},
        {"1.13.2024", {}},
        {"1.2.24", dt(2024, 2, 1)},
        {"01.02.2024", dt(2024, 2, 1)},
        {"1.1.29", dt(2029, 1, 1)},
        {"1.1.30", dt(1930, 1, 1)},
        {"31.12.99", dt(1999, 12, 31)},
        {"1.1.00", dt(2000, 1, 1)},
        {"1.1.5", dt(2005, 1, 1)},
        {"31.12.1999 23:59", dt(1999, 12, 31, 23, 59)},
        {"1.1.30 8:05:07", dt(1930, 1, 1, 8, 5, 7)},
        {" 05.03.2024 ", dt(2024, 3, 5)},
        {"05.03.2024  12:30", dt(2024, 3, 5, 12, 30)},
        {"12:30", dt(1899, 12, 30, 12, 30)},
        {"", {}},
        {"abc", {}},
        {"1.2.", {}},
        {"1.2", {}},
        {"2024-03-05", {}},
        {"1.1.123", {}},
        {"05.03.2024 24:00", {}},
        {"05.03.2024 12:60", {}},
        {"05.03.2024 12:5", {}},
        {"05.03.2024 12", {}},
        {"05.03.2024x", {}},
        {"05.03.202412:00", {}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsDate(text), c.expected.isValid()) << c.text;
        if (c.expected.isValid()) {
            EXPECT_EQ(str(CDate(text)), str(c.expected)) << c.text;
            EXPECT_EQ(DateValue(text), c.expected.date()) << c.text;
        } else {
            EXPECT_EQ(errorOf([&] { CDate(text); }), 13) << c.text;
            EXPECT_EQ(errorOf([&] { DateValue(text); }), 13) << c.text;
        }
    }
}

TEST(VbDates, WeekdaysAndNames) {
    const QDate tuesday(2024, 3, 5), sunday(2024, 3, 10);
    EXPECT_EQ(Weekday(tuesday), 3);
    EXPECT_EQ(Weekday(tuesday, vbMonday), 2);
    EXPECT_EQ(Weekday(tuesday, vbUseSystemDayOfWeek), 2); // the German week starts on Monday
    EXPECT_EQ(Weekday(sunday), 1);
    EXPECT_EQ(Weekday(sunday, vbMonday), 7);
    EXPECT_EQ(Weekday(sunday, 7), 2); // week from Saturday

    EXPECT_EQ(WeekdayName(1), QStringLiteral("Sonntag"));
    EXPECT_EQ(WeekdayName(Weekday(tuesday)), QStringLiteral("Dienstag"));
    EXPECT_EQ(WeekdayName(1, false, vbMonday), QStringLiteral("Montag"));
    EXPECT_EQ(WeekdayName(1, false, vbUseSystemDayOfWeek), QStringLiteral("Montag"));
    EXPECT_EQ(WeekdayName(7, true), QStringLiteral("Sa"));
    EXPECT_EQ(WeekdayName(7, true, vbMonday), QStringLiteral("So"));
    EXPECT_EQ(errorOf([] { WeekdayName(8); }), 5);

    EXPECT_EQ(MonthName(3), QStringLiteral("März"));
    EXPECT_EQ(MonthName(3, true), QStringLiteral("Mär"));
    EXPECT_EQ(MonthName(12), QStringLiteral("Dezember"));
    EXPECT_EQ(errorOf([] { MonthName(13); }), 5);
}

TEST(VbDates, DateSerialRollsOver) {
    struct Case {
        int y, m, d;
        QDate expected;
    } cases[] = {
        {2024, 13, 1, {2025, 1, 1}},  {2024, 3, 0, {2024, 2, 29}},  {2023, 3, 0, {2023, 2, 28}},
        {2024, 0, 1, {2023, 12, 1}},  {2024, 1, 32, {2024, 2, 1}},  {2024, -1, 15, {2023, 11, 15}},
        {2024, 2, -1, {2024, 1, 30}}, {24, 1, 1, {2024, 1, 1}},     {99, 1, 1, {1999, 1, 1}},
        {99, 13, 1, {2000, 1, 1}},    {2024, 2, 29, {2024, 2, 29}}, {2023, 2, 29, {2023, 3, 1}},
        {2024, 25, 1, {2026, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(DateSerial(c.y, c.m, c.d)), str(c.expected)) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DateSerialTime(2024, 1, 31, 25, 0, 0), dt(2024, 2, 1, 1, 0, 0));
    EXPECT_EQ(DateSerialTime(2024, 3, 1, 0, -1, 0), dt(2024, 2, 29, 23, 59, 0));
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), 5);
}

TEST(VbDates, TimerCountsSecondsSinceMidnightOfTheProgramClock) {
    setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3, 250)); });
    EXPECT_DOUBLE_EQ(Timer(), 3723.25);
    setClock({});
}
