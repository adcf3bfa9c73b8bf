// The banks of a bank-code file searched in several pieces side by side must
// be those of one search from the start, wherever the pieces meet: inside a
// CR LF, at a lone CR, among a bank's branches, on blank lines.
#include "banking/BankCodeLines.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// A line of the central bank's layout: code, marker, name, method.
QByteArray bankLine(const QByteArray& code, const QByteArray& name, const QByteArray& method) {
    return (code + '1' + name.leftJustified(58, ' ')).leftJustified(150, ' ') + method + "000000000";
}

std::string described(const BankCodeLines& lines) {
    std::string text = lines.ascending() ? "ascending\n" : "not ascending\n";
    for (const BankCodeLine& bank : lines.banks())
        text += bank.code.toByteArray().toStdString() + '|' + bank.method.toByteArray().toStdString() + '|' +
                bank.codeText.toStdString() + '|' + bank.name.toStdString() + '\n';
    return text;
}

void expectSameInAnyPieces(const QByteArray& input) {
    const BankCodeLines whole(input, 1);
    for (int parts : {2, 3, 4, 7, 40}) {
        const BankCodeLines pieces(input, parts);
        EXPECT_EQ(described(pieces), described(whole)) << parts << " pieces of " << input.toStdString();
    }
}

} // namespace

TEST(BankCodeLines, OneSearchFindsTheFirstLineOfEachCode) {
    const QByteArray input = bankLine("10000000", "Sparkasse Berlin-Mitte", "09") + "\r\n" +
                             bankLine("10000000", "Sparkasse Filiale", "09") + "\r\n" + "   \r\n" +
                             bankLine("30020900", "Citibank", "13") + "\n" +
                             bankLine("20000000", "Bank  im   Dorf", "06") + "\r";
    const BankCodeLines lines(input, 1);
    EXPECT_EQ(described(lines), "not ascending\n"
                                "10000000|09|10000000|Spk Berlin Mitte\n"
                                "30020900|13|30020900|Citibank Privatkunden\n"
                                "20000000|06|20000000|Bank im  Dorf\n");
}

TEST(BankCodeLines, PiecesMeetWhereOneSearchDividesTheLines) {
    const QByteArray a = bankLine("10000000", "Erste Bank", "01");
    const QByteArray b = bankLine("20000000", "Zweite Bank", "02");
    const QByteArray cases[] = {
        QByteArray(),
        "\r\n",
        "x",
        a,
        a + "\r\n" + b + "\r\n",
        // Branches of one bank on both sides of every place the pieces may meet.
        a + "\r\n" + a + "\r\n" + a + "\r\n" + a + "\r\n" + b,
        // Lone CRs and LFs, a CR LF split anywhere, blank lines between.
        a + "\r" + a + "\n" + b + "\r\r\n\n" + b + "\n\r" + a,
        "\r\r\r\n\n\n" + a + "\r\n \r\n\t\r\n" + a,
        // A line shorter than the code, and one without the name's columns.
        "1\r\n12\r\n12\r\n" + a.left(20) + "\r\n" + a.left(20),
    };
    for (const QByteArray& input : cases)
        expectSameInAnyPieces(input);
}

TEST(BankCodeLines, PiecesOfGeneratedFilesAnswerAsOneSearch) {
    QRandomGenerator random(19);
    const char* ends[] = {"\r\n", "\n", "\r", "\r\n\r\n", " \r\n"};
    for (int round = 0; round < 60; ++round) {
        QByteArray input;
        const int lines = random.bounded(1, 40);
        for (int i = 0; i < lines; ++i) {
            const QByteArray code = QByteArray::number(10000000 + random.bounded(6) * 1111);
            input +=
                bankLine(code, "Sparkasse-Nr " + QByteArray::number(i), "0" + QByteArray::number(i % 10)) +
                ends[random.bounded(int(std::size(ends)))];
        }
        expectSameInAnyPieces(input);
    }
}
