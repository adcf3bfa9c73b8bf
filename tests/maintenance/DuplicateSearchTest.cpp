#include "maintenance/DuplicateSearch.h"
#include "MaintenanceFixture.h"
#include "records/RecordList.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <algorithm>

using recordlines::make;

namespace {

struct PairCase {
    const char* what;
    QString a;
    QString b;
    std::array<bool, 4> duplicate; // at levels 0..3
};

QString person(std::initializer_list<std::pair<int, QString>> extra) {
    QStringList f(36);
    f[1] = "Müller";
    f[2] = "Hans";
    f[3] = "Bahnhofstraße 5";
    f[4] = "12345";
    f[5] = "Neustadt";
    f[7] = "030 1234";
    f[15] = "01.01.2020";
    f[16] = "02.02.2020";
    f[23] = "7";
    for (const auto& [n, v] : extra)
        f[n] = v;
    return recordlines::fromFields(f);
}

} // namespace

TEST(DuplicateCompareText, PairsAtEachLevel) {
    const QString base = person({});
    const std::vector<PairCase> cases = {
        {"letter case", base, person({{1, "MÜLLER"}, {5, "neustadt"}}), {true, true, true, true}},
        {"index only", base, person({{23, "8"}}), {false, true, true, true}},
        {"dates and index",
         base,
         person({{15, "03.03.2021"}, {16, "04.04.2021"}, {23, "9"}}),
         {false, true, true, true}},
        {"Müller/Mueller", base, person({{1, "Mueller"}}), {false, false, true, true}},
        {"Bahnhofstr./Bahnhofstraße", base, person({{3, "Bahnhofstr. 5"}}), {false, false, true, true}},
        {"BAHNHOFSTR.", base, person({{3, "BAHNHOFSTR. 5"}}), {false, false, true, true}},
        {"Hans-Peter/Hans Peter",
         person({{2, "Hans-Peter"}}),
         person({{2, "Hans Peter"}}),
         {false, false, true, true}},
        {"# in the house number", person({{3, "Bahnhofstraße #5"}}), base, {true, true, true, true}},
        {"wildcard signs", person({{11, "[a]*b?"}}), person({{11, "ab"}}), {true, true, true, true}},
        {"a line break in the remarks",
         person({{11, "erste°°zweite"}}),
         person({{11, "erstezweite"}}),
         {true, true, true, true}},
        {"phone differs", base, person({{7, "030 9999"}}), {false, false, false, true}},
        {"e-mail and remarks differ", base, person({{14, "a@b.de"}, {11, "x"}}), {false, false, false, true}},
        {"town differs", base, person({{5, "Altstadt"}}), {false, false, false, false}},
        {"a star in a compared field is no wildcard",
         person({{5, "N*"}}),
         base,
         {false, false, false, false}},
    };
    for (const PairCase& c : cases)
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(DuplicateCompareText(c.a, level) == DuplicateCompareText(c.b, level),
                      c.duplicate[size_t(level)])
                << c.what << " at level " << level;
}

TEST(DuplicateCompareText, IgnoredFieldsAreStarsAndTheTextIsLowerCase) {
    const QString text = DuplicateCompareText(person({}), 1);
    const QStringList f = text.split(u'\t');
    ASSERT_EQ(f.size(), 37);
    EXPECT_EQ(f[15], "*");
    EXPECT_EQ(f[16], "*");
    EXPECT_EQ(f[23], "*");
    EXPECT_EQ(f[1], "müller");
    EXPECT_EQ(DuplicateCompareText(person({}), 3).split(u'\t')[7], "*");
}

TEST(DuplicatesFind, AllButTheFirstOfEachGroupAndEscapeKeepsWhatWasFound) {
    QStringList texts;
    for (int i = 0; i < 20; ++i)
        texts << QString::number(i);
    for (int i : {4, 9, 17})
        texts[i] = "a";
    texts[2] = texts[12] = "b";
    EXPECT_EQ(DuplicatesFind(texts), (std::vector<int>{9, 12, 17}));
    // Stopped after position 3: group "b" began at 2, group "a" not yet.
    EXPECT_EQ(DuplicatesFind(texts, [](int done, const std::vector<int>&) { return done == 3; }),
              (std::vector<int>{12}));
}

class DuplicateSearchTest : public MaintenanceTest {};

