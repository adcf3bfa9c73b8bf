/*
 * Checks where TextBlockPrint places each word and which text it returns as not printed. A
 * recording back-end with fixed text sizes stands in for the device, so positions can be worked
 * out by hand in twips. Most cases sit in one table that is run against the same printer object;
 * the others cover a moved origin, the default bottom and a printer error.
 */
#include "services/TextBlockPrint.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/StepRunner.h"
#include "support/TestEnv.h"

#include <QPointF>

namespace {

// Every character 100 twips wide, every line 200 twips high: the width test
// of a word is (length + 2) x 100, the height test 300.
class FixedMetrics : public RecordingBackend {
public:
    QSizeF textSize(const QString& line, const QFont&) override { return {100.0 * line.size(), 200.0}; }
};

struct Placed {
    QString text;
    QPointF at;
};

// One call and its outcome: the four edges passed in, the pieces expected in order of printing
// with their positions, and the text expected back.
struct BlockCase {
    const char* name;
    QString text;
    double left, top, right, bottom;
    std::vector<Placed> printed;
    QString rest;
};

} // namespace

class TextBlockTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The empty list keeps the printers of the machine out of the test; TearDown takes the
        // setting back with nullopt, as it is global.
        setInstalledPrinters(QList<PrinterInfo>{});
        p.setBackend(rec);
    }
    void TearDown() override {
        setInstalledPrinters(std::nullopt);
        VerzalenTest::TearDown();
    }
    // Shared with the printer, so the test can read the operations after the printing.
    std::shared_ptr<FixedMetrics> rec = std::make_shared<FixedMetrics>();
    Printer p;
};

TEST_F(TextBlockTest, PlacesWordsAsTheEdgeCasesWant) {
    // For the hyphen case: "Müller-" needs (7 + 2) x 100 = 900 of the 1000 available and stays.
    // "Lüdenscheid" would start at 1700 and need 1300 more, past the edge at 2000, so it moves to
    // 1200, where it is printed whole although it is still too wide. A lone LF is dropped without
    // ending the line, which joins "cd" and "ef".
    const std::vector<BlockCase> cases = {
        {"lone CR ends the line",
         "ab\rcd",
         1000,
         1000,
         5000,
         9000,
         {{"ab", {1000, 1000}}, {"cd", {1000, 1200}}},
         ""},
        {"CR LF and a lone LF",
         "ab\r\ncd\nef",
         1000,
         1000,
         5000,
         9000,
         {{"ab", {1000, 1000}}, {"cdef", {1000, 1200}}},
         ""},
        {"two breaks leave an empty line",
         "ab\r\n\r\ncd",
         1000,
         1000,
         5000,
         9000,
         {{"ab", {1000, 1000}}, {"cd", {1000, 1400}}},
         ""},
        {"break after the hyphen",
         "Müller-Lüdenscheid",
         1000,
         1000,
         2000,
         9000,
         {{"Müller-", {1000, 1000}}, {"Lüdenscheid", {1000, 1200}}},
         ""},
        {"break after the slash",
         "und/oder",
         1000,
         1000,
         1700,
         9000,
         {{"und/", {1000, 1000}}, {"oder", {1000, 1200}}},
         ""},
        {"blank printed with its word",
         "ab cd",
         1000,
         1000,
         1600,
         9000,
         {{"ab ", {1000, 1000}}, {"cd", {1000, 1200}}},
         ""},
        {"over-wide word on a line of its own, whole",
         "xxxxxxxxxx",
         1000,
         1000,
         1500,
         9000,
         {{"xxxxxxxxxx", {1000, 1200}}},
         ""},
        {"rest from the first word that did not fit",
         "aa bb cc\r\ndd",
         1000,
         1000,
         1600,
         1501,
         {{"aa ", {1000, 1000}}, {"bb ", {1000, 1200}}, {"cc", {1300, 1200}}},
         "dd"},
        {"first line too low: nothing printed", "a\nb c", 1000, 1000, 5000, 1200, {}, "ab c"},
        {"bottom above top is the default bottom", "ab", 1000, 1000, 5000, 500, {{"ab", {1000, 1000}}}, ""},
        {"left -1: continuation lines at x = 0",
         "aa bb",
         -1,
         1000,
         600,
         9000,
         {{"aa ", {0, 1000}}, {"bb", {0, 1200}}},
         ""},
        {"empty text", "", 3000, 4000, -1, -1, {}, ""},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorder and position are reset so that no case sees the operations or the end position
        // of the one before.
        rec->clear();
        p.setCurrentX(0);
        p.setCurrentY(0);
        const QString rest = TextBlockPrint(p, c.text, c.left, c.top, c.right, c.bottom);
        const QList<PrintOp> ops = rec->ops(PrintOp::Text);
        // Has to stop the test on a mismatch, because the loop below indexes ops by the expected
        // count.
        ASSERT_EQ(ops.size(), qsizetype(c.printed.size()));
        for (size_t i = 0; i < c.printed.size(); ++i) {
            EXPECT_EQ(ops[qsizetype(i)].text, c.printed[i].text);
            EXPECT_EQ(ops[qsizetype(i)].pos, c.printed[i].at) << ops[qsizetype(i)].text.toStdString();
        }
        EXPECT_EQ(rest, c.rest);
        p.KillDoc();
    }
}

