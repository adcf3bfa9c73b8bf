/*
 * Checks the rules of the general export as plain functions, without opening its dialog: how a
 * template and a record line become a data line, how header and footer text is expanded, which
 * records pass the filters, and what the age list and progress text say. The tables of cases run
 * in loops that print the case's name on failure. The base fixture supplies what the functions
 * read from outside: the captions that serve as placeholders, and the clock fixed at 17.12.2026
 * 14:05:09, from which dates and age limits are worked out.
 */
#include "ExportFixture.h"
#include "exchange/general_export/ExportRules.h"

namespace {

class GeneralExportRules : public ExportTest {};

TEST_F(GeneralExportRules, DataLinePipeline) {
    struct Case {
        const char* name;
        QString templ;
        QString line;
        ExportLineRules rules;
        QString want;
    };
    const ExportLineRules plain;
    // The flags are set by position: the first spells umlauts out and turns & into +, the second
    // lets remarks keep their line breaks. Swapping the two bool members would still compile but
    // change what these cases test.
    const ExportLineRules ascii{true, false};
    const ExportLineRules breaks{false, true};
    // The order of the steps shows in the results. A typed double quote becomes an apostrophe
    // while '$34' ends as a real double quote, so a'$34'b gives a"b; replacing quotes after
    // decoding '$34' would give a'b. Likewise {Tab} or %PATH% in an address must come out as
    // typed, so values must not go through the expansion that the template's own codes get.
    const Case cases[] = {
        {"quotes of the address become apostrophes, the template's stay",
         QStringLiteral("\"{Nachname}\"{Tab}"), person({}, QStringLiteral("Café \"Zum Stern\"")), plain,
         QStringLiteral("\"Café 'Zum Stern'\"\t")},
        {"'$34' of the address is a double quote", QStringLiteral("{Nachname}"),
         person({}, QStringLiteral("a'$34'b")), plain, QStringLiteral("a\"b")},
        {"'$13' of the address is a line break", QStringLiteral("{Zusatz}|"),
         person({}, {}, {{10, QStringLiteral("vor'$13'nach")}}), plain, QStringLiteral("vor\r\nnach|")},
        {"remarks on one line", QStringLiteral("{Zusatzbemerkung}"),
         person({}, {}, {{11, QStringLiteral("eins°°zwei")}}), plain, QStringLiteral("eins~zwei")},
        {"remarks on two lines when allowed", QStringLiteral("{Zusatzbemerkung}"),
         person({}, {}, {{11, QStringLiteral("eins°°zwei")}}), breaks, QStringLiteral("eins\r\nzwei")},
        {"the template's own line break stays", QStringLiteral("{Vorname}\r\n{Nachname}"),
         person(QStringLiteral("Eva"), QStringLiteral("Weiß")), plain, QStringLiteral("Eva\r\nWeiß")},
        {"umlauts spelled out, & as +", QStringLiteral("{Nachname}"),
         person({}, QStringLiteral("Bäckerei & Café")), ascii, QStringLiteral("Baeckerei + Cafe")},
        {"^t in the data line", QStringLiteral("{Vorname}^t{Nachname}"),
         person(QStringLiteral("Eva"), QStringLiteral("Weiß")), plain, QStringLiteral("Eva\tWeiß")},
        {"template code from the address is written as typed",
         QStringLiteral("{Nachname};{Vorname};{Zusatz};"),
         person(QStringLiteral("%PATH%"), QStringLiteral("{iniread,,Verzalen,User,x}"),
                {{10, QStringLiteral("{Tab}")}}),
         plain, QStringLiteral("{iniread,,Verzalen,User,x};%PATH%;{Tab};")},
        {"the template's own variables expand", QStringLiteral("{Nachname}{Tab}{tt.mm.jjjj}"),
         person({}, QStringLiteral("Kurz")), plain, QStringLiteral("Kurz\t17.12.2026")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportDataLine(c.templ, c.line, c.rules), c.want) << c.name;
}

TEST_F(GeneralExportRules, HeaderAndFooter) {
    // Both ^t and ^T give a tab here, as {Tab} does, so three tabs come out. The & stays even with
    // the ASCII flag below, whereas a data line turns it into +.
    EXPECT_EQ(ExportFrameText(QStringLiteral("Name^tOrt^T{Tab}&"), {}), QStringLiteral("Name\tOrt\t\t&"));
    EXPECT_EQ(ExportFrameText(QStringLiteral("Straße & Café"), {true, false}),
              QStringLiteral("Strasse & Cafe"));
}

TEST_F(GeneralExportRules, FiltersByTextAgeAndSelection) {
    const QDateTime moment = now();
    // Field 15 holds the creation date that the age filter reads. The mail address in field 14
    // supplies the @ that the text filter looks for.
    const auto created = [](const char* date) {
        return person(QStringLiteral("Eva"), QStringLiteral("Weiß"),
                      {{15, QString::fromUtf8(date)}, {14, QStringLiteral("eva@example.org")}});
    };
    struct Case {
        const char* name;
        QString line;
        bool selected;
        QString filter;
        QString age;
        bool selectedOnly;
        bool want;
    };
    // Age counts in calendar days, not hours: with "1 T" on 17.12. at 14:05 the 16.12. still
    // passes although its midnight is over 38 hours back, and the 15.12. does not. An impossible
    // date such as 31.02. fails once an age is set, but with "-" the date is not looked at.
    const Case cases[] = {
        {"no filter", created(""), false, {}, QStringLiteral("-"), false, true},
        {"@ kept", created(""), false, QStringLiteral("@"), QStringLiteral("-"), false, true},
        {"@ missing", person(QStringLiteral("A"), QStringLiteral("B")), false, QStringLiteral("@"),
         QStringLiteral("-"), false, false},
        {"ss is no ß", created(""), false, QStringLiteral(" WEISS "), QStringLiteral("-"), false, false},
        {"filter lower-cased", created(""), false, QStringLiteral(" WEIß "), QStringLiteral("-"), false,
         true},
        {"created today", created("17.12.2026"), false, {}, QStringLiteral("1 T"), false, true},
        {"created yesterday", created("16.12.2026"), false, {}, QStringLiteral("1 T"), false, true},
        {"created two days ago", created("15.12.2026"), false, {}, QStringLiteral("1 T"), false, false},
        {"no valid date", created("31.02.2026"), false, {}, QStringLiteral("1 T"), false, false},
        {"no date, no age filter", created("keins"), false, {}, QStringLiteral("-"), false, true},
        {"ten years", created("01.01.2020"), false, {}, QStringLiteral("10 J"), false, true},
        {"selected only, selected", created(""), true, {}, QStringLiteral("-"), true, true},
        {"selected only, not selected", created(""), false, {}, QStringLiteral("-"), true, false},
    };
    for (const Case& c : cases) {
        // Pattern and cutoff are worked out from the dialog's texts first; the record check then
        // gets only the prepared filters.
        ExportFilters filters;
        filters.pattern = ExportFilterPattern(c.filter);
        filters.cutoff = ExportAgeCutoff(c.age, moment);
        filters.selectedOnly = c.selectedOnly;
        EXPECT_EQ(ExportRecordIncluded(c.line, c.selected, filters), c.want) << c.name;
    }
}

TEST_F(GeneralExportRules, AgeListAndProgressText) {
    const QStringList& ages = ExportAgeList();
    // The 46 entries are 14 days, 6 weeks, 12 months and 10 years, each group led by a "-": 4 + 14
    // + 6 + 12 + 10. Schemas refer to an age by its index, so inserting an entry would change what
    // existing files mean.
    ASSERT_EQ(ages.size(), 46);
    EXPECT_EQ(ages.at(0), QStringLiteral("-"));
    EXPECT_EQ(ages.at(1), QStringLiteral("1 T"));
    EXPECT_EQ(ages.at(14), QStringLiteral("14 T"));
    EXPECT_EQ(ages.at(15), QStringLiteral("-"));
    EXPECT_EQ(ages.at(21), QStringLiteral("6 W"));
    EXPECT_EQ(ages.at(22), QStringLiteral("-"));
    EXPECT_EQ(ages.at(34), QStringLiteral("12 M"));
    EXPECT_EQ(ages.at(35), QStringLiteral("-"));
    EXPECT_EQ(ages.at(45), QStringLiteral("10 J"));
    // The first argument counts from 0: with record 0 of 8 done, 1/8 gives 12,5 % and 7 remain.
    EXPECT_EQ(ExportProgressText(0, 8, 400),
              QStringLiteral("12,5 % sind berarbeitet - noch ca. 0 Sekunden für 7 "
                             "verbleibende Datensätze"));
    // The sequence matters as well as the numbers: the list is not sorted, 24 comes before 12.
    EXPECT_EQ(ExportFieldList(ExportOutlookFields),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 24, 12, 25, 8, 10, 14, 21, 20, 13, 22}));
}

} // namespace
