#include "search/SelectionCriteria.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"
#include "search/SelectionApply.h"
#include "search/SelectionTexts.h"
#include "support/RecordLines.h"

#include <gtest/gtest.h>

namespace {

using recordlines::make;

QStringList defaultCaptions() {
    QStringList c;
    for (int i = 0; i < FieldCount; ++i)
        c << FieldDefaultCaption(i);
    return c;
}

const QDateTime kNoon15(QDate(2026, 6, 15), QTime(12, 0));

PreparedSelection prepare(const SelectionCriteria& c) {
    return SelectionPrepare(c, kNoon15, [](const QString& t) { return t; });
}

SelectionCriteria rows(std::initializer_list<std::array<QString, 3>> r) {
    SelectionCriteria c;
    int i = 0;
    for (const auto& row : r)
        c.search[size_t(i++)] = row;
    return c;
}

// Which of the lines the criteria select, none selected before.
QList<int> selected(const SelectionCriteria& c, const QStringList& lines, const QList<int>& before = {}) {
    RecordList list;
    list.setItems(lines);
    for (int i : before)
        list.setSelected(i, true);
    const PreparedSelection p = prepare(c);
    SelectionApply(list, p, SelectionFieldText(defaultCaptions()));
    QList<int> out;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) out << i;
    return out;
}

const QStringList kLines = {
    make({{1, "Müller"}, {5, "Bremen"}, {14, "m@x.de"}}),
    make({{1, "Meier"}, {5, "Bremerhaven"}}),
    make({{1, "Albers"}, {5, "Kiel"}, {10, "früher Bremen"}}),
    make({{1, "mueller"}, {5, "Hamburg"}, {14, "h@x.de"}}),
};

} // namespace