TEST_F(DuplicateSearchTest, AGroupAtFourNineSeventeenSelectsTheLaterTwo) {
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << make({{1, QStringLiteral("Name%1").arg(i)}, {23, QString::number(i + 1)}});
    for (int i : {4, 9, 17})
        lines[i] = make({{1, "Schmidt"}, {2, "Eva"}, {23, QString::number(i + 1)}});
    load(lines);
    main->Liste().setListIndex(3);
    main->Liste().setSelected(0, true); // an earlier selection goes
    scriptedDialogs().answer(vbOK);
    mnuChkDoppeltes_Click(1);
    EXPECT_EQ(main->Liste().SelCount(), 2);
    EXPECT_TRUE(main->Liste().Selected(9));
    EXPECT_TRUE(main->Liste().Selected(17));
    EXPECT_FALSE(main->Liste().Selected(4));
    EXPECT_FALSE(main->Liste().Selected(0));
    EXPECT_EQ(main->Liste().items(), lines);
    EXPECT_EQ(DataModified, 0);
    const DialogCall& shown = scriptedDialogs().last();
    EXPECT_EQ(shown.title, "Selektiere fast identische Adressen");
    EXPECT_EQ(
        shown.text,
        "Selektiere fast identische Adressen.\r\n\r\nEs wurden 2 gefunden und selektiert.\r\n\r\nPrüfen Sie "
        "die "
        "vermeintlichen Duplikate genau. Per Bild auf/ab blättern Sie durch die Selektion.\r\n\r\nSie können "
        "die Duplikate bei Bedarf entfernen:\r\n->Adresse ->Ersetzen und Löschen ->Selektierte Adressen "
        "löschen\r\n\r\nTipp: Fertigen Sie vor dem Löschen eine Kopie bzw. Sicherung Ihrer Daten an.");
    EXPECT_EQ(status(), "Selektiere fast identische Adressen ... 2  gefunden");
    EXPECT_FALSE(main->ProgressShown);
}

// Selecting what was found is part of the search: the bar is not full while
// addresses are still being selected.
TEST_F(DuplicateSearchTest, TheBarIsFullOnlyOnceEveryDuplicateIsSelected) {
    QStringList lines;
    for (int i = 0; i < 600; ++i)
        lines << make({{1, QStringLiteral("Name%1").arg(i % 200)}, {23, QString::number(i + 1)}});
    load(lines);
    QList<int> barWhenSelected;
    const QMetaObject::Connection watch =
        QObject::connect(&main->Liste(), &RecordList::itemChanged, [&](int row) {
            if (main->Liste().Selected(row)) barWhenSelected << main->ProgressValue;
        });
    scriptedDialogs().answer(vbOK);
    mnuChkDoppeltes_Click(1); // the index differs, so level 1
    QObject::disconnect(watch);
    EXPECT_EQ(main->Liste().SelCount(), 400);
    ASSERT_EQ(barWhenSelected.size(), 400);
    EXPECT_LT(*std::max_element(barWhenSelected.begin(), barWhenSelected.end()), 100);
}

TEST_F(DuplicateSearchTest, NoneFoundGivesTheTipBelowTheTopLevelAndTheCurrentAddressBack) {
    load({make({{1, "A"}}), make({{1, "B"}}), make({{1, "C"}})});
    for (int level : {0, 2, 3}) {
        main->Liste().setListIndex(1);
        main->Liste().setSelected(2, true);
        scriptedDialogs().answer(vbOK);
        mnuChkDoppeltes_Click(level);
        EXPECT_EQ(main->Liste().ListIndex(), 1);
        EXPECT_EQ(main->Liste().SelCount(), 1);
        EXPECT_TRUE(main->Liste().Selected(1));
        const QString text = scriptedDialogs().last().text;
        EXPECT_TRUE(text.contains("Keine gefunden.")) << level;
        EXPECT_EQ(
            text.contains("Tipp: Wiederholen Sie bei Bedarf die Suche mit nicht ganz so strengen Kriterien."),
            level < 3)
            << level;
        EXPECT_TRUE(status().endsWith(" ... keine gefunden"));
    }
    EXPECT_EQ(scriptedDialogs().last().title, "Selektiere ähnliche Anschriften");
}

TEST_F(DuplicateSearchTest, AnEmptyListFindsNone) {
    scriptedDialogs().answer(vbOK);
    mnuChkDoppeltes_Click(0);
    EXPECT_EQ(
        scriptedDialogs().last().text,
        "Selektiere identische Adressen.\r\n\r\nKeine gefunden.\r\n\r\nTipp: Wiederholen Sie bei Bedarf die "
        "Suche mit nicht ganz so strengen Kriterien.");
}

TEST_F(DuplicateSearchTest, EscapeEndsTheSearchWithTheDuplicatesFoundSoFar) {
    // Pairs (i, i + 1000): the search pass first lets events run after 128
    // addresses, so only the pairs that begin before that are found.
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << make({{1, QStringLiteral("N%1").arg(i % 1000)}});
    load(lines);
    escapePending();
    scriptedDialogs().answer(vbOK);
    mnuChkDoppeltes_Click(0);
    EXPECT_EQ(main->Liste().SelCount(), 128);
    EXPECT_TRUE(main->Liste().Selected(1127));
    EXPECT_FALSE(main->Liste().Selected(1128));
    EXPECT_TRUE(scriptedDialogs().last().text.contains("Es wurden 128 gefunden"));
}
