// The banks of a bank-code file: the first line under each code, whatever
// ends the lines, its code and method for "Kontenprüfung.txt" as bytes, its
// code and shortened name as texts.
#include "banking/BankCodeLines.h"
#include "platform/VbError.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// A line of the central bank's layout: code, marker, name, method.
QByteArray bankLine(const QByteArray& code, const QByteArray& name, const QByteArray& method) {
    return (code + '1' + name.leftJustified(58, ' ')).leftJustified(150, ' ') + method + "000000000";
}

std::string described(const BankCodeLines& lines) {
    std::string text = lines.ascending() ? "ascending\n" : "not ascending\n";
    for (const BankCodeLine& bank : lines.banks())
        text += bank.code.toStdString() + '|' + bank.name.toStdString() + '\n';
    return text + lines.entries().toByteArray().toStdString();
}

class BankCodeLinesTest : public VerzalenTest {};

} // namespace

TEST_F(BankCodeLinesTest, TheFirstLineUnderEachCode) {
    const struct {
        QByteArray input;
        std::string banks;
    } cases[] = {
        {bankLine("10000000", "Sparkasse Berlin-Mitte", "09") + "\r\n" +
             bankLine("10000000", "Sparkasse Filiale", "09") + "\r\n   \r\n" +
             bankLine("30020900", "Citibank", "13") + "\n" + bankLine("20000000", "Bank  im   Dorf", "06") +
             "\r",
         "not ascending\n"
         "10000000|Spk Berlin Mitte\n"
         "30020900|Citibank Privatkunden\n"
         "20000000|Bank im  Dorf\n"
         "10000000 09\r\n30020900 13\r\n20000000 06\r\n"},
        // A line too short for the name and the method.
        {"1234\r\n" + bankLine("20030000", "-West-", "01") + "\r",
         "ascending\n1234|\n20030000|Vereins- und Westbank\n1234 \r\n20030000 01\r\n"},
        // A code that comes again after another; a byte outside ASCII.
        {"1234\r\n" + bankLine("2000000\xc4", "-West-", "01") + "\r\n1234",
         "not ascending\n1234|\n2000000\xc3\x84|West\n1234|\n1234 \r\n2000000\xc4 01\r\n1234 \r\n"},
        {QByteArray(), "ascending\n"},
    };
    const QString path = dir() + QStringLiteral("/blz.txt");
    for (const auto& c : cases) {
        ASSERT_TRUE(writeBytes(path, c.input));
        EXPECT_EQ(described(BankCodeLines(path)), c.banks) << c.input.toStdString();
    }
    EXPECT_THROW(BankCodeLines(dir() + QStringLiteral("/fehlt.txt")), VbError);
}
