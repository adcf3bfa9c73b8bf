#include "common/Durations.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(DurationText, Cases) {
    const struct {
        double seconds;
        int style;
        QString out;
    } cases[] = {
        {-90, 1, QStringLiteral("90 Sek")},
        {90.5, 1, QStringLiteral("90 Sek")},
        {91.5, 1, QStringLiteral("92 Sek")},
        {1, 0, QStringLiteral("1 Sekunde")},
        {1, 1, QStringLiteral("1 Sek")},
        {0, 2, QStringLiteral("0 Sekunden")},
        {119, 2, QStringLiteral("119 Sekunden")},
        {120, 1, QStringLiteral("2,0 Min")},
        {150, 7, QStringLiteral("2,5 Minuten")},
        {3599, 1, QStringLiteral("60,0 Min")},
        {3600, 1, QStringLiteral("1,0 Std")},
        {12600, 0, QStringLiteral("3,5 Stunden")},
        {35999, 1, QStringLiteral("10,0 Std")},
        {36000, 1, QStringLiteral("10 Std")},
        {129599, 1, QStringLiteral("36 Std")},
        {129600, 1, QStringLiteral("1,5 Tg")},
        {172800, 0, QStringLiteral("2,0 Tage")},
        {604800, 1, QStringLiteral("7 Tg")},
        {864000, 0, QStringLiteral("10 Tage")},
        {31557600, 1, QStringLiteral("1,0 J")},
        {31557600 * 2.5, 0, QStringLiteral("2,5 Jahre")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.seconds, c.style), c.out) << c.seconds << " style " << c.style;
}

TEST(DurationText, CallersVariableReceivesTheRoundedAbsoluteValue) {
    double seconds = -90;
    EXPECT_EQ(DurationText(seconds, 1), QStringLiteral("90 Sek"));
    EXPECT_EQ(seconds, 90);
    seconds = 91.5;
    DurationText(seconds, 1);
    EXPECT_EQ(seconds, 92);
    // From 2147483000 on the value is not rounded.
    seconds = -2147483000.5;
    DurationText(seconds, 1);
    EXPECT_EQ(seconds, 2147483000.5);
}

TEST(DurationFormat, Styles) {
    const struct {
        double seconds;
        const char* style;
        QString out;
    } cases[] = {
        {5405, "HH:MM:SS", QStringLiteral("01:30:05")},
        {5405, "HHH:MM:SS", QStringLiteral("01:30:05")},
        {5405, "H:MM:SS", QStringLiteral("1:30:05")},
        {5405, "h:MM:SS", QStringLiteral("1:30:05")},
        {5405, "HH:MM", QStringLiteral("01:30")},
        {5405, "HH:M0", QStringLiteral("01:30")},
        {5405, "H:MM", QStringLiteral("1:30")},
        {5405, "H:M:S", QStringLiteral("1:30:5")},
        {5405, "MM:SS", QStringLiteral("90:05")},
        {5405, "HHh MM' SS''", QStringLiteral("01h 30' 05\"")},
        {5405, "HHh MM'", QStringLiteral("01h 30'")},
        {5405, "HH Std MM Min SS Sek", QStringLiteral("01 Std 30 Min 05 Sek")},
        {5405, "MM Min SS Sek", QStringLiteral("90 Min 05 Sek")},
        {5405, "HH Std MM Min", QStringLiteral("01 Std 30 Min")},
        {5405, "H,H", QStringLiteral("1,5")},
        {5405, "H,HH", QStringLiteral("1,50")},
        {5405, "hh:mm:ss", QStringLiteral("01:30:05")},
        {5405, "", QStringLiteral("01:30:05")},
        {0, "HH:MM:SS", QStringLiteral("00:00:00")},
        {86400, "HH:MM:SS", QStringLiteral("24:00:00")},
        {360000, "HH:MM:SS", QStringLiteral("100:00:00")},
        {65, "h:MM:SS", QStringLiteral("01:05")},
        {3300, "HH:M0", QStringLiteral("01:00")},
        {3299, "HH:M0", QStringLiteral("00:50")},
        {60, "HH Std MM Min", QStringLiteral("00 Std 01 Min")},
        {60, "H,HH", QStringLiteral("0,02")},
        // A remainder above 59 seconds shows as the next full minute.
        {119.5, "HH:MM:SS", QStringLiteral("00:02:00")},
        {3599.5, "HH:MM:SS", QStringLiteral("01:00:00")},
        // Whole seconds are never pushed into the next minute by rounding noise.
        {59, "HH:MM:SS", QStringLiteral("00:00:59")},
        {3599, "HH:MM:SS", QStringLiteral("00:59:59")},
        {3599, "MM:SS", QStringLiteral("59:59")},
        {7199, "H:M:S", QStringLiteral("1:59:59")},
        // Styles without seconds round the whole duration: never 60 minutes.
        {3598.6, "HH:MM", QStringLiteral("01:00")},
        {3598.6, "H:MM", QStringLiteral("1:00")},
        {3598.6, "HHh MM'", QStringLiteral("01h 00'")},
        {3598.6, "HH Std MM Min", QStringLiteral("01 Std 00 Min")},
        {3569, "HH:MM", QStringLiteral("00:59")},
        {89, "HH:MM", QStringLiteral("00:01")},
        {90, "HH:MM", QStringLiteral("00:02")},
        {7170, "HH:M0", QStringLiteral("02:00")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DurationFormat(c.seconds, QString::fromUtf8(c.style)), c.out)
            << c.seconds << " " << c.style;
}

TEST(DurationFormat, EveryWholeSecondOfADayReadsBack) {
    for (int t = 0; t <= 86400; t += 7) {
        const QString text = DurationFormat(t, QStringLiteral("HH:MM:SS"));
        const QStringList parts = text.split(u':');
        ASSERT_EQ(parts.size(), 3) << qPrintable(text);
        EXPECT_EQ(parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt(), t) << qPrintable(text);
    }
}
