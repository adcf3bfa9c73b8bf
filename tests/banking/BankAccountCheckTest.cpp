/*
 * Checks BankAccountCheck and IbanValid in two ways: against a table of BIC and IBAN pairs with
 * their codes and messages, and against python-stdnum's verdicts from a child process.
 * BankAccountCheck returns a code and leaves the matching text in the shared AccountCheckMessage,
 * so a text has to be read before the next call replaces it. The comparison needs /usr/bin/python3
 * with the stdnum package and fails where that is missing.
 */
#include "banking/BankAccountCheck.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

TEST(BankAccountCheck, ResultCodesAndMessages) {
    const QString iban = QStringLiteral("DE87123456781234567890");
    const struct {
        const char *bic, *iban;
        int code;
        const char* message;
    } cases[] = {
        {"ABCDDE21", "DE87123456781234567890", 0, ""},
        {" abcd de 21 xyz ", "DE87123456781234567890", 0, ""},
        {"ABCDDEFF", "DE87 1234 5678 1234 5678 90", 0, ""},
        {"ABCDDE2", "DE87123456781234567890", 98, "Der BIC besitzt eine ungültige Länge"},
        {"ABC1DE21", "DE87123456781234567890", 98, "Der BIC besitzt eine ungültige Zeichen"},
        {"AB1", "DE87123456781234567890", 98, "Der BIC besitzt eine ungültige Zeichen"},
        {"", "DE87123456781234567890", 98, "Der BIC besitzt eine ungültige Länge"},
        {"ABCDDE21", "DE88123456781234567890", 99, "Die IBAN ist ungültig"},
        {"AB1", "DE88123456781234567890", 99, "Die IBAN ist ungültig"},
        {"ABCDDE21", "DE87", 99, "Die IBAN ist ungültig"},
        // Old German bank details are no BIC and IBAN.
        {"37040044", "532013000", 99, "Die IBAN ist ungültig"},
    };
    // The rows also fix which fault wins. "AB1" with a bad IBAN gives 99, so the IBAN counts
    // before the BIC; "AB1" with a good IBAN is too short as well, yet the message is the one
    // about characters.
    for (const auto& c : cases) {
        EXPECT_EQ(BankAccountCheck(c.bic, c.iban), c.code) << c.bic << " / " << c.iban;
        EXPECT_EQ(AccountCheckMessage, QString::fromUtf8(c.message)) << c.bic << " / " << c.iban;
    }
    // A failed check right before the good one leaves a text behind, so the empty text afterwards
    // shows that a success clears it.
    BankAccountCheck("AB1", "DE88123456781234567890");
    EXPECT_EQ(BankAccountCheck("ABCDDE21", iban), 0);
    EXPECT_TRUE(AccountCheckMessage.isEmpty());
}

// The IBAN verdicts agree with python-stdnum's on valid numbers and on each
// kind of fault.
TEST(BankAccountCheck, IbanAgreesWithStdnum) {
    const QStringList ibans = {
        "DE89370400440532013000",      "DE89370400440532013001",
        "DE8937040044053201300",       "DE893704004405320130000",
        "AT611904300234573201",        "AT611904300234573202",
        "CH9300762011623852957",       "GB29NWBK60161331926819",
        "GB29NWBK60161331926818",      "LU280019400644750000",
        "NL91ABNA0417164300",          "NL91ABNA0417164301",
        "XX89370400440532013000",      "DE12",
        "DE89 3704 0044 0532 0130 00", "de89370400440532013000",
        "DE8937040044053201300A",      "FR1420041010050500013M02606",
    };
    QProcess python;
    QString script = "import sys\nfrom stdnum import iban\nfor line in sys.stdin.read().splitlines():\n"
                     "    print('1' if iban.is_valid(line) else '0')\n";
    python.start("/usr/bin/python3", {"-c", script});
    ASSERT_TRUE(python.waitForStarted()) << "python3 with python3-stdnum is needed";
    python.write(ibans.join('\n').toUtf8() + '\n');
    // The script reads its input to the end before it prints a verdict, so without closing the
    // channel it would wait until the 30 seconds below are over.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList verdicts =
        QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Verdicts are matched to IBANs by position, so a missing line has to stop the test before the
    // loop.
    ASSERT_EQ(verdicts.size(), ibans.size());
    for (qsizetype i = 0; i < ibans.size(); ++i)
        EXPECT_EQ(IbanValid(ibans[i]), verdicts[i] == "1") << ibans[i].toStdString();
}
