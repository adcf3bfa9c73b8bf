#include "search/SelectionJobs.h"
#include "banking/BankAccountCheck.h"
#include "services/EMailCheck.h"
#include "support/RecordLines.h"

#include <gtest/gtest.h>

namespace {

RecordFieldArray fields(std::initializer_list<std::pair<int, QString>> f) {
    return RecordLineSplit(recordlines::make(f));
}

const QDate kToday(2026, 6, 15);

} // namespace

TEST(SelectionJobs, UnfinishedAuctions) {
    const QString made20 = kToday.addDays(-20).toString("dd.MM.yyyy");
    const struct {
        const char* what;
        RecordFieldArray f;
        int minDays;
        bool selected;
    } cases[] = {
        {"open deal, old enough", fields({{0, "eBay Verkauf"}, {11, "Erledigt: "}, {15, made20}}), 9, true},
        {"too young for 30 days", fields({{0, "eBay Verkauf"}, {11, "Erledigt: "}, {15, made20}}), 30, false},
        {"date behind the word", fields({{0, "eBay"}, {11, "Erledigt: 12.05."}, {15, made20}}), 9, false},
        {"capitals and signs do not close it", fields({{0, "ebay"}, {11, "Erledigt: ÄÖ - X!"}, {15, made20}}),
         9, true},
        {"next line is looked at too", fields({{0, "ebay"}, {11, "Erledigt\r\nbezahlt"}, {15, made20}}), 9,
         false},
        {"no ebay category", fields({{0, "Kunde"}, {11, "Erledigt: "}, {15, made20}}), 9, false},
        {"no erledigt", fields({{0, "ebay"}, {11, "offen"}, {15, made20}}), 9, false},
        {"no created-on date", fields({{0, "ebay"}, {11, "Erledigt: "}, {15, ""}}), 0, false},
        {"created-on no date", fields({{0, "ebay"}, {11, "Erledigt: "}, {15, "gestern"}}), 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuctionUnfinished(c.f, c.minDays, kToday), c.selected) << c.what;
}

TEST(SelectionJobs, InvalidEMailAddresses) {
    const struct {
        const char* mail;
        bool selected;
    } cases[] = {{"", false}, {"a@b.de", false}, {"a@bde", true}, {"a b@c.de", true}, {"a@@b.de", true}};
    for (const auto& c : cases)
        EXPECT_EQ(EMailInvalid(fields({{14, c.mail}}), EMailCheck), c.selected) << c.mail;
}

TEST(SelectionJobs, InvalidBankData) {
    const struct {
        const char* what;
        const char* account;
        const char* code;
        bool selected;
    } cases[] = {
        {"both empty", "", "", false},
        {"account only", "12345", "", false},
        {"code only", "", "37040044", false},
        {"old German account and bank code: no IBAN and BIC", "532013000", "37040044", true},
        {"good IBAN without BIC", "DE89 3704 0044 0532 0130 00", "", false},
        {"wrong IBAN without BIC", "DE89370400440532013001", "", true},
        {"wrong IBAN with BIC", "DE89370400440532013001", "COBADEFFXXX", true},
        {"good IBAN, bad BIC", "DE89370400440532013000", "COBA1", true},
        {"good IBAN and BIC", "DE89370400440532013000", "COBADEFF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BankDataInvalid(fields({{17, c.account}, {18, c.code}}), BankAccountCheck), c.selected)
            << c.what;
}
