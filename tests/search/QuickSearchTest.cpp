// The search box: words anywhere in the line, quotes and "+" at field
// boundaries, the field prefixes, the letters-only mode; the pattern language
// against Python's re; Escape stopping the field search, which leaves one
// entry in the history of shown addresses.
#include "search/QuickSearch.h"
#include "env/ini/Ini.h"
#include "platform/Sounds.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

namespace {

class TestBox : public QuickSearchBox {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }
    bool lettersOnly() const override { return letters; }
    void setTextColour(qint32 rgb) override { colour = rgb; }
    void focus() override { ++focused; }
    void selectAll() override {}
    QString m_text;
    bool letters = false;
    qint32 colour = 0;
    int focused = 0;
};

class QuickSearchTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        setSounds(std::make_unique<RecordingSounds>());
        RecordList& l = addressWindow().Liste();
        l.Clear();
        l.AddItem(recordlines::make({{1, "Meier"}, {2, "Eva"}, {5, "Köln"}, {23, "11234"}}));
        l.AddItem(recordlines::make({{1, "Hans"}, {2, "Müller"}, {5, "Bonn"}, {23, "7"}}));
        l.AddItem(recordlines::make({{1, "Müller"}, {2, "Hans"}, {5, "Köln"}, {23, "1234"}}));
        l.AddItem(recordlines::make(
            {{1, "Mueller Luedenscheidt"}, {7, "040 12 34"}, {3, "Müllerstraße 1"}, {23, "9"}}));
        l.AddItem(recordlines::make({{1, "Schmidt"}, {5, "Kölner Str."}, {23, ""}}));
        start(0);
    }
    void TearDown() override {
        for (int i = 0; i < FieldCount; ++i)
            addressWindow().Feld(i).setText(QString());
        addressWindow().Liste().Clear();
        VerzalenTest::TearDown();
    }
    static void start(int index) { addressWindow().Liste().setListIndex(index); }
    static int current() { return addressWindow().Liste().ListIndex(); }
    static QString status() { return addressWindow().StatusBar().panel(QStringLiteral("Status")).text(); }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(QuickSearchTest, WordsAndPrefixesFindTheNextAddress) {
    const struct {
        const char* text;
        int from;
        bool letters;
        int found; // -1: nothing found, the current address stays
    } cases[] = {
        {"köln müller", 0, false, 2},
        {"müller", 0, false, 1},      // a word matches anywhere in the line
        {"müller", 2, false, 3},      // Müllerstraße
        {"müller+hans", 0, false, 2}, // surname Müller followed by first name Hans
        {"hans+müller", 2, false, 1},
        {"\"bonn\"", 0, false, 1}, // a quoted word is a whole field
        {"\"köln", 4, false, 0},   // ... or begins at a field boundary
        {"", 1, false, 2},         // no words: the next address
        {"eva", 0, false, 0},      // the only match is the current one: found last
        {"hamburg", 1, false, -1},
        {"[ab", 1, false, -1}, // an unclosed bracket matches nothing
        {"n:meier", 3, false, 0},
        {"N:Müller", 0, false, 2}, // prefixes in any letter case; a surname search
        {"o:köln", 0, false, 2},
        {"n:o:köln", 2, false, 4}, // the last prefix wins: Kölner Str.
        {"i:1234", 0, false, 2},
        {"i:1234", 2, false, 2}, // exactly, never 11234
        {"i:", 0, false, 4},     // the next empty index
        {"n:", 3, false, 4},
        {"Müller-Lüdenscheidt", 0, true, 3},
        {"040/1234", 0, true, 3},
        {"k", 0, false, 2}, // one letter is an ordinary word
    };
    for (const auto& c : cases) {
        start(c.from);
        TestBox box;
        box.m_text = QString::fromUtf8(c.text);
        box.letters = c.letters;
        AddressTextSearch(box);
        EXPECT_EQ(current(), c.found < 0 ? c.from : c.found) << c.text;
        if (c.found < 0) {
            EXPECT_TRUE(status().contains(QStringLiteral("nicht gefunden."))) << c.text;
            EXPECT_EQ(box.colour, 0x0000FF) << c.text;
        } else {
            EXPECT_EQ(status(), "Bereit") << c.text;
            EXPECT_EQ(box.focused, 1) << c.text;
        }
    }
}

TEST_F(QuickSearchTest, TheWordSearchSoundsAndTheFixedPrefixMakesEverySearchASurnameSearch) {
    auto& recorder = dynamic_cast<RecordingSounds&>(sounds());
    recorder.played.clear();
    TestBox box;
    box.m_text = QStringLiteral("hamburg");
    AddressTextSearch(box);
    EXPECT_EQ(status(), "Gesuchten Text »hamburg« nicht gefunden.");
    box.m_text = QStringLiteral("eva");
    AddressTextSearch(box);
    ASSERT_EQ(recorder.played.size(), 2);
    EXPECT_TRUE(recorder.played[0].endsWith("/Sgn_No.Wav"));
    EXPECT_TRUE(recorder.played[1].endsWith("/Sgn_Jo.Wav"));

    IniWrite({}, {}, QStringLiteral("SearchFixPre"), QStringLiteral("n:"));
    start(0);
    box.m_text = QStringLiteral("köln");
    AddressTextSearch(box);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(status(), "Gesuchten Text »köln« im Feld »" + addressWindow().Bezeichnung1(1).text() +
                            "« nicht gefunden.");
    EXPECT_EQ(recorder.played.size(), 2) << "the field search plays no sound";
}

