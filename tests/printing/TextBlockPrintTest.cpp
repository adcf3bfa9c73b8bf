#include "printing/TextBlockPrint.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "support/TestEnv.h"

class TextBlockTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        setInstalledPrinters(QList<PrinterInfo>{});
        p.setBackend(rec);
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(12);
    }
    void TearDown() override {
        setInstalledPrinters(std::nullopt);
        VerzalenTest::TearDown();
    }
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    Printer p;
};

TEST_F(TextBlockTest, WrapsAtWordsInsideTheBlockAndReturnsTheRest) {
    const double w = p.TextWidth("abcd ");
    const double h = p.TextHeight("Ay");
    // Room for "abcd abcd" on a line and for two lines.
    const QString rest =
        TextBlockPrint(p, "abcd abcd abcd\r\nzweiter Absatz", 100, 200, 100 + 2 * w, 200 + 2.5 * h);
    p.EndDoc();
    EXPECT_EQ(rec->texts(), (QStringList{"abcd abcd", "abcd"}));
    EXPECT_EQ(rest, "zweiter Absatz");
    const auto ops = rec->ops(PrintOp::Text);
    ASSERT_EQ(ops.size(), 2);
    EXPECT_DOUBLE_EQ(ops[0].pos.x(), 100);
    EXPECT_DOUBLE_EQ(ops[1].pos.x(), 100);
    EXPECT_DOUBLE_EQ(ops[0].pos.y(), 200);
}

TEST_F(TextBlockTest, DefaultEdgesAndOverlongWords) {
    const QString word(400, u'x');
    const QString rest = TextBlockPrint(p, word, 0, 0, -1, -1);
    p.EndDoc();
    const QStringList printed = rec->texts();
    ASSERT_GE(printed.size(), 2);
    EXPECT_EQ(printed.join(QString()), word);
    EXPECT_TRUE(rest.isEmpty());
    for (const PrintOp& op : rec->ops(PrintOp::Text))
        EXPECT_LE(op.size.width(), p.ScaleWidth());
}
