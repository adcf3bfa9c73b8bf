#include "maintenance/IbanConversion.h"
#include "MaintenanceFixture.h"
#include "env/DisplayValues.h"
#include "env/ProgramVersion.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QProcess>
#include <QUrl>

using recordlines::field;
using recordlines::make;

namespace {

// What python-stdnum computes for a German bank code and account number.
QStringList stdnumIbans(const QList<QPair<QString, QString>>& bankData) {
    QString input;
    for (const auto& [code, account] : bankData)
        input += code + u' ' + account.rightJustified(10, u'0') + u'\n';
    QProcess python;
    const QString script =
        "import sys\nfrom stdnum import iban\nfor line in sys.stdin.read().splitlines():\n"
        "    code, account = line.split()\n"
        "    print('DE' + iban.calc_check_digits('DE00' + code + account) + code + account)\n";
    python.start("/usr/bin/python3", {"-c", script});
    if (!python.waitForStarted()) return {};
    python.write(input.toUtf8());
    python.closeWriteChannel();
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

const QList<QPair<QString, QString>> kBankData = {{"37040044", "532013000"},
                                                  {"10020030", "1234567890"},
                                                  {"50010517", "12345"},
                                                  {"76026000", "1234"},
                                                  {"20041111", "123456700"}};

} // namespace

TEST(IbanConvertLine, GermanBankDataBecomesTheIbanOfStdnum) {
    const QStringList expected = stdnumIbans(kBankData);
    ASSERT_EQ(expected.size(), kBankData.size()) << "python3 with python3-stdnum is needed";
    EXPECT_EQ(expected[0], "DE89370400440532013000");
    for (qsizetype i = 0; i < kBankData.size(); ++i) {
        IbanConversionCounts counts;
        QString log;
        const QString line = make({{4, "D-12345"},
                                   {16, "01.01.2001"},
                                   {17, kBankData[i].second},
                                   {18, kBankData[i].first},
                                   {19, "Bank"},
                                   {23, "42"}});
        const QString out = IbanConvertLine(line, "D-", "17.12.2026", counts, log);
        EXPECT_EQ(field(out, 17), expected[i]);
        EXPECT_EQ(field(out, 18), kBankData[i].first);
        EXPECT_EQ(field(out, 19), "Bank");
        EXPECT_EQ(field(out, 16), "17.12.2026");
        EXPECT_EQ(counts.converted, 1);
        EXPECT_EQ(log, " #000042  " + (kBankData[i].first + u'.' + kBankData[i].second).leftJustified(25) +
                           " -> " + expected[i]);
    }
}

TEST(IbanConvertLine, NoIbanForOtherCountriesExistingIbansAndShortData) {
    struct Case {
        const char* what;
        QString line;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"Austrian postcode", make({{4, "A-1010"}, {17, "123456789"}, {18, "12000"}, {23, "3"}}), true},
        {"Austria as country", make({{6, "Österreich"}, {17, "123456789"}, {18, "12000"}}), true},
        {"an IBAN already", make({{17, "DE89370400440532013000"}, {18, "COBADEFFXXX"}}), true},
        {"account too long", make({{17, "12345678901"}, {18, "37040044"}}), true},
        {"bank code short", make({{17, "532013000"}, {18, "37"}}), false},
        {"account short", make({{17, "12"}, {18, "37040044"}}), false},
    };
    for (const Case& c : cases) {
        IbanConversionCounts counts;
        QString log;
        EXPECT_EQ(IbanConvertLine(c.line, "D-", "17.12.2026", counts, log), c.line) << c.what;
        EXPECT_EQ(counts.failed, c.logged ? 1 : 0) << c.what;
        EXPECT_EQ(log.endsWith(" -> keine IBAN ermittelt !!!"), c.logged) << c.what;
    }
}

class IbanConversionTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        QFile::remove(IbanLogPath());
        shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(18, 5, 30)); });
        CatalogCountry = "D-";
    }
    void TearDown() override {
        shell::setOpener({});
        setClock({});
        MaintenanceTest::TearDown();
    }
    QStringList opened;
};

