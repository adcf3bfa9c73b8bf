/*
 * Checks the order statistics on two levels. OrderStatisticsRows turns the category, remarks and
 * salutation of one address into tab-separated rows and is tested with a table of cases. The
 * complete run loads an address file, writes V-Statistik.txt to the temp folder and passes its
 * path to the program configured for xls. A script that records its arguments stands in for that
 * program, so the tests can see whether it was started and with what.
 */
#include "OfficeToolsFixture.h"

#include "env/Folders.h"
#include "office/OrderStatistics.h"
#include "records/AddressNavigation.h"
#include "support/TestFiles.h"

namespace {

// name becomes part of the gtest name, so it has to be unique and made of letters, digits or
// underscores. An empty rows list means that the address yields no order.
struct RowCase {
    const char* name;
    const char* category;
    const char* remarks;
    const char* salutation;
    QStringList rows;
};

// Builds an expected row: twenty columns, each closed by a tab, then a last column with 1.
// value(i) gives an empty string past the end of the list, so with eleven entries columns 12 to 20
// stay empty.
QString row(const QStringList& first11) {
    QString r;
    for (int i = 0; i < 20; ++i)
        r += first11.value(i) + u'\t';
    return r + QStringLiteral("1\t");
}

class OrderStatisticsRowsTest : public OfficeToolsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(OrderStatisticsRowsTest, RowsOfOneAddress) {
    const RowCase& c = GetParam();
    EXPECT_EQ(OrderStatisticsRows(QString::fromUtf8(c.category), QString::fromUtf8(c.remarks),
                                  QString::fromUtf8(c.salutation)),
              c.rows);
}

// The columns run: date, number, entry, delivery, articles, payment, income, expense, gift, sex,
// failure mark. A line counts only if it begins with a date and has a number; of two numbers the
// later one wins. The failure mark is found even on a line other than the order's. Single
// precision shows in large amounts: 1234567.891 is held as 1234567.875, which rounds to
// 1234567,88. It also makes 0.005 slightly too small, so that gives 0,00, while 0.125 is exact and
// gives 0,13.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderStatisticsRowsTest,
    ::testing::Values(
        RowCase{"FullLine",
                "",
                "15.12.2026 +10234 Korvinspaket;Terbel %Post $:Last §:815 Ein:49.90 Aus:6.34 (Online)",
                "Herr",
                {row({"15.12.2026", "10234", "Online", "Post", "Korvinspaket;Terbel", "Last", "49,90", "6,34",
                      "", "Männlich", "0"})}},
        RowCase{"OnlyExactEntryTokens",
                "",
                "15.12.2026 +1 (Online;ShareIt-12345)",
                "Frau",
                {row({"15.12.2026", "1", "", "", "", "", "", "", "", "Weiblich", "0"})}},
        RowCase{"ResellerEntryAndFailureMark",
                "",
                "15.12.2026 +2 (online;shareit)\r\nxx !!!NoMoney",
                "",
                {row({"15.12.2026", "2", "Shareit", "", "", "", "", "", "", "", "1"})}},
        RowCase{"CategoryGivesNone", "Lieferant", "15.12.2026 +10234 Verzalen", "Herr", {}},
        RowCase{
            "NoDateOrNoNumberGivesNone", "", "Anruf am 15.12.2026 +49 40 123\r\n15.12.2026 +", "Herr", {}},
        RowCase{"LaterNumberWins",
                "",
                "15.12.2026 +1 +10240 $:shareit.inkasso werb:cdtasche",
                "herr",
                {row({"15.12.2026", "10240", "", "", "", "Shareit.inkasso", "", "", "Cdtasche", "", "0"})}},
        RowCase{"ArticlesOfSeveralTokensJoined",
                "",
                "15.12.2026 +5 Verzalen (merkan) solvik-dornik",
                "Herrn",
                {row({"15.12.2026", "5", "", "", "Verzalen;Merkan;Dornik;Solvik", "", "", "", "", "Männlich",
                      "0"})}},
        RowCase{"GermanAmounts",
                "",
                "15.12.2026 +5 ein:12,5 aus:x",
                "",
                {row({"15.12.2026", "5", "", "", "", "", "12,50", "0,00", "", "", "0"})}},
        // Amounts go through single precision, then to whole cents, halves away from zero.
        RowCase{"AmountsRoundedToCents",
                "",
                "15.12.2026 +1 ein:19.995 aus:-3.5\r\n"
                "15.12.2026 +2 ein:007.05 aus:0.005\r\n"
                "15.12.2026 +3 ein:0.125 aus:123456789012345678\r\n"
                "15.12.2026 +4 %Überweisung ein:1234567.891",
                "",
                {row({"15.12.2026", "1", "", "", "", "", "20,00", "-3,50", "", "", "0"}),
                 row({"15.12.2026", "2", "", "", "", "", "7,05", "0,00", "", "", "0"}),
                 row({"15.12.2026", "3", "", "", "", "", "0,13", "123456790519087104,00", "", "", "0"}),
                 row({"15.12.2026", "4", "", "Überweisung", "", "", "1234567,88", "", "", "", "0"})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfficeToolsTest, StatisticsFileMatchesGoldenAndGoesToSpreadsheetAsOneArgument) {
    loadFile(testenv::fixture(QStringLiteral("office/statistics/Kunden.dat")));
    const QString record = dir() + QStringLiteral("/xls-args.txt");
    // The blank in the script name is deliberate: it shows that the quoted part of the INI command
    // stays together.
    const QString script = recordingScript(QStringLiteral("my xls.sh"), record);
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("xls"),
             QStringLiteral("/bin/sh \"") + script + u'"');
    AddressSelect(2, false);
    // An edit that has not been taken over into the list yet. The run must neither store nor
    // discard it, which is why the list is copied on the next line.
    main->Feld(1).setText(QStringLiteral("noch nicht übernommen"));
    const QStringList before = main->Liste().items();

    mnuVertriebAuftragsStatistik_Click();

    const QString out = TempFolder() + QStringLiteral("/V-Statistik.txt");
    // With this variable set to a folder, the fresh output is copied there, for comparison or as a
    // new golden file. QFile::copy does not overwrite, so an older copy has to be removed first.
    if (const QString keep = qEnvironmentVariable("VERZALEN_OFFICE_GOLDEN_OUT"); !keep.isEmpty())
        QFile::copy(out, keep + QStringLiteral("/V-Statistik.txt"));
    const QByteArray want = readBytes(testenv::fixture(QStringLiteral("office/statistics/V-Statistik.txt")));
    EXPECT_EQ(firstDifference(readBytes(out), want), "");
    // The recording script runs as a process of its own, so its result may arrive late.
    ASSERT_TRUE(waitForFile(record, 10000));
    // One recorded line means one argument: the path was not split.
    EXPECT_EQ(readBytes(record), out.toUtf8() + "\n");
    // The run reads the lines: the current address and its pending edit stay.
    EXPECT_EQ(main->Liste().ListIndex(), 2);
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("noch nicht übernommen"));
    EXPECT_EQ(main->Liste().items(), before);
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}

TEST_F(OfficeToolsTest, EscapeBeforeTheRunStopsItAfterTheFirstAddress) {
    loadFile(testenv::fixture(QStringLiteral("office/statistics/Kunden.dat")));
    // The key press is already waiting when the run starts. It is looked at only after an address
    // has been finished, so the first address is still written in full.
    escapePending();
    mnuVertriebAuftragsStatistik_Click();
    const QStringList lines = textfile::readLines(TempFolder() + QStringLiteral("/V-Statistik.txt"));
    ASSERT_EQ(lines.size(), 3); // header and the two orders of the first address
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("15.12.2026\t10234\t")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("16.12.2026\t10240\t")));
}

TEST_F(OfficeToolsTest, UnwritableStatisticsFileIsReportedAndNothingStarted) {
    const QString out = TempFolder() + QStringLiteral("/V-Statistik.txt");
    QFile::remove(out);
    // A directory of that name makes opening the output fail, whatever rights the test runs with.
    QDir().mkpath(out); // a folder where the file must go
    const QString record = dir() + QStringLiteral("/xls-args.txt");
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("xls"),
             QStringLiteral("/bin/sh ") + recordingScript(QStringLiteral("xls.sh"), record));
    loadFile(testenv::fixture(QStringLiteral("office/statistics/Kunden.dat")));
    scriptedDialogs().answer(vbOK);
    mnuVertriebAuftragsStatistik_Click();
    // Removed before the assertions, because a failing ASSERT leaves the test at once and the
    // folder would then block the output of later runs.
    QDir(out).removeRecursively();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(QStringLiteral("Die Statistik-Datei '")));
    // Nothing must appear, so a passing test waits out the whole 1.5 seconds.
    EXPECT_FALSE(waitForFile(record, 1500));
}

} // namespace
