/*
 * Checks the text form of a record and of the address file that holds such records. Splitting
 * accepts lines with too few or too many fields, while joining produces one strict form of 36
 * fields, each closed by a TAB. The functions that read or set a single field are measured against
 * split and join, so they may be faster but not different. The file parser is tested with its
 * title rules, line ends, record limit and progress reports. The last test works on the shared
 * window's list and the global RecordFields.
 */
#include "records/RecordLine.h"
#include "platform/TextBox.h"
#include "records/AddressFileFormat.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

// A text after n TABs at the start of a line stands in field n: tabs(35) followed by "last" fills
// field 35.
QString tabs(int n) {
    return QString(n, QLatin1Char('\t'));
}

// Fields not named stay empty. The index is used as it comes, so callers keep it within 0 to 35.
RecordFieldArray fieldsOf(std::initializer_list<std::pair<int, QString>> set) {
    RecordFieldArray f;
    for (const auto& [i, t] : set)
        f[i] = t;
    return f;
}

} // namespace

TEST(RecordLine, SplitIsLenient) {
    // Fields are found by counting TABs. In the line with 40, "17" stands after the 23rd and so is
    // field 23; the other 17 TABs follow it, and those beyond the 36th create no fields. A text
    // after the 36th TAB is dropped, but field 35 counts even when its closing TAB is missing.
    struct Case {
        const char* name;
        QString line;
        std::vector<std::pair<int, QString>> expected; // the others empty
    } cases[] = {
        {"no TAB is field 0 alone", QStringLiteral("nur Rubrik"), {{0, QStringLiteral("nur Rubrik")}}},
        {"few TABs leave the rest empty", QStringLiteral("a\tb\tc"), {{0, "a"}, {1, "b"}, {2, "c"}}},
        {"°° is a line break",
         QStringLiteral("x\tZeile 1°°Zeile 2\t"),
         {{0, "x"}, {1, QStringLiteral("Zeile 1\r\nZeile 2")}}},
        {"a single ° stays", QStringLiteral("5°C\t"), {{0, QStringLiteral("5°C")}}},
        {"text after the 36th TAB is ignored",
         tabs(35) + QStringLiteral("last\tmehr\tnoch mehr"),
         {{35, "last"}}},
        {"40 TABs give 36 fields",
         QStringLiteral("a") + tabs(23) + QStringLiteral("17") + tabs(17),
         {{0, "a"}, {23, "17"}}},
        {"the last field without its TAB", tabs(35) + QStringLiteral("ende"), {{35, "ende"}}},
        {"empty line", QString(), {}},
    };
    for (const auto& c : cases) {
        const RecordFieldArray got = RecordLineSplit(c.line);
        // Runs over all the fields, so text landing in a field the case doesn't name fails as
        // well.
        for (int i = 0; i < FieldCount; ++i) {
            QString want;
            for (const auto& [n, t] : c.expected)
                if (n == i) want = t;
            EXPECT_EQ(got[i], want) << c.name << " field " << i;
        }
    }
}

