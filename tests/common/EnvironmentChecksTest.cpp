#include "common/EnvironmentChecks.h"
#include "platform/Keys.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

TEST(EnvironmentChecks, ProgramAgeCountsWholeMonths) {
    const struct {
        QDate version, today;
        float age;
    } cases[] = {
        {QDate(2026, 6, 1), QDate(2026, 8, 15), 2.0f / 12}, // not above 2/12
        {QDate(2026, 6, 1), QDate(2026, 9, 1), 3.0f / 12},
        {QDate(2026, 11, 1), QDate(2027, 1, 31), 2.0f / 12}, // a year change is one month like any other
        {QDate(2026, 12, 1), QDate(2026, 12, 31), 0.0f},
        {QDate(2026, 11, 1), QDate(2026, 3, 1), 0.0f}, // version in the future
        {QDate(2024, 1, 1), QDate(2026, 7, 1), 2.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ProgramAge(c.version, c.today), c.age) << c.today.toString(Qt::ISODate).toStdString();
    EXPECT_GE(ProgramAge(), 0.0f);
    EXPECT_TRUE(ProgramVersionDate().isValid());
    EXPECT_EQ(ProgramVersionMajor(), ProgramVersionDate().year());
}

TEST(EnvironmentChecks, UmlautsFromDosTexts) {
    QString dos = QString::fromUtf16(u"\u201E\u201D\u0081\u00E1\u017D\u2122\u0161 M\u0081ller");
    EXPECT_EQ(UmlautsToOem(dos), QStringLiteral("äöüßÄÖÜ Müller"));
    EXPECT_EQ(dos, QStringLiteral("äöüßÄÖÜ Müller")); // converted in place
    QString three = QString(3, QChar(0x201E));
    EXPECT_EQ(UmlautsToOem(three), QStringLiteral("äää"));
    QString plain = QStringLiteral("Straße 1");
    EXPECT_EQ(UmlautsToOem(plain), QStringLiteral("Straße 1"));
}

TEST(EnvironmentChecks, UserNameAndKeys) {
    const QString name = WindowsUserNameGet();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, name.trimmed());
    EXPECT_FALSE(IsInDevelopmentEnvironment());
    setKeyStateSource([] { return int(Qt::AltModifier); });
    EXPECT_TRUE(IsAltDown());
    setKeyStateSource([] { return 0; });
    EXPECT_FALSE(IsAltDown());
    setKeyStateSource({});
}
