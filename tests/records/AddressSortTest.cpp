#include "records/AddressSort.h"
#include "records/SortCollation.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"

#include <gtest/gtest.h>

using recordlines::field;
using recordlines::fromFields;
using recordlines::make;

namespace {

QStringList sortedColumn(const QStringList& lines, int index, int column) {
    const QStringList sorted = SortRecordLines(lines, *SortCriterionFromIndex(index));
    QStringList out;
    for (const QString& l : sorted)
        out << field(l, column);
    return out;
}

} // namespace

TEST(SortCollation, OrderOfCharacterClassesAndLetters) {
    // Each text sorts strictly before the next one.
    const QStringList ascending = {
        QStringLiteral("Ab\tz"), // TAB (end of field) before everything
        QStringLiteral("Ab C"),  // blank before signs
        QStringLiteral("Ab-C"),  // signs before digits
        QStringLiteral("Ab1"),   // digits before letters
        QStringLiteral("Ab9"),
        QStringLiteral("abc"), // case does not count: b < c decides
        QStringLiteral("ABD"),
        QStringLiteral("Mueller"), // ue is two letters: e < l
        QStringLiteral("Muller"),  // ü is u; equal ones are ordered by their exact characters
        QStringLiteral("Müller"),  QStringLiteral("Mz"),
        QStringLiteral("Straße"), // ß as ss: "strasse" < "strast"
        QStringLiteral("Strast"),  QStringLiteral("Zoe"), QStringLiteral("Zoé"), QStringLiteral("Zz"),
    };
    for (int i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(SortKeyCompare(ascending[i], ascending[i + 1]), 0)
            << ascending[i].toStdString() << " / " << ascending[i + 1].toStdString();
        EXPECT_GT(SortKeyCompare(ascending[i + 1], ascending[i]), 0) << ascending[i].toStdString();
    }
    EXPECT_EQ(SortKeyCompare(QStringLiteral("Köln"), QStringLiteral("Köln")), 0);
    EXPECT_EQ(SortWeights(QStringLiteral("Straße")), SortWeights(QStringLiteral("STRASSE")));
    EXPECT_EQ(SortWeights(QStringLiteral("Ärger")), SortWeights(QStringLiteral("arger")));
}