TEST(RecordLine, JoinStoresBreaksAndControlCharactersAndFieldZero) {
    struct Case {
        const char* name;
        int field;
        QString text;
        // The text as it stands in the line, with a break written as °°.
        QString stored;
    } cases[] = {
        {"CR LF becomes °°", 11, QStringLiteral("a\r\nb"), QStringLiteral("a°°b")},
        {"a TAB becomes a blank", 1, QStringLiteral("Müller\tSohn"), QStringLiteral("Müller Sohn")},
        {"a lone CR and LF become blanks", 11, QStringLiteral("a\rb\nc"), QStringLiteral("a b c")},
        {"nested breaks leave no CR LF", 11, QStringLiteral("a\r\r\n\nb"),
         QStringLiteral("a\r°°\nb").replace('\r', ' ').replace('\n', ' ')},
        {"code 31 becomes a blank", 3, QString(QChar(31)), QStringLiteral(" ")},
        {"character 0 stays", 3, QString(QChar(0)), QString(QChar(0))},
        {"empty field 0 is one blank", 0, QString(), QStringLiteral(" ")},
        {"°° typed by the user stays", 10, QStringLiteral("°°"), QStringLiteral("°°")},
    };
    for (const auto& c : cases) {
        RecordFieldArray f;
        // Filled first, so that a blank in field 0 comes from the case that tests it; that case
        // then overwrites the "R".
        f[0] = QStringLiteral("R");
        f[c.field] = c.text;
        // CR LF pairs have to be replaced before lone characters. In "a\r\r\n\nb" the inner pair
        // becomes °°, then the outer CR and LF become blanks, giving "a °° b". The other way
        // round, no pair would be left to recognise.
        const QString line = RecordLineJoin(f);
        EXPECT_EQ(line.count(QLatin1Char('\t')), 36) << c.name;
        EXPECT_TRUE(line.endsWith(QLatin1Char('\t'))) << c.name;
        // Split turns °° back into CR LF, so the result is converted once more before it is
        // compared with the stored form.
        EXPECT_EQ(RecordLineSplit(line)[c.field].replace(QStringLiteral("\r\n"), QStringLiteral("°°")),
                  c.stored)
            << c.name;
    }
}

TEST(RecordLine, TypedDegreeSignsComeBackAsALineBreak) {
    // The stored form has no escape for °°. What the user typed as two degree signs can't be told
    // from a break when the line is read again.
    const QString line = RecordLineJoin(fieldsOf({{0, "R"}, {10, QStringLiteral("a°°b")}}));
    EXPECT_EQ(RecordLineSplit(line)[10], QStringLiteral("a\r\nb"));
}

TEST(RecordLine, EmptyCategoryComesBackAsOneBlank) {
    // The blank keeps the line from beginning with a TAB. It isn't taken off on reading, so an
    // empty category changes to one blank after a round trip.
    const QString line = RecordLineJoin(fieldsOf({{1, "Name"}}));
    EXPECT_TRUE(line.startsWith(QStringLiteral(" \tName\t")));
    EXPECT_EQ(RecordLineSplit(line)[0], QStringLiteral(" "));
}

TEST(RecordLine, FieldOfALine) {
    // Two TABs lead to field 2 and twenty more to field 22, where "42" stands.
    const QString line = QStringLiteral("a\tb°°c\t") + tabs(20) + QStringLiteral("42\t");
    EXPECT_EQ(RecordLineField(line, 0), QStringLiteral("a"));
    EXPECT_EQ(RecordLineField(line, 1), QStringLiteral("b\r\nc"));
    EXPECT_EQ(RecordLineField(line, 22), QStringLiteral("42"));
    // Field 30 is valid but the line ends before it; 36 and -1 lie outside the range. The result
    // is an empty text in both situations.
    EXPECT_EQ(RecordLineField(line, 30), QString());
    EXPECT_EQ(RecordLineField(line, 36), QString());
    EXPECT_EQ(RecordLineField(line, -1), QString());
}

