#include "env/Statistics.h"
#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QRegularExpression>

namespace {

class StatisticsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        setClock([this] { return clock; });
    }
    QString key(const char* name) { return IniRead({}, {}, QString::fromLatin1(name)); }
    void setKey(const char* name, const QString& value) {
        IniWrite({}, {}, QString::fromLatin1(name), value);
    }
    QDateTime clock = CDate(QStringLiteral("05.03.2026 14:07:09"));

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(StatisticsTest, FirstStartCountsAndDatesTheRun) {
    StartupStatistics();
    EXPECT_EQ(key("Stat_Starts"), QStringLiteral("1"));
    EXPECT_EQ(key("Stat_StartFirst"), QStringLiteral("05.03.2026"));
    EXPECT_EQ(key("Stat_StartLast"), QStringLiteral("05.03.2026 14:07:09"));
    EXPECT_EQ(UsageStatisticsText(2), QStringLiteral("Sorry, aber keine Datengrundlage vorhanden."));

    clock = CDate(QStringLiteral("06.03.2026 09:00:00"));
    StartupStatistics();
    EXPECT_EQ(key("Stat_Starts"), QStringLiteral("2"));
    EXPECT_EQ(key("Stat_StartFirst"), QStringLiteral("05.03.2026")) << "the first start stays";

    setKey("Stat_StartFirst", QStringLiteral("irgendwann"));
    StartupStatistics();
    EXPECT_EQ(key("Stat_StartFirst"), QStringLiteral("06.03.2026"));
}

TEST_F(StatisticsTest, VatRateAndForbiddenFileNameCharacters) {
    const struct {
        const char* stored;
        float rate;
    } cases[] = {{nullptr, 19}, {"0", 19}, {"-5", 19}, {"abc", 19}, {"16", 16}, {"7.5", 7.5f}, {"7,5", 7}};
    for (const auto& c : cases) {
        if (c.stored)
            IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("MwSt"), QString::fromLatin1(c.stored));
        StartupStatistics();
        EXPECT_FLOAT_EQ(VatRate, c.rate) << (c.stored ? c.stored : "missing");
    }
    ASSERT_EQ(FileNameBadChars.size(), 9 + 31 + 1);
    EXPECT_TRUE(FileNameBadChars.startsWith(QStringLiteral("\\/?*:<>|\"\x01\x02")));
    EXPECT_TRUE(FileNameBadChars.endsWith(QStringLiteral("\x1f?")));
}

TEST_F(StatisticsTest, ExitAddsTheMinutesOfTheRunAndRecordsTheFolder) {
    StartupStatistics();
    clock = clock.addSecs(95 * 60 + 30);
    ExitStatistics();
    EXPECT_EQ(key("Stat_RunMinutes"), QStringLiteral("95"));
    if (!IsInDevelopmentEnvironment()) {
        EXPECT_EQ(key("Dir"), ProgramFolder());
    }
    // A last start that is no date counts from now.
    setKey("Stat_StartLast", QStringLiteral("kaputt"));
    ExitStatistics();
    EXPECT_EQ(key("Stat_RunMinutes"), QStringLiteral("95"));
}

TEST_F(StatisticsTest, UsageTextsInTheirThreeForms) {
    EXPECT_EQ(UsageStatisticsText(0), QStringLiteral("Sorry, aber keine Datengrundlage vorhanden."));
    setKey("Stat_StartFirst", QStringLiteral("03.03.2026"));
    setKey("Stat_Starts", QStringLiteral("1234"));
    setKey("Stat_RunMinutes", QStringLiteral("120"));
    EXPECT_TRUE(UsageStatisticsText(1).startsWith(QStringLiteral("1.234 Ausrufe und ")))
        << UsageStatisticsText(1).toStdString();
    EXPECT_TRUE(UsageStatisticsText(1).endsWith(QStringLiteral(" Laufzeit.")));
    const QString perDay = UsageStatisticsText(2);
    EXPECT_TRUE(perDay.contains(QStringLiteral("Starts pro Tag und "))) << perDay.toStdString();
    EXPECT_TRUE(perDay.endsWith(QStringLiteral(" pro Tag.")));
    const QString full = UsageStatisticsText(0);
    EXPECT_TRUE(full.startsWith(QStringLiteral("Seit dem 03.03.2026 (vor "))) << full.toStdString();
    EXPECT_TRUE(full.contains(QStringLiteral(") wurde das Programm 1.234 mal gestartet und lief dabei ")));
    EXPECT_TRUE(full.contains(QStringLiteral(".\r\n\r\nDas entspricht durchschnittlich ")));
    EXPECT_FALSE(full.contains(QStringLiteral("Nutzzeit")));
    setKey("Stat_UseMinutes", QStringLiteral("60"));
    EXPECT_EQ(UsageStatisticsText(0).count(QStringLiteral("Nutzzeit]")), 2);

    // First start today: the averages are left out.
    setKey("Stat_StartFirst", QStringLiteral("05.03.2026"));
    EXPECT_EQ(UsageStatisticsText(2), QStringLiteral("Sorry, aber keine Datengrundlage vorhanden."));
    EXPECT_TRUE(UsageStatisticsText(0).endsWith(QStringLiteral("Das entspricht durchschnittlich ")));
}

TEST_F(StatisticsTest, UserNameFromTheIniTheLoginOrTheUser) {
    const QString login = WindowsUserNameGet();
    ASSERT_FALSE(login.isEmpty());
    const auto stored = [] { return IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("User")); };

    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("%USER"));
    EXPECT_EQ(UserNameGet(), login);
    EXPECT_EQ(stored(), QStringLiteral("%USER")) << "not stored";

    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("anna maria"));
    EXPECT_EQ(UserNameGet(), QStringLiteral("Anna Maria"));
    EXPECT_EQ(stored(), QStringLiteral("anna maria")) << "a stored name is never rewritten";

    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QString(150, u'x'));
    EXPECT_EQ(UserNameGet(), u'X' + QString(98, u'x'));

    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("User"), QString());
    const QString found = UserNameGet();
    EXPECT_EQ(LCase(found), LCase(login));
    EXPECT_EQ(found.left(1), UCase(login.left(1)));
    EXPECT_EQ(stored(), found) << "an empty name is replaced by the one found";
}

TEST_F(StatisticsTest, UserGuidIsMadeOnceAndMakerMachinesComeOnlyFromTheSetting) {
    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("UserGUID"), QStringLiteral("{kurz}"));
    const QString guid = UserGuidGet();
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(guid)
                    .hasMatch())
        << guid.toStdString();
    EXPECT_EQ(UserGuidGet(), guid);
    EXPECT_EQ(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("UserGUID")), guid);

    EXPECT_FALSE(IsMakerMachine());
    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("HerstellerGUIDs"),
             QStringLiteral("{A}; ") + LCase(guid));
    EXPECT_FALSE(IsMakerMachine()) << "compared exactly";
    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("HerstellerGUIDs"),
             QStringLiteral("{A}, ") + guid);
    EXPECT_TRUE(IsMakerMachine());
}
