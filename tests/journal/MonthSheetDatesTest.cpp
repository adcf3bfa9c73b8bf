// The month sheet's date steps, clamps and status texts.
#include "journal/MonthSheetDates.h"
#include "env/Folders.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QProcess>

class MonthSheetDatesTest : public VerzalenTest {};

TEST(MonthSheetDates, KeysStepTheDate) {
    const QDate today(2026, 12, 17);
    const struct {
        QDate from;
        char key;
        QDate want;
    } cases[] = {
        {QDate(2024, 1, 31), 'm', QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), 'M', QDate(2024, 1, 29)},
        {QDate(2024, 2, 29), 'y', QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), 'j', QDate(2025, 2, 28)},
        {QDate(2024, 3, 31), 'J', QDate(2023, 3, 31)},
        {QDate(2024, 3, 31), 'Y', QDate(2023, 3, 31)},
        {QDate(2024, 3, 31), 't', QDate(2024, 4, 1)},
        {QDate(2024, 3, 31), 'd', QDate(2024, 4, 1)},
        {QDate(2024, 3, 1), 'T', QDate(2024, 2, 29)},
        {QDate(2024, 3, 1), 'D', QDate(2024, 2, 29)},
        {QDate(2024, 3, 1), 'w', QDate(2024, 3, 8)},
        {QDate(2024, 3, 1), 'W', QDate(2024, 2, 23)},
        {QDate(2024, 3, 1), 'h', today},
        {QDate(2024, 3, 1), 'x', QDate(2024, 3, 1)},
        {QDate(2024, 3, 1), '\r', QDate(2024, 3, 1)},
        {QDate(1753, 1, 1), 'T', QDate(1753, 1, 1)},
        {QDate(1753, 6, 1), 'Y', QDate(1753, 1, 1)},
        {QDate(2200, 12, 31), 'w', QDate(2200, 12, 31)},
        {QDate(2200, 12, 15), 'm', QDate(2200, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthSheetStep(c.from, QChar(c.key), today), c.want)
            << c.key << " " << qPrintable(c.from.toString());
}

TEST(MonthSheetDates, TheStartDateIsHeldWithinTheYears1500To2200) {
    const QDate today(2026, 12, 17);
    EXPECT_EQ(MonthSheetDateText(QStringLiteral("31.02.2024"), today), QStringLiteral("17.12.2026"));
    EXPECT_EQ(MonthSheetDateText(QStringLiteral("03.04.1400"), today), QStringLiteral("01.01.1500"));
    EXPECT_EQ(MonthSheetDateText(QStringLiteral("03.04.2300"), today), QStringLiteral("31.12.2200"));
    EXPECT_EQ(MonthSheetDateText(QStringLiteral("3.4.1600"), today), QStringLiteral("3.4.1600"));
}

TEST(MonthSheetDates, PanelsTellDateWeekDistanceAndHoliday) {
    const QDate today(2026, 12, 17);
    const MonthSheetPanels p = MonthSheetPanelTexts(today.addDays(-1234), today);
    EXPECT_EQ(p.datum, QStringLiteral(" 01.08.2023 "));
    EXPECT_EQ(p.week, QStringLiteral(" 31. Woche "));
    EXPECT_EQ(p.distance, QStringLiteral(" vor 1.234 Tagen "));
    EXPECT_EQ(MonthSheetPanelTexts(today, today).distance, QStringLiteral(" vor 0 Tagen "));
    EXPECT_EQ(MonthSheetPanelTexts(today.addDays(-1), today).distance, QStringLiteral(" vor 1 Tag "));
    EXPECT_EQ(MonthSheetPanelTexts(today.addDays(1), today).distance, QStringLiteral(" in 1 Tag "));
    EXPECT_EQ(MonthSheetPanelTexts(today.addDays(2), today).distance, QStringLiteral(" in 2 Tagen "));
}

// ISO weeks as Python's date.isocalendar() gives them.
TEST(MonthSheetDates, WeeksAgreeWithPythonsIsocalendar) {
    const QList<QDate> dates = {QDate(2020, 12, 31), QDate(2021, 1, 3),   QDate(2021, 1, 4),
                                QDate(2024, 12, 30), QDate(2026, 12, 31), QDate(2027, 1, 1),
                                QDate(1753, 1, 1),   QDate(2200, 12, 31), QDate(2015, 12, 31),
                                QDate(2016, 1, 1),   QDate(2026, 6, 15),  QDate(2008, 12, 29)};
    QStringList args{
        QStringLiteral("-c"),
        QStringLiteral("import sys,datetime\nfor a in sys.argv[1:]:\n y,m,d=map(int,a.split('-'))\n "
                       "print(datetime.date(y,m,d).isocalendar()[1])")};
    for (const QDate& d : dates)
        args << d.toString(Qt::ISODate);
    QProcess python;
    python.start(QStringLiteral("python3"), args);
    ASSERT_TRUE(python.waitForFinished(30000));
    const QStringList weeks =
        QString::fromLatin1(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(weeks.size(), dates.size());
    for (int i = 0; i < dates.size(); ++i)
        EXPECT_EQ(MonthSheetPanelTexts(dates[i], QDate(2026, 12, 17)).week,
                  u' ' + weeks[i] + QStringLiteral(". Woche "))
            << qPrintable(dates[i].toString());
}

TEST_F(MonthSheetDatesTest, HolidayNamesComeFromTheHolidayFile) {
    writeBytes(dir() + QStringLiteral("/Feiertag.dci"),
               "[Zyklisch]\r\n25.12=1. Weihnachtstag\r\n[Einmalig]\r\n17.12.2026=Betriebsfeier\r\n");
    FoldersEnsure();
    FolderRedirect folders;
    folders.data(dir());
    EXPECT_EQ(MonthSheetPanelTexts(QDate(2026, 12, 25), QDate(2026, 12, 17)).holiday,
              QStringLiteral("1. Weihnachtstag"));
    EXPECT_EQ(MonthSheetPanelTexts(QDate(2026, 12, 17), QDate(2026, 12, 17)).holiday,
              QStringLiteral("Betriebsfeier"));
    EXPECT_EQ(MonthSheetPanelTexts(QDate(2026, 12, 18), QDate(2026, 12, 17)).holiday, QString());
}