// Setting one field gives what splitting, replacing and joining gives, and a
// view of the line reads the fields splitting gives, for lines already as
// stored (kept as they are) and for every kind that is not.
TEST(RecordLine, FieldSetAndViewEqualSplitReplaceJoin) {
    // The three degree signs in a row test where a pair begins: split and view must both choose
    // the same two.
    const QString stored = RecordLineJoin(fieldsOf({{0, "K"}, {1, "Müller"}, {11, "a°°b°°°c"}, {23, "7"}}));
    // In the case with a control code the literal is broken before "c", because "c" is a hex digit
    // and would otherwise become part of the escape.
    const struct {
        const char* name;
        QString line;
        int field;
        QString text;
    } cases[] = {
        {"stored line, index", stored, 23, "123"},
        {"stored line, first field", stored, 0, "Z"},
        {"stored line, first field emptied", stored, 0, ""},
        {"stored line, last field", stored, 35, "ende"},
        {"stored line, text with a line break and a control code", stored, 5,
         "a\r\nb\x01"
         "c"},
        {"empty field 0", QStringLiteral("\t") + stored.mid(2), 23, "9"},
        {"fewer fields", QStringLiteral("K\tMeier\t"), 23, "9"},
        {"no closing TAB", stored.chopped(1) + QStringLiteral("x"), 23, "9"},
        {"more fields", stored + QStringLiteral("zu\tviel\t"), 23, "9"},
        {"a CR LF inside", QStringLiteral("K\ta\r\nb\t") + tabs(34), 23, "9"},
        {"a lone CR and degree signs", QStringLiteral("K\ta\r°°b\t") + tabs(34), 23, "9"},
        {"a control code", QStringLiteral("K\ta\x1f\t") + tabs(34), 1, "b"},
        {"empty line", QString(), 23, "9"},
    };
    for (const auto& c : cases) {
        // Split before anything is set: the view is first compared with the untouched fields, and
        // then one of them is replaced for the join.
        RecordFieldArray fields = RecordLineSplit(c.line);
        const RecordLineView view(c.line);
        for (int f = 0; f < FieldCount; ++f)
            EXPECT_EQ(view.field(f), fields[size_t(f)]) << c.name << ", field " << f;
        fields[size_t(c.field)] = c.text;
        EXPECT_EQ(RecordLineFieldSet(c.line, c.field, c.text), RecordLineJoin(fields)) << c.name;
    }
    // Setting the value a field already has gives back the identical line.
    EXPECT_EQ(RecordLineFieldSet(stored, 23, "7"), stored);
}

TEST(RecordLine, RemarksBoundCountsTheOtherFieldsWithTheirSeparators) {
    RecordFieldArray f;
    EXPECT_EQ(RemarksBound(f), 1023 - 35);
    f[1] = QString(100, QLatin1Char('x'));
    // 900 characters are more than the 888 left for them, and the result still does not depend on
    // them.
    f[11] = QString(900, QLatin1Char('y')); // the remarks themselves do not count
    EXPECT_EQ(RemarksBound(f), 1023 - 35 - 100);
    for (int i = 0; i < FieldCount; ++i)
        if (i != 11) f[i] = QString(80, QLatin1Char('z'));
    // 35 fields of 80 characters make 2800, far beyond 1023, so the difference is held at 0.
    EXPECT_EQ(RemarksBound(f), 0); // takes no more characters, never negative
}

TEST(RecordLine, SafeLineKeepsOneItemOneLine) {
    EXPECT_EQ(RecordLineSafe(QStringLiteral("a\tb\t")), QStringLiteral("a\tb\t"));
    // The TABs stay because they separate the fields. Line ends have to go, since one of them
    // would break the record into two lines: CR LF is kept as °°, a lone CR or LF becomes a blank.
    EXPECT_EQ(RecordLineSafe(QStringLiteral("a\r\nb\tc\rd\ne\t")), QStringLiteral("a°°b\tc d e\t"));
}

