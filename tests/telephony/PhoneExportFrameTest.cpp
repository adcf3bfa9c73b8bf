/*
 * Checks the small rules that phone exports share on the way from a record's field text to a
 * finished entry: number forms, marker match, slot number, name and sort order. The tests run
 * tables of inputs through the functions and compare the results, so a new rule fits in as a new
 * row. The functions get what they need as arguments; neither dialogs nor files take part.
 */
#include "telephony/phone_exports/PhoneExportFrame.h"
#include "records/RecordLine.h"

#include <gtest/gtest.h>

#include "support/PrintQString.h"

namespace {

struct NumberCase {
    const char* field;
    const char* digits;
    const char* plus;
};

TEST(PhoneNumberForms, DigitsAndPlusForm) {
    // The plus form turns a leading 00 into + and a single leading 0 into +49, so 040 12 becomes
    // +494012. A number with neither a zero nor a plus in front stays bare. 000 1 counts as 00
    // followed by 01 and gives +01.
    const NumberCase cases[] = {
        {"040 / 12 34 56", "040123456", "+4940123456"},
        {"0049 40 123", "004940123", "+4940123"},
        {"+0049 40 123", "004940123", "+4940123"},
        // The trunk zero in brackets after a country code is no digit to dial.
        {"+49 (0)40 123", "49040123", "+4940123"},
        {"0049 (0) 40 123", "0049040123", "+4940123"},
        {"040 (0)123", "0400123", "+49400123"},
        {"12 34 56", "123456", "123456"},
        {"000 1", "0001", "+01"},
        {"privat", "", ""},
        {"+", "", ""},
        {"+49 171 5550", "491715550", "+491715550"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(PhoneNumberDigits(QString::fromUtf8(c.field)), QString::fromUtf8(c.digits)) << c.field;
        EXPECT_EQ(PhoneNumberPlusForm(QString::fromUtf8(c.field)), QString::fromUtf8(c.plus)) << c.field;
    }
}

TEST(PhoneExportMarker, MatchKeepsThePatternMeaningAndTheTails) {
    struct Case {
        const char* field;
        const char* marker;
        const char* tail;
        bool match;
    };
    // Case is ignored, # stands for one digit and ? for one character. A tail has to follow the
    // marker directly: Mob2! matches with tail 2 but not with tail !, because the 2 stands
    // between.
    const Case cases[] = {
        {"mob", "Mob", "", true},     {"Mobil", "Mob", "", true},   {"Privat Mob", "Mob", "", true},
        {"XMOBX", "Mob", "", true},   {"Privat", "Mob", "", false}, {"", "Mob", "", false},
        {"M1b", "M#b", "", true},     {"Mxb", "M?b", "", true},     {"Mob!", "Mob", "!", true},
        {"Mob2!", "Mob", "!", false}, {"Mob2!", "Mob", "2", true},  {"Mob", "Mob", "2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhoneExportMarkerMatch(QString::fromUtf8(c.field), QString::fromUtf8(c.marker),
                                         QString::fromUtf8(c.tail)),
                  c.match)
            << c.field << " / " << c.marker << " / " << c.tail;
}

TEST(PhoneExportMarker, SlotNumber) {
    struct Case {
        const char* field;
        int width;
        int slot;
    };
    // The first capital S decides, and width limits how many characters after it are read: S123
    // with width 2 gives 12. Sekretariat S4 gives 0, because the later S is not tried. Blanks
    // between digits are skipped, and 0 means no slot.
    const Case cases[] = {
        {"S05", 2, 5},
        {"S7 privat", 2, 7},
        {"Sommer", 2, 0},
        {"privat S12", 2, 12},
        {"privat s12", 2, 0},
        {"Mob S123", 2, 12},
        {"", 2, 0},
        {"Mob S7", 5, 7},
        {"Sekretariat S4", 5, 0},
        {"S12x", 5, 12},
        {"Sx12", 5, 0},
        {"S", 5, 0},
        {"S007", 5, 7},
        {"S 1 2", 5, 12},
        {"S&H10", 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerSlotNumber(QString::fromUtf8(c.field), c.width), c.slot) << c.field;
}

TEST(PhoneExportName, NoStrayBlanks) {
    struct Case {
        const char* last;
        const char* first;
        const char* supplement;
        const char* name;
    };
    // An empty middle field must not leave two blanks: Meier, nothing and GmbH give Meier GmbH.
    const Case cases[] = {
        {"Meier", "Hans", "", "Meier Hans"},
        {"Meier", "", "GmbH", "Meier GmbH"},
        // Blanks inside a field stay; only the ends are trimmed.
        {" Meier ", " Hans ", " GmbH ", "Meier  Hans  GmbH"},
        {"", "", "GmbH", "GmbH"},
        {"Van der Berg", "Jan", "", "Van der Berg Jan"},
    };
    for (const Case& c : cases) {
        RecordFieldArray f;
        f[1] = QString::fromUtf8(c.last);
        f[2] = QString::fromUtf8(c.first);
        f[10] = QString::fromUtf8(c.supplement);
        EXPECT_EQ(PhoneExportName(f), QString::fromUtf8(c.name));
    }
}

TEST(PhoneEntriesSort, OrdinalAndStable) {
    // The numbers mark the order of collecting and tell the two equal names apart. By code unit M
    // (0x4D) comes before Z (0x5A), m (0x6D) and Ä (0xC4).
    QList<PhoneEntry> entries{{QStringLiteral("meier"), QStringLiteral("1")},
                              {QStringLiteral("Meier"), QStringLiteral("2")},
                              {QStringLiteral("Ärger"), QStringLiteral("3")},
                              {QStringLiteral("Meier"), QStringLiteral("4")},
                              {QStringLiteral("Zander"), QStringLiteral("5")}};
    PhoneEntriesSort(entries);
    QStringList order;
    for (const PhoneEntry& e : entries)
        order << e.number;
    // Capitals before small letters, umlauts after "z", equal names in
    // the order they were collected.
    EXPECT_EQ(order, (QStringList{"2", "4", "5", "1", "3"}));
}

} // namespace
