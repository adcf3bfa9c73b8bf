// The transfer form's rules without its window: amounts, typed keys, the
// payer-list entry, the log record and the account check it shows.
#include "banking/TransferRules.h"
#include "banking/BankAccountCheck.h"
#include "platform/Codec.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

TEST(TransferAmount, LeavingTheBoxWorksOutWhatStartsWithANumber) {
    struct Case {
        const char* typed;
        const char* after;
        double value; // as printing reads it
    } cases[] = {
        {"12,5", "12,50", 12.5}, {"10+2,5", "12,50", 12.5}, {"(3+4)*2", "(3+4)*2", 0},
        {"0,50", "0,50", 0.5},   {"abc", "abc", 0},         {"", "", 0},
        {"12", "12,00", 12},
    };
    for (const Case& c : cases) {
        const AmountEvaluation e = TransferAmountEvaluate(QString::fromUtf8(c.typed));
        EXPECT_FALSE(e.failed) << c.typed;
        EXPECT_EQ(e.text, QString::fromUtf8(c.after)) << c.typed;
        EXPECT_DOUBLE_EQ(TransferAmountValue(e.text), c.value) << c.typed;
    }
}

TEST(TransferAmount, AnExpressionThatCannotBeWorkedOutStaysAndSaysSo) {
    for (const char* typed : {"10+", "10-", "3*", "5/0", "2+(3"}) {
        const AmountEvaluation e = TransferAmountEvaluate(QString::fromUtf8(typed));
        EXPECT_TRUE(e.failed) << typed;
        EXPECT_EQ(e.text, QString::fromUtf8(typed));
        EXPECT_EQ(e.message, QStringLiteral("Der Betrag »") + QString::fromUtf8(typed) +
                                 QStringLiteral("« kann nicht berechnet werden."));
    }
}

