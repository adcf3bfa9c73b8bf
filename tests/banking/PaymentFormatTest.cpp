/*
 * Tests the choice of the payment format by date, the building and checking of IBANs, and the
 * remainder functions for such check digits. Fixed tables cover the edge cases; then 200 generated
 * IBANs, each with a copy changed in one digit, go through IbanCheck and through python-stdnum in
 * a child process, and both have to agree. That last test needs /usr/bin/python3 with the stdnum
 * package.
 */
#include "banking/PaymentFormat.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class PaymentFormat : public VerzalenTest {
protected:
    // ByDateOnly sets a clock that refers to a variable of its loop, so the clock must not stay in
    // place after the test.
    void TearDown() override {
        setClock({});
        VerzalenTest::TearDown();
    }
};

// python-stdnum's verdict on each text, one process for all of them.
QStringList stdnumVerdicts(const QStringList& ibans) {
    QProcess python;
    const QString script = "import sys\nfrom stdnum import iban\nfor line in sys.stdin.read().splitlines():\n"
                           "    print('1' if iban.is_valid(line) else '0')\n";
    python.start("/usr/bin/python3", {"-c", script});
    // An empty list makes the caller's comparison of sizes fail, which reports the missing Python
    // there.
    if (!python.waitForStarted()) return {};
    python.write(ibans.join('\n').toUtf8() + '\n');
    python.closeWriteChannel();
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST_F(PaymentFormat, ByDateOnly) {
    // The stored value 2 must have no effect: from 1 February 2016 on the result is 3 all the
    // same.
    IniWrite(QString(), QString(), QStringLiteral("Zahlungsformat"), QStringLiteral("2"));
    const struct {
        QDate day;
        float format;
    } cases[] = {{QDate(2016, 1, 31), 2.0F}, {QDate(2016, 2, 1), 3.0F}, {QDate(2026, 12, 17), 3.0F}};
    for (const auto& c : cases) {
        // One minute before midnight shows that the change comes with the new day: 31 January 2016
        // at 23:59 still gives 2.
        setClock([&] { return QDateTime(c.day, QTime(23, 59)); });
        EXPECT_EQ(PaymentFormatGet(), c.format) << c.day.toString().toStdString();
    }
}

TEST_F(PaymentFormat, IbanBuildCases) {
    // The account is padded to ten digits, "5" to 0000000005. For the first row, bank code,
    // account and 131400 (D as 13, E as 14, then 00) leave 11 when divided by 97, and 98 - 11
    // gives the check digits 87. Input that is too long, empty, signed or has blanks gives an
    // empty text.
    const struct {
        const char *country, *code, *account, *iban;
    } cases[] = {
        {"D", "12345678", "1234567890", "DE87123456781234567890"},
        {"", "12345678", "1234567890", "DE87123456781234567890"},
        {"D-", "12345678", "5", "DE06123456780000000005"},
        {"de", "37040044", "532013000", "DE89370400440532013000"},
        {"DEU", "37040044", "532013000", "DE89370400440532013000"},
        {"D", "123456789", "5", ""},
        {"D", "12345678", "12345678901", ""},
        {"D", "1234 5678", "5", ""},
        {"D", "12345678", "12 345", ""},
        {"D", "12345678", "-5", ""},
        {"D", "12345678", "", ""},
        {"?", "12345678", "5", ""},
        // Only German IBANs: "A" would map to a 22-character AT IBAN that passes its check.
        {"A", "12345678", "1234567890", ""},
        {"CH", "12345678", "1234567890", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IbanBuild(c.country, c.code, c.account, 8, 10), QString::fromUtf8(c.iban))
            << c.country << " " << c.code << " " << c.account;
}

TEST_F(PaymentFormat, DefaultCountryFromTheSetting) {
    // An empty country takes this setting. "A-" leads to no IBAN because only German ones are
    // built, and the later "D" has to take effect at once.
    IniWrite(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("A-"));
    EXPECT_EQ(IbanBuild("", "12345678", "5", 8, 10), QString());
    IniWrite(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("D"));
    EXPECT_EQ(IbanBuild("", "12345678", "5", 8, 10), QStringLiteral("DE06123456780000000005"));
}

TEST_F(PaymentFormat, IbanCheckCases) {
    const struct {
        const char* iban;
        bool valid;
    } cases[] = {
        {"DE87123456781234567890", true},   {"DE87 1234 5678 1234 5678 90", true},
        {"de87123456781234567890", true},   {"DE88123456781234567890", false},
        {"DE87123456781234567891", false},  {"DE87", false},
        {"DE87123456781234567890!", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IbanCheck(c.iban), c.valid) << c.iban;
}

TEST_F(PaymentFormat, Remainders) {
    // The number goes in as text because 40 digits fit no built-in integer type.
    EXPECT_EQ(DigitStringModulo("0", 97), 0);
    // Worked out with Python's exact integers.
    EXPECT_EQ(DigitStringModulo(QStringLiteral("1234567890123456789012345678901234567890"), 97), 28);
    EXPECT_EQ(DecimalModulo(131400, 97), 131400 % 97);
    // The remainder is never negative here, unlike that of the % operator, which would give -5. A
    // divisor of 0 gives -1, which no real remainder can be.
    EXPECT_EQ(DecimalModulo(-5, 97), 92);
    EXPECT_EQ(DecimalModulo(5, 0), -1);
}

// Built and checked IBANs agree with python-stdnum on generated German bank
// codes and accounts and on each single-digit change of them.
TEST_F(PaymentFormat, AgreesWithStdnum) {
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    QStringList ibans;
    for (int i = 0; i < 200; ++i) {
        const QString code = QString::number(random.bounded(10000000, 99999999));
        const QString account = QString::number(random.bounded(1, 2147483647));
        const QString iban = IbanBuild("D", code, account, 8, 10);
        ASSERT_EQ(iban.size(), 22) << code.toStdString() << " " << account.toStdString();
        ibans << iban;
        QString changed = iban;
        // Positions 2 to 21 hold the digits; 0 and 1 hold "DE", which the digit arithmetic below
        // would spoil.
        const int at = random.bounded(2, 22);
        // Adds 1 to 9 and keeps the last digit, so the digit always changes: 7 with a drawn 4
        // gives 12 and so 2.
        changed[at] = QChar(u'0' + (changed[at].unicode() - u'0' + 1 + random.bounded(9)) % 10);
        ibans << changed;
    }
    const QStringList verdicts = stdnumVerdicts(ibans);
    ASSERT_EQ(verdicts.size(), ibans.size()) << "python3 with python3-stdnum is needed";
    for (qsizetype i = 0; i < ibans.size(); ++i)
        EXPECT_EQ(IbanCheck(ibans[i]), verdicts[i] == "1") << ibans[i].toStdString();
}
