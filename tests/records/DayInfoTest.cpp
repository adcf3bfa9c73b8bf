#include "records/DayInfo.h"
#include "DataFolderFixture.h"
#include "platform/Clock.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

class DayInfoTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Wednesday, 10 June 2026.
        setClock([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
        writeFile(QStringLiteral("Feiertag.dci"), "[Zyklisch]\r\n25.12=1. Weihnachtstag\r\n");
    }
};

TEST_F(DayInfoTest, LinesOfTheText) {
    EXPECT_EQ(DayInfoText(QStringLiteral("10.06.2026")),
              QStringLiteral("Mittwoch 10. Juni 2026\r\n\r\n24. Woche / der 161. Tag im Jahr 2026\r\nHeute"));
    EXPECT_EQ(DayInfoText(QStringLiteral("11.06.2026")).section(QStringLiteral("\r\n"), -1),
              QStringLiteral("Morgen"));
    EXPECT_EQ(DayInfoText(QStringLiteral("08.06.2026")).section(QStringLiteral("\r\n"), -1),
              QStringLiteral("Vorgestern"));
    // Three days on: Wednesday to Saturday holds Wednesday to Friday, three working days.
    EXPECT_TRUE(DayInfoText(QStringLiteral("13.06.2026")).endsWith(QStringLiteral(" (=3 Werkstagen).")));
    // 366 days away: no count.
    EXPECT_FALSE(DayInfoText(QStringLiteral("11.06.2027")).contains(QStringLiteral("Werkstagen")));
}

TEST_F(DayInfoTest, HolidayLineAndDayOfYear) {
    const QStringList lines = DayInfoText(QStringLiteral("25.12.2024")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("52. Woche / der 360. Tag im Jahr 2024"));
    EXPECT_EQ(lines[3], QStringLiteral("1. Weihnachtstag"));
    EXPECT_TRUE(
        DayInfoText(QStringLiteral("31.12.2024")).contains(QStringLiteral("der 366. Tag im Jahr 2024")));
    // 1 January 2027 belongs to week 53 of 2026 and is day 1.
    EXPECT_TRUE(DayInfoText(QStringLiteral("01.01.2027"))
                    .contains(QStringLiteral("53. Woche / der 1. Tag im Jahr 2027")));
}

TEST(WeekendMark, Days) {
    EXPECT_EQ(WeekendMark(QDate(2026, 6, 12)), QString());           // Friday
    EXPECT_EQ(WeekendMark(QDate(2026, 6, 13)), QStringLiteral(" ")); // Saturday
    EXPECT_EQ(WeekendMark(QDate(2026, 6, 14)), QStringLiteral(" ")); // Sunday
}