TEST(TransferKeys, EachBoxKindChangesOnlyItsCharacters) {
    const auto code = [](const char* utf8) { return Asc(QString::fromUtf8(utf8)); };
    struct Case {
        int (*rule)(int);
        const char* typed;
        const char* becomes;
    } cases[] = {
        {PayerBoxKey, ";", ","},    {PayerBoxKey, "|", "-"},    {PayerBoxKey, ".", "."},
        {AmountBoxKey, ".", ","},   {AmountBoxKey, ";", ";"},   {PurposeLineKey, "!", " "},
        {PurposeLineKey, ":", " "}, {PurposeLineKey, "ä", "ä"}, {PurposeLineKey, "€", " "},
        {PurposeLineKey, "ß", "ß"}, {PurposeLineKey, "%", "%"}, {PurposeLineKey, "é", " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule(code(c.typed)), code(c.becomes)) << c.typed;
    // Backspace and the clipboard keys pass the purpose lines unchanged.
    for (int control : {8, 3, 22, 24})
        EXPECT_EQ(PurposeLineKey(control), control);
}

TEST(TransferPayerList, SeparatorsPastedIntoTheBoxesCannotSplitTheList) {
    const QString entry = PayerAccountEntry(QStringLiteral(" Meier; Sohn "), QStringLiteral("12|34"),
                                            QString(), QStringLiteral("Sparkasse"));
    EXPECT_EQ(entry, QStringLiteral("Meier, Sohn | 12-34 |  | Sparkasse"));
    EXPECT_FALSE(entry.contains(u';'));
    EXPECT_EQ(PayerAccountParts(entry), (QStringList{"Meier, Sohn", "12-34", "", "Sparkasse"}));
    EXPECT_EQ(PayerAccountEntry({}, {}, {}, {}), QStringLiteral(" |  |  | "));
    EXPECT_EQ(PayerAccountParts(QStringLiteral("Meier | 123 |  | Sparkasse")),
              (QStringList{"Meier", "123", "", "Sparkasse"}));
    EXPECT_EQ(PayerAccountParts(QStringLiteral("Meier")), (QStringList{"Meier", "", "", ""}));
}

TEST(TransferLog, RecordLinesAsTheyStand) {
    TransferFields f;
    f.payeeName = QStringLiteral("Erika Muster");
    f.payeeAccount = QStringLiteral("DE89370400440532013000");
    f.payeeBankCode = QStringLiteral("COBADEFFXXX");
    f.amount = QStringLiteral("0,50");
    f.currency = QStringLiteral("EUR");
    f.purpose1 = QStringLiteral("Rechnung 17 ");
    f.purpose2 = QStringLiteral("Kunde 4");
    f.payerName = QStringLiteral("Max Zahler");
    f.payerAccount = QStringLiteral("12/345");
    f.payerBankCode = QStringLiteral("37040044");
    const QStringList lines = TransferLogRecord(f, QDateTime(QDate(2026, 12, 17), QTime(9, 5, 30)));
    EXPECT_EQ(lines, (QStringList{
                         "",
                         QString(79, u'-'),
                         "",
                         "Wann: 17.12.2026 09:05, Donnerstag",
                         "Von:  Max Zahler, Konto: 12/345, BLZ: 37040044",
                         "EUR:  0,50",
                         "An:   Erika Muster, Konto: DE89370400440532013000, BLZ: COBADEFFXXX",
                         "Bem:  Rechnung 17 ",
                         "      Kunde 4",
                     }));
    // The currency part: padded or cut to six; no amount without a value above 0.
    const struct {
        const char* currency;
        const char* amount;
        const char* line;
    } currencies[] = {{"DM", "12,50", "DM:   12,50"},
                      {"ABCDEF", "1", "ABCDEF1"},
                      {"EUR", "", "EUR:  "},
                      {"EUR", "(3+4)*2", "EUR:  "},
                      {"", "5", ":     5"}};
    for (const auto& c : currencies) {
        f.currency = QString::fromUtf8(c.currency);
        f.amount = QString::fromUtf8(c.amount);
        EXPECT_EQ(TransferLogRecord(f, {})[5], QString::fromUtf8(c.line));
    }
    EXPECT_EQ(TransferLogName(QStringLiteral("12/345")), QStringLiteral("Konto_12-345.log"));
    EXPECT_EQ(TransferLogName(QString()), QStringLiteral("Konto_.log"));
    EXPECT_EQ(TransferLogName(QStringLiteral("../x")), QStringLiteral("Konto_..-x.log"));
}

TEST(TransferAccountCheck, AnIbanWithoutBicIsJudgedAlone) {
    const QString good = QStringLiteral("DE89370400440532013000");
    const QString bad = QStringLiteral("DE89370400440532013001");
    const struct {
        const char* bic;
        QString account;
        int code;
        const char* message;
    } cases[] = {
        {"", QString(), -1, ""},
        {"COBADEFFXXX", QString(), -1, ""},
        {"", QStringLiteral("0532013000"), -1, ""},
        {"", good, 0, ""},
        {"", bad, 3, "Die IBAN ist ungültig"},
        {"COBADEFFXXX", good, 0, ""},
        {"COBADEFFXXX", bad, 3, "Die IBAN ist ungültig"},
        {"COBA", good, 3, "Der BIC besitzt eine ungültige Länge"},
        {"12345678", good, 3, "Der BIC besitzt eine ungültige Zeichen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransferAccountCheck(QString::fromUtf8(c.bic), c.account), c.code)
            << c.bic << " " << c.account.toStdString();
        EXPECT_EQ(AccountCheckMessage, QString::fromUtf8(c.message))
            << c.bic << " " << c.account.toStdString();
    }
}

TEST(TransferEuForm, APayerBicGetsTwoBlanksAfterItsSecondCharacter) {
    EXPECT_EQ(EuPayerBankCodeSpaced(QStringLiteral("37040044")), QStringLiteral("37040044"));
    EXPECT_EQ(EuPayerBankCodeSpaced(QStringLiteral("COBADEFFXXX")), QStringLiteral("CO  BADEFFXXX"));
    EXPECT_EQ(EuPayerBankCodeSpaced(QStringLiteral("COBA DEFFXXX")), QStringLiteral("COBA DEFFXXX"));
    EXPECT_EQ(EuPayerBankCodeSpaced(QString()), QString());
}