TEST_F(TextBlockTest, LeftMinusOneKeepsEveryLineAtTheJobsMargin) {
    // A list print moves the origin 1000 twips in (its left margin) and
    // prints with left -1: every line, the continued ones and the words after
    // their first, starts at that margin.
    p.setScaleLeft(-1000);
    p.setCurrentX(0);
    // "bb " starts at 300 and needs 500, which fits within 900; "cc " would start at 600 and end
    // at 1100, so it opens the second line.
    EXPECT_EQ(TextBlockPrint(p, QStringLiteral("aa bb cc dd"), -1, 1000, 900, 9000), QString());
    const QList<PrintOp> ops = rec->ops(PrintOp::Text);
    ASSERT_EQ(ops.size(), 4);
    const std::vector<QPointF> at = {{1000, 1000}, {1300, 1000}, {1000, 1200}, {1300, 1200}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ops[i].pos, at[size_t(i)]) << ops[i].text.toStdString();
    p.KillDoc();
}

TEST_F(TextBlockTest, EmptyTextStillTakesThePositionAndDefaultsFollowThePage) {
    EXPECT_EQ(TextBlockPrint(p, QString(), 3000, 4000, -1, -1), QString());
    EXPECT_DOUBLE_EQ(p.CurrentX(), 3000);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 4000);
    // The default bottom: scale height less 2 x 200; one line less than that fits.
    const double bottom = p.ScaleHeight() - 400;
    QString lines;
    // A lone CR ends a line, so this makes 200 short lines, 40000 twips high in all.
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("w\r");
    const QString rest = TextBlockPrint(p, lines, 0, 0, -1, -1);
    const QList<PrintOp> ops = rec->ops(PrintOp::Text);
    ASSERT_FALSE(ops.isEmpty());
    // Together the two checks pin the break: the last printed line passes the height test, the one
    // 200 twips lower would not.
    EXPECT_LT(ops.last().pos.y() + 300, bottom);
    EXPECT_GE(ops.last().pos.y() + 200 + 300, bottom);
    // Each printed line uses up two characters, the w and its CR, so nothing is lost or returned
    // twice.
    EXPECT_EQ(rest.size(), lines.size() - 2 * ops.size());
    p.KillDoc();
}

TEST_F(TextBlockTest, LeavingFromTheErrorDialogReturnsNothing) {
    // A font size the printer refuses cannot happen here; a failing device
    // can: the recording back-end is replaced by a printer that is not there.
    p.setBackend(nullptr);
    setInstalledPrinters(QList<PrinterInfo>{{QStringLiteral("Weg"), {}, {}, true}});
    p.reset();
    QStringList contexts;
    // The answer 2 leaves the routine. A single context in the list shows that no second attempt
    // was made.
    setErrorHandler([&](const VbError&, const QString& context) {
        contexts << context;
        return 2;
    });
    const QString rest = TextBlockPrint(p, QStringLiteral("aa bb"), 0, 0, -1, -1);
    // The handler refers to the local list and must be removed before that goes out of scope.
    setErrorHandler({});
    EXPECT_EQ(rest, QString());
    EXPECT_EQ(contexts, QStringList{QStringLiteral("Fehler beim Textausdruck #1")});
}