TEST(SortFieldKey, Kinds) {
    struct Case {
        const char* name;
        QString value;
        SortKeyKind kind;
        QString key;
    };
    const Case cases[] = {
        {"text unchanged", QStringLiteral(" Köln "), SortKeyKind::Text, QStringLiteral(" Köln ")},
        {"date turned round", QStringLiteral("24.12.1950"), SortKeyKind::Date, QStringLiteral("1950.12.24")},
        {"date of other length stays", QStringLiteral("1.1.2000"), SortKeyKind::Date,
         QStringLiteral("1.1.2000")},
        {"empty date stays empty", QString(), SortKeyKind::Date, QString()},
        {"month and day", QStringLiteral("24.12.1950"), SortKeyKind::MonthDay, QStringLiteral("12.24.1950")},
        {"month and day of a short value padded", QStringLiteral("24.12."), SortKeyKind::MonthDay,
         QStringLiteral("12.24.    ")},
        {"month and day of a long value cut", QStringLiteral("24.12.1950 abc"), SortKeyKind::MonthDay,
         QStringLiteral("12.24.1950")},
        {"empty month and day stays empty", QString(), SortKeyKind::MonthDay, QString()},
        {"number right-aligned", QStringLiteral("9"), SortKeyKind::Number, QStringLiteral("         9")},
        {"number of more than ten keeps its last ten", QStringLiteral("123456789012"), SortKeyKind::Number,
         QStringLiteral("3456789012")},
        {"empty number stays empty", QString(), SortKeyKind::Number, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortFieldKey(c.value, c.kind), c.key) << c.name;
}

TEST(SortCriterionFromIndex, Table) {
    EXPECT_FALSE(SortCriterionFromIndex(90));
    EXPECT_FALSE(SortCriterionFromIndex(36));
    EXPECT_FALSE(SortCriterionFromIndex(-1));
    EXPECT_EQ(SortCriterionFromIndex(91)->field, 20);
    EXPECT_EQ(SortCriterionFromIndex(91)->kind, SortKeyKind::MonthDay);
    for (int i : {15, 16, 20})
        EXPECT_EQ(SortCriterionFromIndex(i)->kind, SortKeyKind::Date) << i;
    EXPECT_EQ(SortCriterionFromIndex(23)->kind, SortKeyKind::Number);
    EXPECT_EQ(SortCriterionFromIndex(1)->kind, SortKeyKind::Text);
    EXPECT_EQ(SortCriterionFromIndex(35)->field, 35);
}

TEST(SortKeyLine, SortFieldFirstThenFollowingFieldsWrapping) {
    QStringList f, expected;
    for (int i = 0; i < 36; ++i) {
        f << QString::number(i);
        expected << QString::number((1 + i) % 36);
    }
    EXPECT_EQ(SortKeyLine(fromFields(f), {1, SortKeyKind::Text}), fromFields(expected));
}

TEST(SortRecordLines, TiesAndTrickyKeys) {
    struct Case {
        const char* name;
        int index;
        int column; // field shown in the result
        QStringList lines;
        QStringList order;
    };
    const Case cases[] = {
        {"same surname: first name, then street",
         1,
         3,
         {make({{1, "Meier"}, {2, "Otto"}, {3, "Bahnweg"}}),
          make({{1, "Meier"}, {2, "Anna"}, {3, "Zollstr"}}),
          make({{1, "Meier"}, {2, "Anna"}, {3, "Am Hang"}})},
         {"Am Hang", "Zollstr", "Bahnweg"}},
        {"case only: the following fields decide",
         1,
         2,
         {make({{1, "meier"}, {2, "Zora"}}), make({{1, "MEIER"}, {2, "Anton"}}),
          make({{1, "Meier"}, {2, "Karl"}})},
         {"Anton", "Karl", "Zora"}},
        {"umlaut as its letter: the following fields decide",
         1,
         2,
         {make({{1, "Müller"}, {2, "Bernd"}}), make({{1, "Muller"}, {2, "Carl"}}),
          make({{1, "Müller"}, {2, "Anne"}}), make({{1, "Mueller"}, {2, "Xaver"}})},
         {"Xaver", "Anne", "Bernd", "Carl"}},
        {"a shorter surname before a longer one it begins",
         1,
         1,
         {make({{1, "Ab C"}}), make({{1, "Abc"}}), make({{1, "Ab"}}), make({{1, "Ab-C"}}),
          make({{1, "Ab1"}})},
         {"Ab", "Ab C", "Ab-C", "Ab1", "Abc"}},
        {"index numbers numerically",
         23,
         23,
         {make({{1, "a"}, {23, "100"}}), make({{1, "b"}, {23, "9"}}), make({{1, "c"}, {23, "10"}}),
          make({{1, "d"}, {23, ""}})},
         {"", "9", "10", "100"}},
        {"numbers in a text field by their characters",
         27,
         27,
         {make({{1, "a"}, {27, "100"}}), make({{1, "b"}, {27, "9"}}), make({{1, "c"}, {27, "10"}})},
         {"10", "100", "9"}},
        {"birthday by date",
         20,
         20,
         {make({{1, "a"}, {20, "01.03.1960"}}), make({{1, "b"}, {20, "24.12.1950"}})},
         {"24.12.1950", "01.03.1960"}},
        {"birthday by month and day",
         91,
         20,
         {make({{1, "a"}, {20, "24.12.1950"}}), make({{1, "b"}, {20, "01.03.1960"}}),
          make({{1, "c"}, {20, "01.03.1940"}})},
         {"01.03.1940", "01.03.1960", "24.12.1950"}},
        {"empty created-on date first, short dates by text",
         15,
         15,
         {make({{1, "a"}, {15, "02.01.2001"}}), make({{1, "b"}, {15, ""}}),
          make({{1, "c"}, {15, "31.12.2000"}}), make({{1, "d"}, {15, "2000"}})},
         {"", "2000", "31.12.2000", "02.01.2001"}},
        {"category sort: category, then surname",
         0,
         1,
         {make({{0, "Privat"}, {1, "Zahn"}}), make({{0, "privat"}, {1, "Alt"}}),
          make({{0, "Firma"}, {1, "Wolf"}})},
         {"Wolf", "Alt", "Zahn"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortedColumn(c.lines, c.index, c.column), c.order) << c.name;
}

TEST(SortRecordLines, EveryFieldKeepsItsValueAndLinesComeBackWithThirtySixFields) {
    const QString full = make({{0, " "}, {1, "Zeta"}, {11, "Zeile°°zwei"}, {35, "letzt"}});
    const QString shortLine = QStringLiteral("Kat\tAlpha\tOtto");            // 3 fields
    const QString longLine = make({{1, "Beta"}}) + QStringLiteral("x\ty\t"); // 38 fields
    const QString noTab = QStringLiteral("nur Rubrik");
    const QStringList sorted = SortRecordLines({full, shortLine, longLine, noTab}, {1, SortKeyKind::Text});
    ASSERT_EQ(sorted.size(), 4);
    EXPECT_EQ(sorted[0], noTab + QString(36, u'\t')); // empty surname first
    EXPECT_EQ(sorted[1], shortLine + QString(34, u'\t'));
    EXPECT_EQ(sorted[2], make({{1, "Beta"}}));
    EXPECT_EQ(sorted[3], full);
    for (const QString& l : sorted)
        EXPECT_EQ(l.count(u'\t'), 36);
}

TEST(SortRecordLines, SameResultWhateverTheInputOrder) {
    QStringList lines = {make({{1, "meier"}}), make({{1, "Meier"}}), make({{1, "MEIER"}}),
                         make({{1, "Méier"}})};
    const QStringList first = SortRecordLines(lines, {1, SortKeyKind::Text});
    std::reverse(lines.begin(), lines.end());
    EXPECT_EQ(SortRecordLines(lines, {1, SortKeyKind::Text}), first);
    EXPECT_TRUE(SortRecordLines({}, {1, SortKeyKind::Text}).isEmpty());
}

TEST(SortRecordLines, FollowsARowToTheFirstEqualLine) {
    const QString a = make({{1, "A"}});
    const QString b = make({{1, "B"}});
    int row = 3;
    EXPECT_EQ(SortRecordLines({b, a, b, b}, {1, SortKeyKind::Text}, &row), (QStringList{a, b, b, b}));
    EXPECT_EQ(row, 1);
    row = 1;
    SortRecordLines({b, a}, {1, SortKeyKind::Text}, &row);
    EXPECT_EQ(row, 0);
    row = 0;
    SortRecordLines({QStringLiteral("x\tA\t"), b}, {1, SortKeyKind::Text}, &row);
    EXPECT_EQ(row, -1);
    row = -1;
    SortRecordLines({b, a}, {1, SortKeyKind::Text}, &row);
    EXPECT_EQ(row, -1);
}