TEST(AddressFileFormat, ReadingRules) {
    // "Datei" is the title handed in for files that bring none. A first line starting with ".."
    // names the title unless it contains a TAB; then it is consumed but the title handed in stays.
    // A line counts as a record unless it is empty or begins, blanks aside, with 15 TABs. So 14
    // TABs and an "x" are kept, with a blank put in front, whereas 15 empty fields are dropped
    // whatever follows them.
    struct Case {
        const char* name;
        QString text;
        QString title;
        QStringList records;
    } cases[] = {
        {"title line",
         QStringLiteral("..Meine Adressen\r\na\tb\t\r\n"),
         QStringLiteral("Meine Adressen"),
         {"a\tb\t"}},
        {"title not trimmed", QStringLiteral(".. Titel \r\n"), QStringLiteral(" Titel "), {}},
        {"title line with TAB keeps the file name",
         QStringLiteral("..\tName\tOrt\r\na\t\r\n"),
         QStringLiteral("Datei"),
         {"a\t"}},
        {"'..' alone: the next line is examined again, here a record",
         QStringLiteral("..\r\nx\ty\t\r\n"),
         QStringLiteral("Datei"),
         {"x\ty\t"}},
        {"'..' alone then a second title line",
         QStringLiteral("..\r\n..Zweiter\r\nx\t\r\n"),
         QStringLiteral("Zweiter"),
         {"x\t"}},
        {"no title line: the first line is a record",
         QStringLiteral("a\t\r\nb\t\r\n"),
         QStringLiteral("Datei"),
         {"a\t", "b\t"}},
        {"a later '..' line is a record",
         QStringLiteral("..T\r\n..zwei\t\r\n"),
         QStringLiteral("T"),
         {"..zwei\t"}},
        {"line beginning with TAB gets a blank",
         QStringLiteral("..T\r\n\tName\t\r\n"),
         QStringLiteral("T"),
         {" \tName\t"}},
        {"empty lines are skipped", QStringLiteral("..T\r\n\r\na\t\r\n\r\n"), QStringLiteral("T"), {"a\t"}},
        {"15 empty fields are no record, even with later fields",
         QStringLiteral("..T\r\n") + QString(15, '\t') + QStringLiteral("01.01.2020\t\t\t\t\t\t\t\t17\t\r\n"),
         QStringLiteral("T"),
         {}},
        {"blanks around 15 TABs",
         QStringLiteral("..T\r\n  ") + QString(15, '\t') + QStringLiteral("x  \r\n"),
         QStringLiteral("T"),
         {}},
        {"14 empty fields are a record",
         QStringLiteral("..T\r\n") + QString(14, '\t') + QStringLiteral("x\t\r\n"),
         QStringLiteral("T"),
         {QStringLiteral(" ") + QString(14, '\t') + QStringLiteral("x\t")}},
        {"the new file's 35 TABs",
         AddressFileEmptyLine() + QStringLiteral("\r\n"),
         QStringLiteral("Datei"),
         {}},
        {"LF line ends", QStringLiteral("..T\na\t\nb\t\n"), QStringLiteral("T"), {"a\t", "b\t"}},
        {"a lone CR ends its line",
         QStringLiteral("..T\r\na\t\rb\t\r\n"),
         QStringLiteral("T"),
         {"a\t", "b\t"}},
        {"lone CR line ends only", QStringLiteral("..T\ra\t\rb\t\r"), QStringLiteral("T"), {"a\t", "b\t"}},
        {"all three line ends mixed",
         QStringLiteral("..T\ra\t\r\nb\t\nc\t"),
         QStringLiteral("T"),
         {"a\t", "b\t", "c\t"}},
    };
    for (const auto& c : cases) {
        const AddressFileContent got = AddressFileParse(c.text, QStringLiteral("Datei"));
        EXPECT_EQ(got.title, c.title) << c.name;
        EXPECT_EQ(got.records, c.records) << c.name;
        EXPECT_FALSE(got.truncated) << c.name;
    }
}

TEST(AddressFileFormat, StopsAtTheLimitAndSaysWhetherRecordsWereLeft) {
    const QString three = QStringLiteral("..T\r\na\t\r\nb\t\r\nc\t\r\n");
    // Reaching the limit exactly is not a truncation; a further record must exist.
    AddressFileContent got = AddressFileParse(three, {}, 3);
    EXPECT_EQ(got.records.size(), 3);
    EXPECT_FALSE(got.truncated);
    // After the third record the parser has to go on looking, because an empty line and one of 20
    // TABs are not lost records.
    got =
        AddressFileParse(three + QStringLiteral("\r\n") + QString(20, '\t') + QStringLiteral("\r\n"), {}, 3);
    EXPECT_FALSE(got.truncated) << "only lines that are no records follow";
    // The fourth record is reported through the flag but not stored.
    got = AddressFileParse(three + QStringLiteral("d\t\r\n"), {}, 3);
    EXPECT_EQ(got.records, (QStringList{"a\t", "b\t", "c\t"}));
    EXPECT_TRUE(got.truncated);
}