TEST_F(QuickSearchTest, EscapeStopsTheFieldSearchAndTheHistoryGetsOneEntry) {
    RecordList& history = addressWindow().ListeLast();
    history.Clear();
    TestBox box;
    box.m_text = QStringLiteral("n:schmidt");
    AddressFieldSearch(box);
    EXPECT_EQ(current(), 4);
    ASSERT_EQ(history.ListCount(), 1) << "the addresses passed are not in the history";
    EXPECT_EQ(history.List(0), "");

    start(0);
    history.Clear();
    box.m_text = QStringLiteral("n:niemand");
    QTimer::singleShot(0, [] { LastKeyAscii = 27; });
    AddressFieldSearch(box);
    EXPECT_EQ(current(), 1) << "the address visited last stays current";
    EXPECT_TRUE(status().endsWith("nicht gefunden."));
    EXPECT_EQ(history.ListCount(), 1);
    EXPECT_EQ(PhotoLoadingOff, 0);
    EXPECT_EQ(ShownHistoryOff, 0);
}

TEST_F(QuickSearchTest, ThePatternLanguageAgreesWithARegularExpressionTranslation) {
    QRandomGenerator random(38);
    const QStringList pieces = {"a", "b", "1", "*", "?", "#", "[ab]", "[!a]", "[a-b]", "[]", "ä"};
    const QString lineChars = QStringLiteral("ab12ä\t");
    QStringList patterns, lines;
    for (int n = 0; n < 400; ++n) {
        QString p, l;
        for (int i = random.bounded(1, 6); i > 0; --i)
            p += pieces[random.bounded(int(pieces.size()))];
        for (int i = random.bounded(0, 7); i > 0; --i)
            l += lineChars[random.bounded(int(lineChars.size()))];
        patterns << p;
        lines << l;
    }
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(import re, sys, json
def tr(p):
    out, i = '', 0
    while i < len(p):
        c = p[i]
        if c == '*': out += '.*'
        elif c == '?': out += '.'
        elif c == '#': out += '[0-9]'
        elif c == '[':
            j = p.index(']', i + 1)
            body = p[i + 1:j]
            i = j
            if body == '': pass
            elif body.startswith('!'): out += '[^' + body[1:] + ']'
            else: out += '[' + body + ']'
        else: out += re.escape(c)
        i += 1
    return out
pairs = json.load(sys.stdin)
print(json.dumps([bool(re.fullmatch(tr(p), l, re.S)) for p, l in pairs]))
)")});
    QJsonArray pairs;
    for (int i = 0; i < patterns.size(); ++i)
        pairs.append(QJsonArray{patterns[i], lines[i]});
    python.write(QJsonDocument(pairs).toJson());
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(20000));
    const QJsonArray want = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(want.size(), patterns.size()) << python.readAllStandardError().toStdString();
    for (int i = 0; i < patterns.size(); ++i)
        EXPECT_EQ(SearchLineMatches(lines[i], {patterns[i]}), want[i].toBool())
            << qPrintable(patterns[i]) << " on " << qPrintable(lines[i]);
}

// A plain word is looked for with its own skip table: it must find exactly
// what a case-insensitive QString::contains finds, for short lines and for
// lines past the length where contains changes its own way of searching.
TEST(SearchRecordMatcher, PlainWordsFindWhatContainsFinds) {
    const QString filler = QString(600, u'x');
    const QStringList lines = {
        QStringLiteral("Müller\tAnna\tStraße 1\tKöln\t"),
        QStringLiteral("MÜLLER\tSTRASSE\tΣΊΣΥΦΟΣ\tİstanbul\t"),
        QStringLiteral("aaab\t\U00010400\U00010428\tende"),
        filler + QStringLiteral("Müller") + filler,
        filler + QStringLiteral("ΣΊΣΥΦΟΣ\U00010400"),
        QStringLiteral("kurz"),
        QString(),
    };
    const QStringList words = {
        QStringLiteral("müller"),   QStringLiteral("MüLLer"),
        QStringLiteral("straße"),   QStringLiteral("strasse"),
        QStringLiteral("σίσυφος"),  QStringLiteral("σίσυφοσ"),
        QStringLiteral("istanbul"), QStringLiteral("i̇stanbul"),
        QStringLiteral("aab"),      QStringLiteral("\U00010428\U00010428"),
        QStringLiteral("ende"),     QStringLiteral("kurzer"),
        QStringLiteral("x"),        QStringLiteral("\t"),
    };
    for (const QString& line : lines) {
        for (const QString& word : words) {
            const SearchRecordMatcher matcher({u'*' + word + u'*'}, false);
            EXPECT_EQ(matcher.matches(line), line.contains(word, Qt::CaseInsensitive))
                << qPrintable(word) << " in " << qPrintable(line.left(40));
        }
    }
}
