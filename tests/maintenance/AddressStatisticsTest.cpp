/*
 * Checks the gender and postcode statistics at two levels: the counting functions get single
 * values, and the menu commands run over a loaded list. There the record lines go through load()
 * into the address list, and the finished chart is read back from the last recorded dialog. The
 * answer to that dialog is queued before the command runs. Bars are scaled to the largest group,
 * which gets 42 marks.
 */
#include "maintenance/AddressStatistics.h"
#include "MaintenanceFixture.h"
#include "common/MessageText.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <numeric>

using recordlines::make;

class AddressStatisticsTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        scriptedDialogs().clear();
        DataFileTitle = QStringLiteral("Kunden");
    }
};

TEST_F(AddressStatisticsTest, GenderChartOfThirtyWomenAndTenMen) {
    QStringList lines;
    // Half of these records hold "Frau" and half " FRAU Dr.", so the match has to ignore case, a
    // leading blank and whatever follows the word.
    for (int i = 0; i < 30; ++i)
        lines << make({{21, i % 2 ? QStringLiteral("Frau") : QStringLiteral(" FRAU Dr.")}});
    for (int i = 0; i < 10; ++i)
        lines << make({{21, QStringLiteral("herr")}});
    // Neither record counts as female or male, yet both are addresses: the total rises to 42 while
    // the shares still come from the 40 matches, 30 / 40 = 75 %.
    lines << make({{21, QStringLiteral("Fräulein")}}) << make({});
    load(lines);
    scriptedDialogs().answer(vbOK);
    mnuStatistikGeschlecht_Click();
    // Women are the largest group and fill the bar; men get 10 * 42 / 30 = 14 marks.
    const QString want =
        QStringLiteral("Verteilung der Geschlechter innerhalb der Adressdatei »Kunden«.~~"
                       "Weiblich   ~  75,0 %   |") +
        QString(42, u'#') + QStringLiteral("    30 x~~Männlich  ~  25,0 %   |") + QString(14, u'#') +
        QStringLiteral("    10 x~~~Erfasst sind 42 Adressen.~40 (=95%) mit Angabe des Geschlechts.");
    EXPECT_EQ(scriptedDialogs().last().text, MsgTextFormat(want));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Statistik, Verteilung der Geschlechter"));
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}

TEST_F(AddressStatisticsTest, CountsAndZeroDenominators) {
    GenderCounts both;
    // One text can count for both genders but is looked at once, so female + male is no count of
    // addresses.
    GenderCount(both, QStringLiteral("Herr und Frau"));
    GenderCount(both, QStringLiteral("Firma"));
    EXPECT_EQ(both.female, 1);
    EXPECT_EQ(both.male, 1);
    EXPECT_EQ(both.looked, 2);
    // No address at all: every share is 0, no bar, nothing divides by zero.
    EXPECT_EQ(GenderReportText(GenderCounts{}, QStringLiteral("Leer")),
              QStringLiteral(
                  "Verteilung der Geschlechter innerhalb der Adressdatei »Leer«.~~Weiblich   ~  00,0 %   "
                  "|     0 x~~Männlich  ~  00,0 %   |     0 x~~~Erfasst sind 0 Adressen.~0 (=0%) mit "
                  "Angabe des Geschlechts."));
}

TEST_F(AddressStatisticsTest, PostcodeChartWithTheSchemePrefix) {
    struct Case {
        const char* postcode;
        int digit; // -1: outside the scheme, -2: counted nowhere
    };
    // The prefix is optional in either case, and four digits are enough where three are not.
    // "0000" and "99999" are neither sorted under a digit nor counted as outside.
    const Case cases[] = {{"D-12345", 1}, {"d-12345", 1}, {"12345", 1}, {"01234", 0}, {"1234", 1},
                          {"123", -1},    {"12 AB", -1},  {"", -1},     {"0000", -2}, {"99999", -2}};
    PostcodeCounts counts;
    for (const Case& c : cases) {
        PostcodeCounts one;
        PostcodeCount(one, QString::fromUtf8(c.postcode), QStringLiteral("D-"));
        PostcodeCount(counts, QString::fromUtf8(c.postcode), QStringLiteral("D-"));
        const int inDigits = std::accumulate(one.byDigit.begin(), one.byDigit.end(), 0);
        if (c.digit >= 0) {
            EXPECT_EQ(one.byDigit[size_t(c.digit)], 1) << c.postcode;
            EXPECT_EQ(one.scheme, 1) << c.postcode;
        } else {
            EXPECT_EQ(inDigits, 0) << c.postcode;
            EXPECT_EQ(one.scheme, 0) << c.postcode;
            EXPECT_EQ(one.outside, c.digit == -1 ? 1 : 0) << c.postcode;
        }
    }
    QStringList lines;
    for (const Case& c : cases)
        lines << make({{4, QString::fromUtf8(c.postcode)}});
    load(lines);
    scriptedDialogs().answer(vbOK);
    mnuStatistikPLZ_Click();
    QString want = QStringLiteral("Verteilung der Postleitzahlen innerhalb der Adressdatei »Kunden«.~~");
    // Shares refer to the five postcodes in the scheme, so 1 / 5 = 20 %. The bar would be 1 * 42 /
    // 4 = 10.5 marks and is drawn with 10.
    want += QStringLiteral("0....   20,0 %   |") + QString(10, u'#') + QStringLiteral("     1 x~");
    want += QStringLiteral("1....   80,0 %   |") + QString(42, u'#') + QStringLiteral("     4 x~");
    for (int d = 2; d <= 9; ++d)
        want += QString::number(d) + QStringLiteral("....   00,0 %   |     0 x~");
    // Nine addresses have a postcode, five of them follow the scheme.
    want += QStringLiteral("~Erfasst sind 9 Adressen mit Postleitzahl.~5 (=56%) entsprechen dem D-Schema.");
    EXPECT_EQ(scriptedDialogs().last().text, MsgTextFormat(want));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Statistik, Verteilung der Postleitzahlen"));
}

TEST_F(AddressStatisticsTest, EscapeShowsNoReport) {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << make({{21, QStringLiteral("Frau")}});
    load(lines);
    // No answer is queued, because an interrupted count has to end without any dialog.
    escapePending();
    mnuStatistikGeschlecht_Click();
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}