TEST(AddressFileFormat, TitleLine) {
    EXPECT_EQ(AddressFileTitleLine({}, QStringLiteral("Privat")), QStringLiteral("..Privat"));
    // "^t" stands for a TAB, and the leading ".." is added if the setting lacks it. With a setting
    // given, the name "Privat" is not used.
    EXPECT_EQ(AddressFileTitleLine(QStringLiteral("^t"), QStringLiteral("Privat")), QStringLiteral("..\t"));
    EXPECT_EQ(AddressFileTitleLine(QStringLiteral("..Name^tVorname"), {}), QStringLiteral("..Name\tVorname"));
    EXPECT_EQ(AddressFileTitleLine({}, {}), QStringLiteral(".."));
    // One TAB fewer than a joined record has. Read back, it begins with more than 15 TABs and so
    // yields no record.
    EXPECT_EQ(AddressFileEmptyLine(), QString(35, '\t'));
}

TEST(AddressFileFormat, ReportsTheTitleOnceAndProgressEvery250Records) {
    // Just below, exactly at and beyond the interval: 249 records give no report, 250 give one and
    // 501 give two.
    for (int count : {249, 250, 501}) {
        QString text = QStringLiteral("..T\r\n");
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("r\t\r\n");
        QStringList titles;
        std::vector<std::pair<int, qint64>> reports;
        AddressFileProgress progress;
        progress.titleExamined = [&](const QString& t) { titles << t; };
        progress.recordsRead = [&](int n, qint64 chars) { reports.emplace_back(n, chars); };
        AddressFileParse(text, QStringLiteral("Datei"), AddressFileRecordLimit, progress);
        EXPECT_EQ(titles, QStringList{QStringLiteral("T")}) << count;
        EXPECT_EQ(reports.size(), size_t(count / 250)) << count;
        if (!reports.empty()) {
            // The count includes the line ends: 5 characters for the title line and 4 for each
            // "r", TAB, CR, LF make 1005 after 250 records.
            EXPECT_EQ(reports[0], std::make_pair(250, qint64(5 + 250 * 4))) << count;
        }
    }
}

TEST(AddressFileFormat, CharactersReadEndAtTheFilesLastLoneCr) {
    // With a lone CR as the last character there is no next one to tell it from a CR LF. The count
    // must still stop at the text's end: 4 + 250 * 3 = 754.
    QString text = QStringLiteral("..T\r");
    for (int i = 0; i < 250; ++i)
        text += QStringLiteral("r\t\r");
    qint64 chars = 0;
    AddressFileProgress progress;
    progress.recordsRead = [&](int, qint64 c) { chars = c; };
    AddressFileParse(text, QStringLiteral("Datei"), AddressFileRecordLimit, progress);
    EXPECT_EQ(chars, text.size());
}

TEST(RecordLine, FieldOfAListItemAndTabStops) {
    // This list belongs to the shared window, so it is emptied before use and again at the end for
    // the tests that follow.
    RecordList& liste = addressWindow().Liste();
    liste.Clear();
    liste.AddItem(QStringLiteral("a\tb°°c\t"));
    EXPECT_EQ(RecordFieldGet(1, 0), QStringLiteral("b\r\nc"));
    EXPECT_EQ(RecordFieldGet(1, 1), QString());
    EXPECT_EQ(RecordFieldGet(36, 0), QString());
    // Fills the global RecordFields instead of returning the fields. Those the line doesn't reach
    // are empty afterwards.
    RecordSplit(QStringLiteral("x\ty\t"));
    EXPECT_EQ(RecordFields[1], QStringLiteral("y"));
    EXPECT_EQ(RecordFields[2], QString());
    AddressListTabsSet();
    EXPECT_EQ(liste.tabStops(), (QList<int>{83, 233, 363, 523, 558, 658, 758, 858, 958, 1058}));
    liste.Clear();
}