TEST(SelectionCriteria, RowsBoxesAndModes) {
    const struct {
        const char* what;
        SelectionCriteria criteria;
        QList<int> rows;
    } cases[] = {
        {"nothing given selects all", {}, {0, 1, 2, 3}},
        {"row 0 empty passes all", rows({{"", "", ""}, {"Kiel", "", ""}}), {0, 1, 2, 3}},
        {"found anywhere, any case", rows({{"bremen", "", ""}}), {0, 2}},
        {"stars typed change nothing", rows({{"**müller*", "", ""}}), {0}},
        {"umlaut lower-cased, no folding", rows({{"MÜLLER", "", ""}}), {0}},
        {"boxes of a row: and", rows({{"brem", "meier", ""}}), {1}},
        {"rows: or", rows({{"kiel", "", ""}, {"hamburg", "", ""}}), {2, 3}},
        {"inner star stays", rows({{"Bre*haven", "", ""}}), {1}},
        {"a row of stars only takes no part", rows({{"kiel", "", ""}, {"***", "", ""}}), {2}},
        {"field mode: begins with", rows({{"{Ort}=Bre", "", ""}}), {0, 1}},
        {"field mode: exact value", rows({{"{Ort}=Bremen|", "", ""}}), {0}},
        {"field mode: plain box beside it still anywhere", rows({{"{Nachname}=M", "h@x", ""}}), {3}},
        {"field mode: caption in any case", rows({{"{ort}=kiel", "", ""}}), {2}},
        {"wildcards: digit and set", rows({{"[hk]", "#@", ""}}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected(c.criteria, kLines), c.rows) << c.what;
}

TEST(SelectionCriteria, ContentChangeReversalAndKeeping) {
    SelectionCriteria withMail;
    withMail.inhalt[0] = 15; // field 14 must hold something
    EXPECT_EQ(selected(withMail, kLines), (QList<int>{0, 3}));
    SelectionCriteria withoutMail;
    withoutMail.inhaltOhne[1] = 15;
    EXPECT_EQ(selected(withoutMail, kLines), (QList<int>{1, 2}));
    SelectionCriteria category;
    category.inhalt[2] = 1; // field 0, the category
    EXPECT_EQ(selected(category, {make({{0, "Kunde"}}), make({{0, " "}})}), QList<int>{0});

    // Reversal covers the row and the content test together.
    SelectionCriteria reversed = rows({{"bremen", "", ""}});
    reversed.inhalt[0] = 15;
    reversed.reverse = 1;
    EXPECT_EQ(selected(reversed, kLines), (QList<int>{1, 2, 3}));
    // Keeping: rows selected before stay, the non-matching ones are added.
    reversed.keep = 1;
    EXPECT_EQ(selected(reversed, kLines, {0}), (QList<int>{0, 1, 2, 3}));
    SelectionCriteria keepOnly = rows({{"kiel", "", ""}});
    keepOnly.keep = 1;
    EXPECT_EQ(selected(keepOnly, kLines, {3}), (QList<int>{2, 3}));
}

TEST(SelectionCriteria, NotChangedSinceCountsCalendarDays) {
    // 7 days before the 15th at noon: changed on the 8th still passes, the 9th does not.
    SelectionCriteria c;
    c.diverses = "7T";
    const QStringList lines = {make({{16, "08.06.2026"}}), make({{16, "09.06.2026"}}), make({}),
                               make({{16, "kein Datum"}}), make({{16, "31.02.2026"}})};
    EXPECT_EQ(selected(c, lines), (QList<int>{0, 2, 3, 4}));
    for (const char* none : {"", "0T", "T", "x"}) {
        c.diverses = none;
        EXPECT_FALSE(prepare(c).changedAfter) << none;
    }
    c.diverses = "200J"; // beyond what fits: no change test rather than an error
    EXPECT_FALSE(prepare(c).changedAfter);
    c.diverses = "3M";
    EXPECT_EQ(*prepare(c).changedAfter, QDate(2026, 3, 16));
}

TEST(SelectionCriteria, VariablesExpandedBeforeStarsAndCase) {
    SelectionCriteria c = rows({{"  *{Stadt}* ", "", ""}});
    const PreparedSelection p = SelectionPrepare(
        c, kNoon15, [](const QString& t) { return QString(t).replace("{Stadt}", " Bremen "); });
    EXPECT_EQ(p.criteria[0][0], "*bremen*");
    EXPECT_FALSE(p.fieldMode);
}

TEST(SelectionCriteria, UnclosedBracketIsFoundBeforeTheRun) {
    EXPECT_EQ(SelectionBadPattern(prepare(rows({{"ok", "", ""}, {"", "[abc", ""}}))), "*[abc*");
    EXPECT_EQ(SelectionBadPattern(prepare(rows({{"[a-c]", "", ""}}))), "");
}

TEST(SelectionCriteria, FieldTextHoldsCaptionsAndValues) {
    QStringList captions = defaultCaptions();
    captions[2] = "nachname"; // the same caption twice: the first field's value
    const SelectionFieldText text(captions);
    const QString built = text.build(make({{1, "Mül[[ler]]"}, {2, "Hans"}, {11, "a°°b"}}));
    EXPECT_TRUE(built.startsWith("||{Rubrik zum Einsortieren}=||{Nachname}=Mül{ler}||{nachname}=Mül{ler}||"))
        << built.toStdString();
    EXPECT_TRUE(built.contains("||{Zusatzbemerkung}=a\r\nb||"));
}

TEST(SelectionTexts, GermanOnAnyLocale) {
    EXPECT_EQ(SelectionCountText(1234, 9872, "Titel"), "1.234 Adressen selektiert... 12,5%... Titel");
    EXPECT_EQ(SelectionCountText(0, 0, ""), "0 Adressen selektiert... 0,0%... ");
    EXPECT_EQ(SelectionInfoText(0, 5), "0 Adressen selektiert = 0,0%");
    EXPECT_EQ(SelectionInfoText(0, 0), "0 Adressen selektiert = 0,0%");
}

TEST(SelectionApply, ProgressEvery33Rows) {
    RecordList list;
    list.setItems(QStringList(100, make({{1, "x"}})));
    QStringList texts;
    SelectionApply(list, prepare({}), SelectionFieldText({}),
                   [&](int k, int count) { texts << SelectionProgressText(k, count); });
    EXPECT_EQ(texts, (QStringList{"Selektion läuft ... 0%", "Selektion läuft ... 33%",
                                  "Selektion läuft ... 66%", "Selektion läuft ... 99%"}));
    EXPECT_EQ(list.SelCount(), 100);
}