TEST_F(IbanConversionTest, AllAddressesAfterTheQuestionWithTheLogByteForByte) {
    VersionText = "3.05.0123";
    load({make({{1, "A"}, {4, "12345"}, {16, "01.01.2001"}, {17, "532013000"}, {18, "37040044"}, {23, "7"}}),
          make({{1, "B"},
                {4, "A-1010"},
                {16, "02.02.2002"},
                {17, "123456789"},
                {18, "12000"},
                {23, "1234567"}}),
          make({{1, "C"}, {16, "03.03.2003"}, {17, "1"}, {18, "2"}})});
    main->Liste().setListIndex(1);
    scriptedDialogs().answer(vbYes); // the warning
    scriptedDialogs().answer(vbYes); // all addresses
    IbanConversionRun();
    ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
    EXPECT_EQ(scriptedDialogs().calls()[0].title, "Konvertieren auf IBAN (Selektion)");
    EXPECT_TRUE(scriptedDialogs().calls()[0].text.endsWith("Möchten Sie fortfahren?\r\n\r\n"));
    EXPECT_EQ(scriptedDialogs().calls()[1].text,
              "Sie haben nur 0 Adressen selektiert.\r\n\r\nMöchten Sie gleich alle 3 Adressen konvertieren?");
    EXPECT_EQ(field(main->Liste().List(0), 17), "DE89370400440532013000");
    EXPECT_EQ(field(main->Liste().List(0), 16), "17.12.2026");
    EXPECT_EQ(field(main->Liste().List(1), 16), "02.02.2002"); // not converted: its date stays
    EXPECT_EQ(field(main->Liste().List(2), 16), "03.03.2003");
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(main->Liste().SelCount(), 1);
    EXPECT_EQ(status(),
              "1 Bankdaten auf IBAN umgestellt, 1 Bankdaten konten nicht auf IBAN umgestellt werden...");
    EXPECT_EQ(opened, QStringList{IbanLogPath()});
    const QByteArray expected =
        "Korvins-Verzalen // V3.05.0123 // " + DataFilePath.toUtf8() +
        " // Konvertieren auf IBAN // 17.12.2026 18:05\r\n"
        " #000007  " +
        QByteArray("37040044.532013000").leftJustified(25) +
        " -> DE89370400440532013000\r\n"
        " #1234567  " +
        QByteArray("12000.123456789").leftJustified(25) +
        " -> keine IBAN ermittelt !!!\r\n"
        "1 Bankdaten auf IBAN umgestellt, 1 Bankdaten konnten nicht auf IBAN umgestellt "
        "werden\r\n" +
        QByteArray(99, '-') + "\r\n\r\n";
    EXPECT_EQ(readBytes(IbanLogPath()), expected);
    // A second run appends its block.
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answer(vbNo); // only the one selected
    IbanConversionRun();
    EXPECT_TRUE(readBytes(IbanLogPath()).startsWith(expected));
    EXPECT_TRUE(readBytes(IbanLogPath()).mid(expected.size()).contains("0 Bankdaten auf IBAN umgestellt, 1"));
}

TEST_F(IbanConversionTest, NoToTheWarningChangesNothing) {
    const QStringList lines = {make({{17, "532013000"}, {18, "37040044"}})};
    load(lines);
    scriptedDialogs().answer(vbNo);
    IbanConversionRun();
    EXPECT_EQ(main->Liste().items(), lines);
    EXPECT_FALSE(QFile::exists(IbanLogPath()));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(IbanConversionTest, TwoSelectedAreConvertedWithoutAQuestion) {
    const QString german = make({{4, "12345"}, {17, "532013000"}, {18, "37040044"}});
    load({german, german, german});
    main->Liste().setSelected(0, true);
    main->Liste().setSelected(2, true);
    scriptedDialogs().answer(vbYes);
    IbanConversionRun();
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(field(main->Liste().List(1), 17), "532013000");
    EXPECT_EQ(field(main->Liste().List(2), 17), "DE89370400440532013000");
}
